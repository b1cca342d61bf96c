// The task panel in the play scene, driven as a player drives it: taps on the HUD's task button
// and on the rows' buttons, progress reported on the bus as the game reports it. Rows follow the
// missions; a claim pays once; the batch row pays after the last task; the panel animates onto
// the next batch; the go button closes the panel and frames the task's place; the tutorial's
// events open, lock and point.
#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "core/GameEventKey.h"
#include "core/UpdateCanmeraMsg.h"
#include "engine/animation/Animator.h"
#include "engine/ui/RectTransform.h"
#include "facilities/arrivals/Vault.h"
#include "goals/BatchTaskItem.h"
#include "goals/MissionMgr.h"
#include "goals/TaskItem.h"
#include "goals/TasksPanel.h"
#include "hub/HubFixture.h"
#include "hud/PlayUI.h"
#include "ui/PanelStatus.h"

namespace {

class TasksPanelTest : public HubFixture {
 protected:
  void Begin(bool tutorialDone = true) {
    Start("PlayScene", tutorialDone);
    Step(3);
    panel = engine::GameObject::FindObjectOfType<TasksPanel>();
    ASSERT_NE(panel, nullptr) << "no task panel on the HUD";
  }
  void Report(MissionConditionType kind, int value) {
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::UpdateMission, ParamList{kind, value});
    Step(3);
  }
  // The centre of a UI element on the screen (a screen-space canvas: world units are pixels).
  static engine::Vector2 Centre(engine::Component* c) {
    auto* rect = dynamic_cast<engine::RectTransform*>(c->transform());
    const auto k = rect->GetWorldCorners();
    return {(k[0].x + k[2].x) / 2, (k[0].y + k[2].y) / 2};
  }
  void TapOn(engine::Component* c) { Tap(Centre(c)); }
  void OpenByTap() {
    TapOn(panel->openBtn.get());
    Step(30);  // the open tween
  }
  TaskItem* Row(size_t i) { return dynamic_cast<TaskItem*>(panel->Row(i)); }
  BatchTaskItem* BatchRow() { return dynamic_cast<BatchTaskItem*>(panel->batchTaskItem.get()); }
  static std::string Label(const engine::Ref<engine::Text>& t) { return t ? std::string(t->text()) : "?"; }
  static std::string Label(const engine::Text* t) { return t ? std::string(t->text()) : "?"; }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  std::shared_ptr<Mission> MissionOf(size_t row) { return MissionMgr::Instance()->GetMission(Row(row)->TaskID()); }

  void ClaimTheFirstBatch(int multiple);

  TasksPanel* panel = nullptr;
};

// As a player: the first new guest does the first task (reported as the visitor factory reports
// it), a tap on "Tasks" opens the panel, a tap on the row's claim pays, and the money counter
// rises.
TEST_F(TasksPanelTest, APlayerTapsTasksAndClaimsAFinishedRowAndTheMoneyRises) {
  Begin();
  Report(MissionConditionType::ClickNewCustomer, 1);
  OpenByTap();
  ASSERT_TRUE(panel->IsOpen());
  ASSERT_TRUE(Row(0)->BtnStatus());
  const int money = Hub()->curMoney;
  const std::string shown = Label(Hub()->playUI->moneyText->GetComponent<engine::Text>());
  TapOn(Row(0)->getRewardsBtn.get());
  Step(300);
  EXPECT_EQ(MissionMgr::Instance()->GetMission(101)->m_missionState, MissionState::HasGotRewards);
  EXPECT_EQ(Hub()->curMoney, money + 20);
  EXPECT_NE(Label(Hub()->playUI->moneyText->GetComponent<engine::Text>()), shown);
  EXPECT_TRUE(Row(0)->gotRewards->activeSelf());
}

// The rows of the first batch (101 ClickNewCustomer 1, 102 UpgradeReceptionist 2, 103 EarnMoney
// 200) as the missions move.
TEST_F(TasksPanelTest, RowsFollowTheirMissionsStatesAndProgress) {
  Begin();
  OpenByTap();
  ASSERT_TRUE(panel->IsOpen());
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  EXPECT_TRUE(Hub()->m_bIsLockMouse);
  EXPECT_FALSE(Shown(panel->openBtn.get()));
  ASSERT_NE(Row(2), nullptr);
  const int earned = MissionOf(2)->progressValue;

  struct Case {
    const char* what;
    MissionConditionType kind;
    int value;
    size_t row;
    std::string text;
    float fill;
    MissionState state;
    const char* button;  // the label showing on the row's button
    bool claim;
  };
  const std::vector<Case> cases = {
      {"a counting task shows its count", MissionConditionType::ClickNewCustomer, 0, 0, "0 / 1", 0.0f,
       MissionState::HasAccepedButNoFinish, "CLAIM", false},
      {"a task with a guide is a go button", MissionConditionType::UpgradeReceptionist, 0, 1, "0 / 1", 0.0f,
       MissionState::HasAccepedButNoFinish, "GO", false},
      {"a level below the target leaves it at 0 / 1", MissionConditionType::UpgradeReceptionist, 1, 1, "0 / 1", 0.0f,
       MissionState::HasAccepedButNoFinish, "GO", false},
      {"money earned counts toward its target", MissionConditionType::EarnMoney, 70, 2,
       std::to_string(earned + 70) + " / 200", static_cast<float>(earned + 70) / 200.0f,
       MissionState::HasAccepedButNoFinish, "CLAIM", false},
      {"the level reached finishes it: 1 / 1 and a lit claim", MissionConditionType::UpgradeReceptionist, 2, 1,
       "1 / 1", 1.0f, MissionState::HasFinishedButNoGetRewards, "CLAIM", true},
      {"a count past the target stops at it", MissionConditionType::ClickNewCustomer, 5, 0, "1 / 1", 1.0f,
       MissionState::HasFinishedButNoGetRewards, "CLAIM", true},
  };
  for (const Case& c : cases) {
    Report(c.kind, c.value);
    TaskItem* row = Row(c.row);
    ASSERT_NE(row, nullptr) << c.what;
    EXPECT_EQ(Label(row->progressStr), c.text) << c.what;
    EXPECT_FLOAT_EQ(row->progress->fillAmount(), c.fill) << c.what;
    EXPECT_EQ(row->CurState(), c.state) << c.what;
    const bool go = std::string(c.button) == "GO";
    EXPECT_EQ(Shown(row->btnText.get()), go) << c.what;
    EXPECT_EQ(Shown(row->rewardBtnText.get()), !go) << c.what;
    if (!go) {
      EXPECT_EQ(Label(row->rewardBtnText), c.button) << c.what;
    }
    EXPECT_EQ(row->BtnStatus(), c.claim) << c.what;
    EXPECT_EQ(row->BtnLight->activeSelf(), c.claim || go) << c.what;
  }
  EXPECT_EQ(Label(Row(0)->rewardDesc), "x 20");
  EXPECT_TRUE(Shown(Row(0)->rewardIcons[0].iconObj->transform()));  // Money
  EXPECT_FALSE(Shown(Row(2)->rewardIcons[0].iconObj->transform()));  // pays diamonds
}

TEST_F(TasksPanelTest, AClaimPaysOnceAndTheRowShowsItPaid) {
  Begin();
  Listen({GameEventKey::GetMissionReward, GameEventKey::UpdateMission});
  Report(MissionConditionType::ClickNewCustomer, 1);
  OpenByTap();
  TaskItem* row = Row(0);
  ASSERT_TRUE(row->BtnStatus());
  const int money = Hub()->curMoney;
  // Two taps before the panel redraws: the second one finds no claim on offer.
  row->GetRewardBtnOnClick();
  row->GetRewardBtnOnClick();
  Step(3);
  EXPECT_EQ(recorder_.Of(GameEventKey::GetMissionReward).size(), 1u);
  // The row reports the claim done; the money it pays reports its own earning beside it.
  std::vector<MissionConditionType> kinds;
  for (const auto& report : recorder_.Of(GameEventKey::UpdateMission))
    kinds.push_back(std::any_cast<MissionConditionType>(report.params[0]));
  EXPECT_EQ(std::count(kinds.begin(), kinds.end(), MissionConditionType::MissionComplete), 1);
  EXPECT_EQ(MissionOf(0)->m_missionState, MissionState::HasGotRewards);
  EXPECT_EQ(row->CurState(), MissionState::HasGotRewards);
  EXPECT_FALSE(Shown(row->getRewardsBtn.get()));
  EXPECT_TRUE(row->gotRewards->activeSelf());
  EXPECT_EQ(Hub()->curMoney, money + 20) << "credited at the claim";
  Step(300);  // the reward's coins fly to the counter, and count no second time
  EXPECT_EQ(Hub()->curMoney, money + 20);
  // A tap on a paid row does nothing.
  row->GetRewardBtnOnClick();
  Step(3);
  EXPECT_EQ(recorder_.Of(GameEventKey::GetMissionReward).size(), 1u);
}

// The batch's own reward, claimed plainly or doubled, once every task is paid; then the panel
// animates onto the next batch.
void TasksPanelTest::ClaimTheFirstBatch(int multiple) {
  Begin();
  Report(MissionConditionType::ClickNewCustomer, 1);
  Report(MissionConditionType::UpgradeReceptionist, 2);
  Report(MissionConditionType::EarnMoney, 200);
  OpenByTap();
  BatchTaskItem* batch = BatchRow();
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(Label(batch->rewardDesc), "x 10");
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_FALSE(Shown(batch->getRewardsBtn.get())) << "row " << i;
    Row(i)->GetRewardBtnOnClick();
    Step(5);
  }
  ASSERT_EQ(MissionMgr::Instance()->ActiveBatch()->m_missionState, MissionState::HasFinishedButNoGetRewards);
  EXPECT_TRUE(Shown(batch->getRewardsBtn.get()));
  EXPECT_TRUE(Shown(batch->getRewardsByAdsBtn.get()));
  EXPECT_TRUE(batch->freeStatus->activeSelf());
  Step(300);  // the tasks' rewards land first
  const int diamonds = Hub()->curDiamonds;
  TapOn(multiple == 1 ? batch->getRewardsBtn.get() : batch->getRewardsByAdsBtn.get());
  EXPECT_FALSE(Shown(batch->getRewardsBtn.get()));
  EXPECT_FALSE(Shown(batch->getRewardsByAdsBtn.get()));
  if (multiple == 2) {
    Step(15);  // the tip rises 0.2 s after the doubled claim
    EXPECT_EQ(Label(batch->rewardTip), "+20");
    EXPECT_TRUE(batch->rewardTip->gameObject()->activeSelf());
  }
  Step(300);
  EXPECT_EQ(Hub()->curDiamonds, diamonds + 10 * multiple);
  // The animated switch (row 1 at once, the others 0.15 s apart, then the batch row) ends on
  // batch 12.
  Step(120);
  EXPECT_FALSE(panel->IsAnimating());
  ASSERT_NE(MissionMgr::Instance()->ActiveBatch(), nullptr);
  EXPECT_EQ(MissionMgr::Instance()->ActiveBatch()->id, 12);
  EXPECT_EQ(panel->batchMission, MissionMgr::Instance()->ActiveBatch());
  const std::vector<int> next = {104, 105, 106};
  for (size_t i = 0; i < next.size(); ++i) {
    EXPECT_EQ(Row(i)->TaskID(), next[i]);
    EXPECT_EQ(Row(i)->CurState(), MissionState::HasAccepedButNoFinish);
    EXPECT_TRUE(Row(i)->GetComponent<engine::Animator>()->IsInState(TasksPanel::kTaskItemAnimation));
  }
  EXPECT_TRUE(batch->GetComponent<engine::Animator>()->IsInState(TasksPanel::kBatchItemAnimation));
  EXPECT_EQ(batch->TaskID(), 12);
  EXPECT_EQ(Label(batch->rewardDesc), "x 20");
  EXPECT_TRUE(panel->layoutGroup->enabled());
  // The paid batch offers no second claim.
  batch->GetRewardBtnOnClick();
  Step(300);
  EXPECT_EQ(Hub()->curDiamonds, diamonds + 10 * multiple);
}

TEST_F(TasksPanelTest, ThePlainBatchClaimPaysOnceAndThePanelMovesOnToTheNextBatch) { ClaimTheFirstBatch(1); }
TEST_F(TasksPanelTest, TheDoubledBatchClaimPaysTwiceForFreeAndThePanelMovesOn) { ClaimTheFirstBatch(2); }

// What a row reads for a reward and for kinds that can't be hurried: a task row shortens its
// reward, the batch row does not; a tip task is a go button only while the vault holds tips.
TEST_F(TasksPanelTest, RewardTextsAndTheTipTasksGoButtonFollowTheVault) {
  Begin();
  OpenByTap();
  Row(0)->InitValue(101, "d", 15000, "d", MissionState::HasAccepedButNoFinish, ResourcesType::Money);
  BatchRow()->InitValue(11, "d", 15000, "d", MissionState::NotUnLock, ResourcesType::Diamond);
  EXPECT_EQ(Label(Row(0)->rewardDesc), "x 15.0K");
  EXPECT_EQ(Label(BatchRow()->rewardDesc), "x 15000");
  EXPECT_TRUE(BatchRow()->rewardIcons[1].iconObj->activeSelf());  // Diamond
  EXPECT_FALSE(BatchRow()->rewardIcons[0].iconObj->activeSelf());

  Vault* vault = engine::GameObject::FindObjectOfType<Vault>();
  ASSERT_NE(vault, nullptr);
  struct Case {
    float tips;
    bool go;
  };
  for (const Case& c : {Case{0, false}, Case{5, true}}) {
    vault->gratuitySum = c.tips;
    TaskItem* row = Row(2);
    row->InitValue(111, "tips", 3000, "tips", MissionState::HasAccepedButNoFinish, ResourcesType::Money);
    row->UpdateTask("0 / 5", 0, MissionState::HasAccepedButNoFinish, true);
    EXPECT_EQ(Shown(row->btnText.get()), c.go) << c.tips;
    EXPECT_EQ(Shown(row->rewardBtnText.get()), !c.go) << c.tips;
    if (!c.go) {
      EXPECT_EQ(Label(row->rewardBtnText), TaskItem::kNotYet);
    }
    EXPECT_EQ(row->BtnLight->activeSelf(), c.go) << c.tips;
  }
}

// Batches of other lengths (the shipped ones all hold three): a batch of five clones two more rows
// and scrolls, a later batch of two hides rows 3 to 5; after the last batch the switch ends at once
// and the next refresh shows the empty view and hides the banner.
TEST_F(TasksPanelTest, RowsGrowAndHideWithTheBatchAndTheLastBatchLeavesTheEmptyView) {
  Begin();
  MissionMgr* missions = MissionMgr::Instance();
  std::vector<BatchMission*> batches = missions->BatchMissions();
  ASSERT_GE(batches.size(), 3u);
  batches[1]->missionIds = {104, 105, 106, 107, 108};
  batches[2]->missionIds = {109, 110};
  auto finishActiveBatch = [&] {
    BatchMission* active = missions->ActiveBatch();
    ASSERT_NE(active, nullptr);
    for (int id : active->missionIds) missions->ModifyMissionState(id, MissionState::HasGotRewards);
    Report(MissionConditionType::MissionComplete, 1);
    ASSERT_EQ(active->m_missionState, MissionState::HasFinishedButNoGetRewards);
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::GetBatchMissionReward, ParamList{active->id, 1});
    Step(90);  // the next batch opens and the panel animates onto it
  };
  auto shownRows = [&] {
    size_t n = 0;
    for (size_t i = 0; panel->Row(i); ++i) n += panel->Row(i)->gameObject()->activeSelf() ? 1 : 0;
    return n;
  };
  EXPECT_FALSE(panel->taskScroll->vertical());
  finishActiveBatch();
  EXPECT_EQ(panel->normalTaskList.size(), 5u);
  EXPECT_EQ(shownRows(), 5u);
  EXPECT_TRUE(panel->taskScroll->vertical());
  EXPECT_EQ(Row(4)->TaskID(), 108);
  EXPECT_NE(Row(4)->transform()->parent(), nullptr);
  EXPECT_EQ(Row(4)->transform()->parent(), Row(0)->transform()->parent());
  finishActiveBatch();
  EXPECT_EQ(panel->normalTaskList.size(), 5u);
  EXPECT_EQ(shownRows(), 2u);
  EXPECT_FALSE(panel->taskScroll->vertical());
  EXPECT_EQ(Row(1)->TaskID(), 110);

  for (BatchMission* b : batches)
    if (b != missions->ActiveBatch()) b->m_missionState = MissionState::HasGotRewards;
  finishActiveBatch();
  EXPECT_EQ(missions->ActiveBatch(), nullptr);
  EXPECT_FALSE(panel->IsAnimating());
  Report(MissionConditionType::EarnMoney, 0);
  EXPECT_TRUE(panel->notMission->activeSelf());
  EXPECT_FALSE(panel->taskItemRoot->activeSelf());
  EXPECT_EQ(panel->taskTips->Status(), TaskTips::kHidden);
}

// Go buttons close the panel and ask for the camera; "NOT YET" rows still guide.
TEST_F(TasksPanelTest, TheGoButtonClosesThePanelAndFramesTheTasksPlace) {
  Begin();
  Listen({GameEventKey::TaskPanelClose, GameEventKey::MissionGuide, GameEventKey::UpdateCamera,
          GameEventKey::TaskCloseOnClick});
  OpenByTap();
  TapOn(Row(1)->getRewardsBtn.get());  // UpgradeReceptionist: a go button
  Step(30);
  EXPECT_EQ(recorder_.Of(GameEventKey::TaskPanelClose).size(), 1u);
  ASSERT_EQ(recorder_.Of(GameEventKey::MissionGuide).size(), 1u);
  EXPECT_EQ(std::any_cast<int>(recorder_.Of(GameEventKey::MissionGuide)[0].params[0]), 102);
  const auto camera = recorder_.Of(GameEventKey::UpdateCamera);
  ASSERT_EQ(camera.size(), 1u);
  const auto msg = std::any_cast<UpdateCanmeraMsg>(camera[0].params[0]);
  EXPECT_EQ(msg.updateTag, 11);
  EXPECT_EQ(msg.param1, 1101);
  EXPECT_EQ(msg.param2, 3);
  EXPECT_EQ(recorder_.Of(GameEventKey::TaskCloseOnClick).size(), 1u);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  EXPECT_FALSE(Hub()->m_bIsLockMouse);
  EXPECT_TRUE(Shown(panel->openBtn.get()));

  // The pointer of event 120: the zero point stands for 50 % across and 60 % up the screen; a
  // world point for its place on screen; the next touch anywhere hides it. The reception's
  // framing ends first.
  Step(static_cast<int>(4 / kStep));
  engine::GameObject* hand = panel->taskGuide.get();
  const std::vector<std::pair<engine::Vector3, engine::Vector2>> points = {
      {{0, 0, 0}, {270, 576}}, {{-20, 0, -8}, ScreenOf({-20, 0, -8})}};
  for (const auto& [world, screen] : points) {
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::TaskGoGuide, ParamList{world});
    Step(2);
    ASSERT_TRUE(hand->activeSelf());
    EXPECT_NEAR(hand->transform()->position().x, screen.x, 0.5f);
    EXPECT_NEAR(hand->transform()->position().y, screen.y, 0.5f);
    Tap(ScreenOf({-20, 0, -8}));
    EXPECT_FALSE(hand->activeSelf());
  }
}

TEST_F(TasksPanelTest, NotYetRowsAndTheBannerWhileClosed) {
  Begin();
  // Closed: the banner names the first accepted task, then the first finished one.
  TaskTips* tips = panel->taskTips.get();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->Status(), 1);  // from the start
  Report(MissionConditionType::EarnMoney, 0);
  EXPECT_EQ(tips->Status(), 1);
  EXPECT_EQ(Label(tips->taskDes), MissionMgr::Instance()->GetMission(101)->desc);
  EXPECT_TRUE(panel->NewsAudio);
  Report(MissionConditionType::UpgradeReceptionist, 2);
  EXPECT_EQ(tips->Status(), 2);
  EXPECT_EQ(Label(tips->taskDes), MissionMgr::Instance()->GetMission(102)->desc);
  EXPECT_FALSE(panel->NewsAudio);  // the pop played once
  Report(MissionConditionType::EarnMoney, 0);
  EXPECT_EQ(tips->Status(), 2);
  EXPECT_FALSE(panel->NewsAudio);  // and not again while finished work waits

  // Batch 12 opens with a burial task: "NOT YET", greyed, but a tap still guides to the cemetery.
  Report(MissionConditionType::ClickNewCustomer, 1);
  Report(MissionConditionType::EarnMoney, 200);
  OpenByTap();
  for (size_t i = 0; i < 3; ++i) {
    Row(i)->GetRewardBtnOnClick();
    Step(5);
  }
  BatchRow()->GetRewardBtnOnClick();
  Step(150);
  ASSERT_EQ(Row(0)->TaskID(), 104);
  EXPECT_EQ(Label(Row(0)->rewardBtnText), TaskItem::kNotYet);
  EXPECT_FALSE(Row(0)->BtnLight->activeSelf());
  EXPECT_FALSE(Row(0)->BtnStatus());
  Listen({GameEventKey::UpdateCamera});
  Row(0)->GetRewardBtnOnClick();
  Step(30);
  ASSERT_EQ(recorder_.Of(GameEventKey::UpdateCamera).size(), 1u);
  const auto msg = std::any_cast<UpdateCanmeraMsg>(recorder_.Of(GameEventKey::UpdateCamera)[0].params[0]);
  EXPECT_EQ(msg.updateTag, 14);
  EXPECT_EQ(msg.param1, 1401);
  EXPECT_EQ(msg.param2, 4);
  EXPECT_FALSE(panel->IsOpen());
}

// The tutorial's hold on the panel: hidden and locked open button, rows enabled one by one, the
// pointer on the claimable row, and the finish that frees everything.
TEST_F(TasksPanelTest, TheTutorialOpensLocksAndPointsThroughItsEvents) {
  Begin(false);
  // The panel's events are sent by hand here: the tutorial's own script, and its dialogue over
  // the panel, go.
  if (NewbieGuide* guide = engine::GameObject::FindObjectOfType<NewbieGuide>()) engine::Destroy(guide->gameObject());
  engine::Button* open = panel->openBtn.get();
  EXPECT_FALSE(Shown(open));
  EXPECT_FALSE(open->interactable());
  auto send = [&](uint32_t key, ParamList p = {}) {
    LogicNodeMgr::Instance()->SendEvent(key, std::move(p));
    Step(3);
  };
  send(GameEventKey::TaskPanelShowOpenBtn, ParamList{true});
  EXPECT_TRUE(Shown(open));
  EXPECT_FALSE(open->interactable());  // usable once it has popped in
  Step(30);
  EXPECT_TRUE(open->interactable());

  // Closed, the pointer stands on the open button.
  send(GameEventKey::TaskPanelGuide);
  ASSERT_TRUE(panel->taskGuide->activeSelf());
  EXPECT_NEAR(panel->taskGuide->transform()->position().x, open->transform()->position().x, 0.5f);
  EXPECT_NEAR(panel->taskGuide->transform()->position().y, open->transform()->position().y, 0.5f);

  Report(MissionConditionType::ClickNewCustomer, 1);
  send(GameEventKey::TaskPanelOpen);
  Step(30);
  ASSERT_TRUE(panel->IsOpen());
  EXPECT_FALSE(panel->closeBtn->interactable());
  EXPECT_FALSE(Row(0)->IsEnable());
  EXPECT_FALSE(Row(1)->IsEnable());
  EXPECT_TRUE(panel->taskGuide->activeSelf());  // on the claimable row
  EXPECT_TRUE(panel->getBtn->gameObject()->activeSelf());
  Row(0)->GetRewardBtnOnClick();  // disabled rows ignore taps
  Step(3);
  EXPECT_NE(MissionOf(0)->m_missionState, MissionState::HasGotRewards);

  send(GameEventKey::TaskPanelGuide);
  EXPECT_TRUE(Row(0)->IsEnable());
  Listen({GameEventKey::TaskGetReward});
  TapOn(panel->getBtn.get());  // the tutorial's claim button claims row 1
  Step(5);
  EXPECT_EQ(MissionOf(0)->m_missionState, MissionState::HasGotRewards);
  EXPECT_EQ(recorder_.Of(GameEventKey::TaskGetReward).size(), 1u);
  EXPECT_FALSE(Row(0)->IsEnable());
  EXPECT_FALSE(panel->getBtn->gameObject()->activeSelf());
  EXPECT_FALSE(panel->taskGuide->activeSelf());

  send(GameEventKey::NewbieGuideFinish);
  EXPECT_TRUE(panel->closeBtn->interactable());
  for (size_t i = 0; i < 3; ++i) EXPECT_TRUE(Row(i)->IsEnable()) << i;
  send(GameEventKey::TaskPanelClose);
  Step(30);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_TRUE(open->interactable());
}

}  // namespace
