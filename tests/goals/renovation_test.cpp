// Renovation points in the play scene: world 1 carries one point on each of the parking lot,
// the church, the morgue and the cemetery (records 101 to 104), whose first steps wait on 1 or 0
// stars and cost coins. A player taps a shown marker, pays in the dialog, and the step is saved per
// point across a reload of the scene.
#include <string>
#include <vector>

#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "engine/data/PlayerPrefs.h"
#include "goals/MissionMgr.h"
#include "goals/RepairCtrl.h"
#include "goals/RepairPanel.h"
#include "goals/RestorePoint.h"
#include "goals/StarRewardPanel.h"
#include "hub/HubFixture.h"
#include "ui/PanelStatus.h"

namespace {

class RenovationTest : public HubFixture {
 protected:
  void Begin() {
    Start();
    Step(30);  // the points test their steps 0.2 s after the start
    panel = engine::GameObject::FindObjectOfType<RepairPanel>(true);
    ASSERT_NE(panel, nullptr) << "no renovation dialog on the HUD";
  }
  // The first star with its reward collected, so the reward's pop-up does not stand over the taps.
  static void OneStar() {
    engine::PlayerPrefs::SetInt("Scene_Star1", 1);
    engine::PlayerPrefs::SetInt(StarRewardPanel::kTakenKey + std::string("11"), 1);
  }
  RestorePoint* PointOf(BuildingType b) {
    for (RestorePoint* p : engine::GameObject::FindObjectsOfType<RestorePoint>(true))
      if (p->buildingType == b) return p;
    return nullptr;
  }
  static engine::Vector3 TapPointOf(RestorePoint* p) {
    return p->showPoint->transform()->GetChild(0)->position() + engine::Vector3(0, 0.8f, 0);
  }
  void Reload() {
    Load("PlayScene");
    Step(30);
    panel = engine::GameObject::FindObjectOfType<RepairPanel>(true);
  }

  RepairPanel* panel = nullptr;
};

TEST_F(RenovationTest, ATappedMarkerRenovatesAndEachPointKeepsItsStepAcrossAReload) {
  OneStar();
  Begin();
  RestorePoint* morgue = PointOf(BuildingType::Embalming);
  RestorePoint* church = PointOf(BuildingType::Farewell);
  ASSERT_NE(morgue, nullptr);
  ASSERT_NE(church, nullptr);
  // A fresh installation starts every point at its first step.
  EXPECT_EQ(morgue->GetCurLv(), 1);
  EXPECT_EQ(morgue->pointData.id, 102);
  EXPECT_TRUE(morgue->IsShowPoint()) << "a 1-star step shows at once with one star";
  EXPECT_FALSE(church->IsShowPoint()) << "a 2-star step waits at 1 star";

  // Too few coins: the dialog stays, nothing is spent or saved.
  Hub()->curCoin = 5;
  Listen({GameEventKey::ShowRepairPanel, GameEventKey::UpdateMission});
  const engine::Vector3 marker = TapPointOf(morgue);
  Camera()->SetCameraPos(marker + engine::Vector3(-15.6f, 20.0f - marker.y, 15.22f));
  Step();
  const engine::Vector2 at = ScreenOf(marker);
  ASSERT_TRUE(at.x > 0 && at.y > 0 && at.x < engine::Screen::width() && at.y < engine::Screen::height())
      << "the morgue's marker is off the screen";
  Tap(at);
  ASSERT_EQ(recorder_.Of(GameEventKey::ShowRepairPanel).size(), 1u) << "the tap on the marker sent no 214";
  ASSERT_TRUE(panel->IsOpen());
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  EXPECT_EQ(panel->titleText->text(), "Morgue tiles");
  EXPECT_EQ(panel->tipsNameText->text(), "Renovate Morgue tiles");
  EXPECT_EQ(panel->tipsLvText->text(), "Lv.1");
  Step(3);
  EXPECT_FALSE(PanelStatus::IsUpgradePanelShow) << "the building under the marker opened its panel too";
  panel->RepairBtnOnClick();
  EXPECT_TRUE(panel->IsOpen());
  EXPECT_EQ(Hub()->curCoin, 5);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey(RestorePoint::SaveKey(1, 102)));

  Hub()->curCoin = 100;
  Step(300);
  const int diamonds = Hub()->curDiamonds;
  panel->RepairBtnOnClick();
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
  EXPECT_EQ(Hub()->curCoin, 90);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(RestorePoint::SaveKey(1, 102), -1), 0);
  EXPECT_EQ(morgue->GetCurLv(), 2);
  EXPECT_FALSE(morgue->IsShowPoint()) << "the next step waits on 320 of upgrade value";
  Step(3);
  bool counted = false;
  for (const auto& e : recorder_.Of(GameEventKey::UpdateMission))
    counted |= std::any_cast<MissionConditionType>(e.params[0]) == MissionConditionType::RenovateCount;
  EXPECT_TRUE(counted) << "no renovation reported to the missions";
  Step(300);
  EXPECT_EQ(Hub()->curDiamonds, diamonds + 10) << "the step's diamonds";

  Reload();
  morgue = PointOf(BuildingType::Embalming);
  church = PointOf(BuildingType::Farewell);
  RestorePoint* parking = PointOf(BuildingType::Parking);
  ASSERT_NE(morgue, nullptr);
  EXPECT_EQ(morgue->pointData.id, 102);
  EXPECT_EQ(morgue->GetCurLv(), 2);
  EXPECT_EQ(morgue->GetMsg()->m_limitType, RepairLimitType::UpgradeValue);
  EXPECT_EQ(church->GetCurLv(), 1);
  EXPECT_EQ(parking->GetCurLv(), 1);
  EXPECT_TRUE(parking->IsShowPoint());
}

// The requirement of a step, tested on the church's point with its building's other markers off.
TEST_F(RenovationTest, AStepShowsItsMarkerExactlyWhenItsRequirementHolds) {
  Begin();
  RestorePoint* point = PointOf(BuildingType::Farewell);
  ASSERT_NE(point, nullptr);
  Hub()->SetSumOfAllUnits(120);
  engine::PlayerPrefs::SetInt("Scene_Star1", 2);
  MissionMgr* missions = MissionMgr::Instance();
  ASSERT_NE(missions->GetMission(101), nullptr);
  missions->ModifyMissionState(102, MissionState::HasGotRewards);
  struct Case {
    const char* what;
    RepairLimitType kind;
    int value;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"three stars wanted at two", RepairLimitType::Star, 3, false},
      {"two stars at two", RepairLimitType::Star, 2, true},
      {"upgrade value above the sum", RepairLimitType::UpgradeValue, 121, false},
      {"upgrade value reached", RepairLimitType::UpgradeValue, 120, true},
      {"a mission not yet rewarded", RepairLimitType::Mission, 101, false},
      {"a rewarded mission", RepairLimitType::Mission, 102, true},
      {"mission 0 always counts as rewarded", RepairLimitType::Mission, 0, true},
      {"a mission the table lacks", RepairLimitType::Mission, 99999, false},
      {"no requirement never shows", RepairLimitType::None, 0, false},
  };
  for (const Case& c : cases) {
    RepairEvent step;
    step.m_limitType = c.kind;
    step.limitValue = c.value;
    point->isRepairFinish = false;
    point->repairEvent = step;
    point->UpdateRepairEvent(point->GetMsg());
    EXPECT_EQ(point->IsShowPoint(), c.shown) << c.what;
  }

  // A star level-up (event 123) re-tests the waiting star steps.
  point->showPoint->SetActive(false);
  RepairEvent step;
  step.m_limitType = RepairLimitType::Star;
  step.limitValue = 3;
  point->repairEvent = step;
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::SceneStarUpdate);
  Step(2);
  EXPECT_FALSE(point->IsShowPoint());
  engine::PlayerPrefs::SetInt("Scene_Star1", 3);
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::SceneStarUpdate);
  Step(2);
  EXPECT_TRUE(point->IsShowPoint());
}

// Records go by the point's place among its building's points at every start, and a building
// shows one marker at a time: a second point on the morgue takes the morgue's second of three
// records, and although its first step's star is there it stays hidden while the first point's
// marker shows, start after start.
TEST_F(RenovationTest, PointsKeepTheirRecordsAndABuildingShowsOneMarker) {
  OneStar();
  Begin();
  GameData& gd = *G::dc.gd;
  RepairPointData extra;
  extra.id = 199;
  extra.name = "Morgue lamps";
  extra.buildingId = static_cast<int>(BuildingType::Embalming);
  extra.repairEventsId = {1004};  // waits on 1 star, as the first point's first step
  gd.repairTable.repairPoints.push_back(extra);
  // One record more than the building has points: a hand-out that rotated would shift them.
  extra.id = 198;
  extra.name = "Morgue sign";
  gd.repairTable.repairPoints.push_back(extra);
  gd.repairTable.OnAfterRead();
  RestorePoint* first = PointOf(BuildingType::Embalming);
  ASSERT_NE(first, nullptr);
  // Registered on enable: the fields are set while the object is still off.
  engine::GameObject* go = engine::GameObject::Create("RepairPoint_1");
  go->SetActive(false);
  go->transform()->SetParent(first->transform()->parent(), false);
  engine::GameObject* marker = engine::GameObject::Create("Marker");
  marker->transform()->SetParent(go->transform(), false);
  marker->SetActive(false);
  auto* second = go->AddComponent<RestorePoint>();
  second->buildingType = BuildingType::Embalming;
  second->showPoint = marker;
  go->SetActive(true);
  for (int start = 0; start < 3; ++start) {
    RepairCtrl::Instance().IninValue();
    Step(15);
    EXPECT_EQ(first->pointData.id, 102) << "start " << start;
    EXPECT_EQ(second->pointData.id, 199) << "start " << start;
    EXPECT_TRUE(first->IsShowPoint()) << "start " << start;
    EXPECT_FALSE(second->IsShowPoint()) << "start " << start;
  }
  // Renovating the first point's step leaves the second waiting for its own kind's next event.
  Hub()->curCoin = 100;
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::ShowRepairPanel, ParamList{first});
  ASSERT_TRUE(panel->IsOpen());
  panel->RepairBtnOnClick();
  EXPECT_FALSE(first->IsShowPoint());
  EXPECT_FALSE(second->IsShowPoint());
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::SceneStarUpdate);
  Step(2);
  EXPECT_TRUE(second->IsShowPoint());
}

}  // namespace
