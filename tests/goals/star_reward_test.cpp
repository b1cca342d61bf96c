// The star rewards on the first world (steps: 1 star 20 diamonds and 30 coins; 2 stars 40
// diamonds, 60 coins and a rare chest; ...): stars earned while the screen was busy each get
// their claim, the single, double and closing claims pay what they say once, the star button
// previews without paying, and the 2-star step points at the wing.
#include <string>
#include <vector>

#include "core/GameEventKey.h"
#include "core/ResourcesChannel.h"
#include "facilities/final_rest/Crematorium.h"
#include "goals/StarRewardPanel.h"
#include "hub/HubUIServices.h"
#include "panels/PanelFixture.h"

using engine::PlayerPrefs;

namespace {
// The hub's answers, with every reward paid written down.
class PaidRewards : public HubUIServices {
 public:
  struct Paid {
    ResourcesType type;
    int value;
    std::string channel;
    bool operator==(const Paid&) const = default;
  };
  std::vector<Paid> paid;
  void GetReward(ResourcesType type, int value, const std::string& channel, int rewardId) override {
    paid.push_back({type, value, channel});
    HubUIServices::GetReward(type, value, channel, rewardId);
  }
};

using Paid = PaidRewards::Paid;
const std::string kChannel = ResourcesChannel::StarReward;

std::vector<Paid> StepOne(int times) {
  return {{ResourcesType::Diamond, 20 * times, kChannel}, {ResourcesType::Coin, 30 * times, kChannel}};
}
std::vector<Paid> StepTwo(int times) {
  return {{ResourcesType::Diamond, 40 * times, kChannel}, {ResourcesType::Coin, 60 * times, kChannel},
          {ResourcesType::RareChest, times, kChannel}};
}

class StarRewardTest : public PanelFixture {
 protected:
  PaidRewards rewards;

  void SetUp() override {
    PanelFixture::SetUp();
    UIServices::Install(&rewards);
  }
  void TearDown() override {
    UIServices::Install(nullptr);
    PanelStatus::IsUpgradePanelShow = false;
    PanelFixture::TearDown();
  }
  StarRewardPanel& Stars() {
    return *Hud().transform()->Find("StarRewardPanel")->gameObject()->GetComponent<StarRewardPanel>();
  }
  static void SetStars(int n) { PlayerPrefs::SetInt("Scene_Star1", n); }
  static bool Taken(int step) { return PlayerPrefs::GetInt("Scene_Star_Reward1" + std::to_string(step), 0) == 1; }
  static void Untake(int step) { PlayerPrefs::DeleteKey("Scene_Star_Reward1" + std::to_string(step)); }
  static void Take(int step) { PlayerPrefs::SetInt("Scene_Star_Reward1" + std::to_string(step), 1); }
  // The HUD reports a star earned.
  void Earn(int stars) {
    SetStars(stars);
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::SceneStarUpdate);
    Step(2);
  }
  void PressStarButton() {
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::ShowStarRewardPanel);
    Step();
  }
  bool Claiming(int step) { return Stars().IsOpen() && Stars().isCanGetReward && Stars().curStar == step; }
  bool Previewing(int step) { return Stars().IsOpen() && !Stars().isCanGetReward && Stars().curStar == step; }
  // The pop-up's own close, and the rest of its grant flying in.
  void Close() {
    TapOn(Stars().hideBtn.get());
    Seconds(0.5);
  }
};
}  // namespace

TEST_F(StarRewardTest, TwoStarsEarnedBeforeTheOfferShowsGiveTwoClaims) {
  PanelStatus::IsUpgradePanelShow = true;
  Earn(1);
  Earn(2);
  Seconds(1);
  EXPECT_FALSE(Stars().IsOpen()) << "the upgrade panel is open";
  PanelStatus::IsUpgradePanelShow = false;
  Seconds(0.3);
  ASSERT_TRUE(Claiming(1)) << "the earlier step first";
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  TapOn(Stars().claimBtn.get());
  EXPECT_TRUE(Taken(1));
  EXPECT_EQ(rewards.paid, StepOne(1));
  Seconds(0.3);
  ASSERT_TRUE(Claiming(2)) << "then the later one";
  TapOn(Stars().claimBtn.get());
  EXPECT_TRUE(Taken(2));
  std::vector<Paid> both = StepOne(1);
  for (const Paid& p : StepTwo(1)) both.push_back(p);
  EXPECT_EQ(rewards.paid, both);
}

TEST_F(StarRewardTest, EachClaimPaysItsTimesOnceAndATakenStepIsNeverOfferedAgain) {
  struct Case {
    const char* what;
    int step;
    enum { Claim, Double, CloseIt } press;
    std::vector<Paid> paid;
  };
  const Case cases[] = {
      {"collect", 1, Case::Claim, StepOne(1)},
      {"the free double, every amount", 1, Case::Double, StepOne(2)},
      {"closing collects once", 1, Case::CloseIt, StepOne(1)},
      {"the double opens two chests", 2, Case::Double, StepTwo(2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int s = 1; s <= 5; ++s) Untake(s);
    for (int s = 1; s < c.step; ++s) Take(s);
    rewards.paid.clear();
    Earn(c.step);
    Seconds(0.3);
    ASSERT_TRUE(Claiming(c.step));
    EXPECT_TRUE(Stars().claimBtn->gameObject()->activeSelf());
    EXPECT_TRUE(Stars().adsClaimBtn->gameObject()->activeSelf());
    EXPECT_TRUE(Stars().adsFreeStatus->activeSelf());
    EXPECT_FALSE(Stars().noClaimBtn->gameObject()->activeSelf());
    EXPECT_EQ(Stars().starLvText->text(), "x" + std::to_string(c.step));
    EXPECT_EQ(Stars().namtipsText->text(), "Currently collected:");
    engine::Button* press = c.press == Case::Claim    ? Stars().claimBtn.get()
                            : c.press == Case::Double ? Stars().adsClaimBtn.get()
                                                      : Stars().hideBtn.get();
    TapOn(press);
    EXPECT_FALSE(Stars().IsOpen());
    EXPECT_TRUE(Taken(c.step));
    EXPECT_EQ(rewards.paid, c.paid);
    // The count falls and rises again (the developer tools): the step is not paid twice.
    Earn(c.step - 1);
    Earn(c.step);
    Seconds(0.5);
    EXPECT_FALSE(Stars().IsOpen());
    EXPECT_EQ(rewards.paid, c.paid);
    // The 2-star step's chest screen is left to itself.
    if (engine::GameObject* chest = Chests().panelUI.get()) chest->SetActive(false);
    PanelStatus::IsPopUpShow(false);
  }
}

TEST_F(StarRewardTest, TheStarButtonOffersALeftStepOrPreviewsTheNext) {
  struct Case {
    const char* what;
    int stars;
    std::vector<int> taken;
    int claim, preview;  // the step claimed or previewed; 0 for none
  };
  const Case cases[] = {
      {"no star yet: the first step as a preview", 0, {}, 0, 1},
      {"the first taken: the second as a preview", 1, {1}, 0, 2},
      {"a step left behind below the count is claimed", 2, {2}, 1, 0},
      {"every step taken: nothing", 5, {1, 2, 3, 4, 5}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int s = 1; s <= 5; ++s) Untake(s);
    for (int s : c.taken) Take(s);
    SetStars(c.stars);
    rewards.paid.clear();
    PressStarButton();
    if (c.preview) {
      ASSERT_TRUE(Previewing(c.preview)) << "at once, without waiting";
      EXPECT_TRUE(Stars().noClaimBtn->gameObject()->activeSelf());
      EXPECT_FALSE(Stars().claimBtn->gameObject()->activeSelf());
      EXPECT_FALSE(Stars().adsClaimBtn->gameObject()->activeSelf());
      EXPECT_EQ(Stars().namtipsText->text(), "Need collect:");
      // The claims stay shut however they are reached.
      Stars().GetRewardBtnOnClick();
      Stars().AdsRewardBtnOnClick();
      Close();
      EXPECT_FALSE(Stars().IsOpen());
      EXPECT_FALSE(Taken(c.preview));
      EXPECT_TRUE(rewards.paid.empty());
    } else if (c.claim) {
      Seconds(0.3);
      ASSERT_TRUE(Claiming(c.claim));
      TapOn(Stars().claimBtn.get());
      EXPECT_TRUE(Taken(c.claim));
      EXPECT_EQ(rewards.paid, StepOne(1));
    } else {
      Seconds(0.3);
      EXPECT_FALSE(Stars().IsOpen());
    }
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
  }
}

TEST_F(StarRewardTest, ClosingOnTheTwoStarStepTurnsTheCameraToTheWingAndShowsAHint) {
  Take(1);
  Take(2);
  SetStars(1);
  PressStarButton();
  ASSERT_TRUE(Previewing(3));
  Close();
  HandGuide* hand = Hud().handGuide.get();
  ASSERT_NE(hand, nullptr);
  EXPECT_FALSE(hand->IsShowing()) << "only the 2-star step points at the wing";

  Untake(2);
  SetStars(1);
  PressStarButton();
  ASSERT_TRUE(Previewing(2));
  const engine::Vector3 wing = Hub()->gameSceneManager->crematorium->transform()->position();
  const float before = glm::length(Camera()->GetPosition() - wing);
  Close();
  EXPECT_TRUE(hand->IsShowing());
  EXPECT_TRUE(hand->isTouchHide);
  Seconds(2);
  EXPECT_LT(glm::length(Camera()->GetPosition() - wing), before - 5.0f) << "the camera glides to the wing";
  Tap({20, 20});
  EXPECT_FALSE(hand->IsShowing());
}

// The preview's "Keep collecting stars" button is a close like the other: the pop-up goes, nothing
// is paid or taken, and on the 2-star step the camera turns to the wing with its hint.
TEST_F(StarRewardTest, TheKeepCollectingButtonClosesAPreviewAsTheOtherCloseDoes) {
  struct Case {
    const char* what;
    std::vector<int> taken;
    int preview;
    bool hint;
  };
  const Case cases[] = {
      {"the first step", {}, 1, false},
      {"the 2-star step", {1}, 2, true},
  };
  HandGuide* hand = Hud().handGuide.get();
  ASSERT_NE(hand, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int s = 1; s <= 5; ++s) Untake(s);
    for (int s : c.taken) Take(s);
    SetStars(0);
    rewards.paid.clear();
    PressStarButton();
    ASSERT_TRUE(Previewing(c.preview));
    ASSERT_TRUE(Stars().noClaimBtn->gameObject()->activeInHierarchy());
    TapOn(Stars().noClaimBtn.get());
    EXPECT_FALSE(Stars().IsOpen());
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
    EXPECT_FALSE(Taken(c.preview));
    EXPECT_TRUE(rewards.paid.empty());
    EXPECT_EQ(hand->IsShowing(), c.hint);
  }
}

TEST_F(StarRewardTest, ASceneStartOffersTheLowestStepNotYetTaken) {
  SetStars(2);
  Start();
  Seconds(0.4);
  ASSERT_TRUE(Claiming(1));
  TapOn(Stars().claimBtn.get());
  Seconds(0.3);
  EXPECT_TRUE(Claiming(2));
}

// The 2-star step's chest opens over the play screen once the claim closed the panel: it holds
// the pop-up flag while it shows, and its close leaves none standing to keep the HUD shut.
TEST_F(StarRewardTest, AStarsChestHoldsThePopUpFlagUntilItsClose) {
  Take(1);
  Earn(2);
  Seconds(0.3);
  ASSERT_TRUE(Claiming(2));
  TapOn(Stars().claimBtn.get());
  EXPECT_FALSE(Stars().IsOpen());
  ASSERT_TRUE(Chests().panelUI->activeSelf());
  EXPECT_TRUE(PanelStatus::IsPopUpShow()) << "the chest is open";
  for (int frame = 0; frame < 3000 && !Chests().RevealDone(); ++frame) {
    if (Chests().openChestBtn->interactable()) TapOn(Chests().openChestBtn.get());
    else Step();
  }
  ASSERT_TRUE(Chests().RevealDone());
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  TapOn(Chests().closeShowBtn.get());
  EXPECT_FALSE(Chests().panelUI->activeSelf());
  EXPECT_FALSE(PanelStatus::IsPopUpShow()) << "the star panel below was closed before the chest";
}
