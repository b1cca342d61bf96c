// The HUD's feedback: pooled floating numbers for gains and the star bar flash.
#include <algorithm>

#include "config/G.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"
#include "hub/HubFixture.h"
#include "hud/PlayUI.h"

namespace {
class HudFeedbackTest : public HubFixture {
 protected:
  void SetUp() override { Start(); }
  PlayUI& Hud() { return *Hub()->playUI.get(); }
  // A slot of the live list can be empty, so the slots that still hold an object are counted
  // instead of taking the list's size.
  size_t Live() {
    size_t n = 0;
    for (auto& r : Hud().addCoinTextPool.livePool)
      if (r) ++n;
    return n;
  }
  // Adding a half before the cast rounds to the nearest whole step. Without it a quotient of
  // 14.999 would be cut to 14 steps.
  void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
};
}  // namespace

TEST_F(HudFeedbackTest, TwoGainsInOneFrameGiveTwoNumbersThatReturnToThePoolAfterThreeSeconds) {
  ASSERT_TRUE(Hub()->AddMoney(12, "test", false));
  ASSERT_TRUE(Hub()->AddMoney(30, "test", false));
  ASSERT_EQ(Live(), 2u);
  const auto& live = Hud().addCoinTextPool.livePool;
  // Both gains fall in the same frame, so the pool must hand out two objects rather than rewrite
  // the first one's text.
  EXPECT_NE(live[0].get(), live[1].get());
  EXPECT_EQ(live[1]->GetComponentInChildren<engine::Text>()->text(), "+30");
  // The two runs stand on either side of the three seconds: at 2.8 s both numbers are live, at 3.2
  // s both are idle.
  Run(2.8);
  EXPECT_EQ(Live(), 2u);
  Run(0.4);
  EXPECT_EQ(Live(), 0u);
  EXPECT_EQ(Hud().addCoinTextPool.deathPool.size(), 2u);
  // The next gain reuses an idle number.
  ASSERT_TRUE(Hub()->AddMoney(5, "test", false));
  // One of the two idle numbers was taken; a newly created one would have left the count at 2.
  EXPECT_EQ(Hud().addCoinTextPool.deathPool.size(), 1u);
}

TEST_F(HudFeedbackTest, NoGainShowsNoNumber) {
  EXPECT_FALSE(Hub()->AddMoney(0, "test", false));
  EXPECT_FALSE(Hub()->AddMoney(-4, "test", false));
  EXPECT_EQ(Live(), 0u);
}

// The first flash alone would end at 0.5 s. The second call comes at 0.3 s and moves the end to
// 0.8 s, so the flash is still visible at 0.7 s and gone at 0.9 s.
TEST_F(HudFeedbackTest, ASecondFlashKeepsItVisibleUntilHalfASecondAfterTheLastCall) {
  engine::GameObject* flash = Hud().move->transform()->Find("UIFx_FillFlash")->gameObject();
  Hud().MoveFX();
  EXPECT_TRUE(flash->activeSelf());
  Run(0.3);
  Hud().MoveFX();
  Run(0.4);
  EXPECT_TRUE(flash->activeSelf());
  Run(0.2);
  EXPECT_FALSE(flash->activeSelf());
}

TEST_F(HudFeedbackTest, TheNewGuestWiggleWaitsForACarOrderBeforeReplaying) {
  engine::Transform* guest = Hud().newGuest->transform();
  Hud().NewCustomerPerform();
  Run(0.05);
  // The absolute value accepts a wiggle to either side.
  EXPECT_GT(std::fabs(guest->localEulerAngles().z), 0.5f);
  Run(0.5);
  EXPECT_NEAR(guest->localEulerAngles().z, 0.0f, 1e-3f);
  // The first wiggle has ended, but no close has come since, so this call must not turn the
  // picture.
  Hud().NewCustomerPerform();
  Run(0.05);
  EXPECT_NEAR(guest->localEulerAngles().z, 0.0f, 1e-3f);
  // Closing arms the wiggle again, and the next call plays it.
  Hud().NewCustomerClose();
  Hud().NewCustomerPerform();
  Run(0.05);
  EXPECT_GT(std::fabs(guest->localEulerAngles().z), 0.5f);
}

TEST_F(HudFeedbackTest, AnOfferPanelShowsItsFullSizeContentAfterAFifthOfASecondAndCloses) {
  engine::GameObject* panel = engine::GameObject::Create("OfferPanel", Hud().transform());
  engine::GameObject::Create("Dim", panel->transform());
  // The content is the second child, after the dimmer, and its scale is the one the test follows.
  engine::GameObject* content = engine::GameObject::Create("Content", panel->transform());
  Hud().ADSUIaniTrue(panel->transform(), nullptr, nullptr);
  // Nothing shows in the frame of the call: the panel is still inactive and its content is at
  // scale zero, ready to grow.
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(content->transform()->localScale().x, 0.0f);
  Run(0.24);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FLOAT_EQ(content->transform()->localScale().x, 1.0f);
  Hud().ADSUIaniFalse(panel->transform());
  // Closing takes time as well, so the panel must stay active until its animation has run.
  EXPECT_TRUE(panel->activeSelf());
  Run(0.24);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HudFeedbackTest, FlyingRewardsPulseOnceAtTheStartAndOncePerIconReturned) {
  struct Case {
    const char* type;
    int icons;
    int haptics;  // the "Haptics" setting
    int pulses;
  };
  // With haptics on, the total is one pulse for the start plus one per icon: 3 icons give 4, 2
  // give 3. With the setting at 0 there is none, however many icons fly.
  const Case cases[] = {{"Money", 3, 1, 4}, {"Star", 2, 1, 3}, {"Diamond", 4, 0, 0}};
  for (const Case& c : cases) {
    engine::PlayerPrefs::SetInt(G::HAPTICS, c.haptics);
    engine::LogCapture log;
    // Pulses are counted from the log lines they write. The capture is made anew for each case, so
    // the count starts at zero.
    auto pulses = [&log] {
      return std::count_if(log.lines().begin(), log.lines().end(),
                           [](const auto& l) { return l.text.find("Haptics: medium feedback") != std::string::npos; });
    };
    Hub()->FlyCoins(5, c.icons, engine::Vector3(270, 480, 0), c.type, "test", false);
    EXPECT_EQ(pulses(), c.pulses ? 1 : 0) << c.type;
    Run(2);
    EXPECT_EQ(pulses(), c.pulses) << c.type;
  }
  // The last case leaves haptics off, so the setting is put back on.
  engine::PlayerPrefs::SetInt(G::HAPTICS, 1);
}
