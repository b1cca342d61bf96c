// The HUD's feedback: pooled floating numbers for gains and the star bar flash.
#include "config/G.h"
#include "engine/ui/Text.h"
#include "hub/HubFixture.h"
#include "hud/PlayUI.h"

namespace {
class HudFeedbackTest : public HubFixture {
 protected:
  void SetUp() override { Start(); }
  PlayUI& Hud() { return *Hub()->playUI.get(); }
  size_t Live() {
    size_t n = 0;
    for (auto& r : Hud().addCoinTextPool.livePool)
      if (r) ++n;
    return n;
  }
  void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
};
}  // namespace

TEST_F(HudFeedbackTest, TwoGainsInOneFrameGiveTwoNumbersThatReturnToThePoolAfterThreeSeconds) {
  ASSERT_TRUE(Hub()->AddMoney(12, "test", false));
  ASSERT_TRUE(Hub()->AddMoney(30, "test", false));
  ASSERT_EQ(Live(), 2u);
  const auto& live = Hud().addCoinTextPool.livePool;
  EXPECT_NE(live[0].get(), live[1].get());
  EXPECT_EQ(live[1]->GetComponentInChildren<engine::Text>()->text(), "+30");
  Run(2.8);
  EXPECT_EQ(Live(), 2u);
  Run(0.4);
  EXPECT_EQ(Live(), 0u);
  EXPECT_EQ(Hud().addCoinTextPool.deathPool.size(), 2u);
  // The next gain reuses an idle number.
  ASSERT_TRUE(Hub()->AddMoney(5, "test", false));
  EXPECT_EQ(Hud().addCoinTextPool.deathPool.size(), 1u);
}

TEST_F(HudFeedbackTest, NoGainShowsNoNumber) {
  EXPECT_FALSE(Hub()->AddMoney(0, "test", false));
  EXPECT_FALSE(Hub()->AddMoney(-4, "test", false));
  EXPECT_EQ(Live(), 0u);
}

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
  EXPECT_GT(std::fabs(guest->localEulerAngles().z), 0.5f);
  Run(0.5);
  EXPECT_NEAR(guest->localEulerAngles().z, 0.0f, 1e-3f);
  Hud().NewCustomerPerform();
  Run(0.05);
  EXPECT_NEAR(guest->localEulerAngles().z, 0.0f, 1e-3f);
  Hud().NewCustomerClose();
  Hud().NewCustomerPerform();
  Run(0.05);
  EXPECT_GT(std::fabs(guest->localEulerAngles().z), 0.5f);
}

TEST_F(HudFeedbackTest, AnOfferPanelShowsItsFullSizeContentAfterAFifthOfASecondAndCloses) {
  engine::GameObject* panel = engine::GameObject::Create("OfferPanel", Hud().transform());
  engine::GameObject::Create("Dim", panel->transform());
  engine::GameObject* content = engine::GameObject::Create("Content", panel->transform());
  Hud().ADSUIaniTrue(panel->transform(), nullptr, nullptr);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(content->transform()->localScale().x, 0.0f);
  Run(0.24);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_FLOAT_EQ(content->transform()->localScale().x, 1.0f);
  Hud().ADSUIaniFalse(panel->transform());
  EXPECT_TRUE(panel->activeSelf());
  Run(0.24);
  EXPECT_FALSE(panel->activeSelf());
}
