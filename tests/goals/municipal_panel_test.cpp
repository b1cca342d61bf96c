// The town's milestones in the play scene, driven as a player drives them: burials reported on
// the bus as the cemetery reports them, the panel opened (event 211), taps on its claim and free
// double buttons. Milestones of world 1: 10, 50, 200 and 500 burials paying 10, 20, 30 and 40
// diamonds.
#include <cmath>
#include <string>
#include <vector>

#include "config/G.h"
#include "core/GameEventKey.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "goals/Mission.h"
#include "goals/MissionMgr.h"
#include "goals/MunicipalPanel.h"
#include "hub/HubFixture.h"
#include "ui/PanelStatus.h"

namespace {

class MunicipalPanelTest : public HubFixture {
 protected:
  void Begin() {
    Start();
    Step(MunicipalPanel::kBuildFrames + 2);
    panel = engine::GameObject::FindObjectOfType<MunicipalPanel>(true);
    ASSERT_NE(panel, nullptr) << "no town panel on the HUD";
    ASSERT_TRUE(panel->IsBuilt());
  }
  void Bury(int count) {
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::UpdateMission, ParamList{MissionConditionType::CompletedBury, count});
    Step(3);
  }
  void Open() {
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::ShowMunicipalPanel);
    Step(3);
  }
  static engine::Vector2 Centre(engine::Component* c) {
    auto* rect = dynamic_cast<engine::RectTransform*>(c->transform());
    const auto k = rect->GetWorldCorners();
    return {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
  }
  void TapOn(engine::Component* c) {
    Tap(Centre(c));
    Step(2);
  }
  MissionState StateOf(int id) { return MissionMgr::Instance()->GetMission(id)->m_missionState; }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

  MunicipalPanel* panel = nullptr;
};

// Fifty burials reach the first two milestones at once: the first tap claims 10 burials' reward
// only, the second the next, a third finds nothing; each pays its own diamonds.
TEST_F(MunicipalPanelTest, TwoReachedMilestonesNeedTwoTapsEarliestFirst) {
  Begin();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(G::FIRST_MUNICIPAL_GET_REWARD, 0), 0);
  Bury(50);
  EXPECT_EQ(StateOf(151), MissionState::HasFinishedButNoGetRewards);
  EXPECT_EQ(StateOf(152), MissionState::HasFinishedButNoGetRewards);
  EXPECT_EQ(StateOf(153), MissionState::HasAccepedButNoFinish);
  // The town button's badge shows while a milestone waits.
  EXPECT_TRUE(panel->showBtn->transform()->GetChild(0)->gameObject()->activeSelf());
  Open();
  ASSERT_TRUE(Shown(panel->root->transform()));
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  EXPECT_TRUE(Shown(panel->firstGuide->transform())) << "the first status computation shows the hint";
  EXPECT_TRUE(Shown(panel->doubleRewardBtn.get()));
  EXPECT_EQ(panel->tipText->text(), "50");
  // Two of four reached: half the bar plus nothing of the third step (50 of 50..200).
  EXPECT_FLOAT_EQ(panel->progress->fillAmount(), 0.5f);
  ASSERT_EQ(panel->rewardTipList.size(), 4u);
  EXPECT_EQ(panel->rewardTipList[1]->countText->text(), "50");
  EXPECT_EQ(panel->rewardTipList[1]->rewardValueText->text(), "+20");

  Step(300);
  const int diamonds = Hub()->curDiamonds;
  TapOn(panel->getRewardBtn.get());
  EXPECT_FALSE(Shown(panel->firstGuide->transform()));
  EXPECT_EQ(StateOf(151), MissionState::HasGotRewards);
  EXPECT_EQ(StateOf(152), MissionState::HasFinishedButNoGetRewards);
  EXPECT_TRUE(panel->rewardTipList[0]->isHasGotReward);
  EXPECT_TRUE(panel->rewardTipList[1]->isCanGetReward);
  EXPECT_EQ(panel->rewardCountText->text(), "20") << "the next reward is the second milestone's";
  EXPECT_TRUE(panel->isCanGetReward);
  TapOn(panel->getRewardBtn.get());
  EXPECT_EQ(StateOf(152), MissionState::HasGotRewards);
  EXPECT_EQ(panel->getRewardCount, 2);
  EXPECT_FALSE(panel->isCanGetReward);
  EXPECT_FALSE(Shown(panel->doubleRewardBtn.get()));
  EXPECT_FALSE(Shown(panel->showBtn->transform()->GetChild(0)));
  TapOn(panel->getRewardBtn.get());
  EXPECT_EQ(StateOf(153), MissionState::HasAccepedButNoFinish);
  Step(300);
  EXPECT_EQ(Hub()->curDiamonds, diamonds + 10 + 20);
  // The bar glides to 1/n once two are claimed.
  EXPECT_FLOAT_EQ(panel->scrollRect->horizontalNormalizedPosition(), MunicipalPanel::ScrollX(2, 4));

  // The hint is an installation's first: a later computation never shows it again.
  TapOn(panel->closeBtn.get());
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  Open();
  EXPECT_FALSE(Shown(panel->firstGuide->transform()));
}

// The double claim goes through the reward gate: twice the diamonds, one milestone claimed.
TEST_F(MunicipalPanelTest, TheDoubleClaimPaysTwiceAndCountsOnce) {
  Begin();
  Bury(12);
  Open();
  Step(300);
  const int diamonds = Hub()->curDiamonds;
  TapOn(panel->doubleRewardBtn.get());
  EXPECT_EQ(StateOf(151), MissionState::HasGotRewards);
  EXPECT_EQ(panel->getRewardCount, 1);
  Step(300);
  EXPECT_EQ(Hub()->curDiamonds, diamonds + 2 * 10);
  // Nothing more is reached: a second tap pays nothing.
  TapOn(panel->doubleRewardBtn.get());
  Step(300);
  EXPECT_EQ(Hub()->curDiamonds, diamonds + 2 * 10);
  // 12 burials: one step of four, plus 2 of the 40 between 10 and 50.
  EXPECT_FLOAT_EQ(panel->progress->fillAmount(), 0.25f + 0.25f * 2.0f / 40.0f);
}

// With every milestone claimed the bar is full, the count is the last milestone's and the next
// reward is hidden.
TEST_F(MunicipalPanelTest, EveryMilestoneClaimedFillsTheBarAndHidesTheNextReward) {
  Begin();
  Bury(600);
  Open();
  for (int i = 0; i < 4; ++i) panel->GetRewardBtnOnClick();
  Step(2);
  EXPECT_FLOAT_EQ(panel->progress->fillAmount(), 1.0f);
  EXPECT_EQ(panel->tipText->text(), "500");
  EXPECT_FALSE(panel->rewardObj->activeSelf());
  EXPECT_FALSE(panel->resourceObj->activeSelf());
}

TEST(MunicipalFill, FillsBetweenTargetsAndNeverDividesByZero) {
  struct Case {
    const char* what;
    int k, n, p, prev, next;
    float fill;
  };
  const std::vector<Case> cases = {
      {"nothing reached", 0, 4, 0, 0, 10, 0.0f},
      {"half way to the first", 0, 4, 5, 0, 10, 0.125f},
      {"one reached, a quarter to the next", 1, 4, 20, 10, 50, 0.25f + 0.25f * 10 / 40},
      {"all reached", 4, 4, 500, 500, 500, 1.0f},
      // Two milestones sharing a target: the step counts as filled, never a NaN.
      {"equal targets after one reached", 1, 4, 10, 10, 10, 0.5f},
      {"equal targets at the start", 0, 3, 0, 0, 0, 1.0f / 3},
      {"a target below the previous", 2, 4, 60, 60, 50, 0.75f},
  };
  for (const Case& c : cases) {
    const float fill = MunicipalPanel::Fill(c.k, c.n, c.p, c.prev, c.next);
    EXPECT_FALSE(std::isnan(fill)) << c.what;
    EXPECT_FLOAT_EQ(fill, c.fill) << c.what;
  }
}

TEST(MunicipalScroll, TheBarStaysAtTheStartThenAdvancesPerClaim) {
  struct Case {
    int claimed, count;
    float x;
  };
  const std::vector<Case> cases = {{0, 6, 0.0f},          {1, 6, 0.0f},          {2, 6, 1.0f / 6},
                                   {3, 6, 1.0f / 6 + 0.25f}, {4, 6, 1.0f / 6 + 0.5f}, {2, 2, 0.5f},
                                   {0, 0, 0.0f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(MunicipalPanel::ScrollX(c.claimed, c.count), c.x) << c.claimed << " of " << c.count;
}

}  // namespace
