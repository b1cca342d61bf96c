// The arrival-side building models under the upgrade controller: what each puts into its
// facility at start, what each purchase and level-up changes there, and how the controller
// routes the panel's events to the selected building.
#include <algorithm>

#include "ArrivalTestSupport.h"
#include "engine/platform/Log.h"
#include "upgrades/ParkingBuilding.h"

using engine::PlayerPrefs;
using namespace arrivals_test;

namespace {
using Calls = std::vector<std::string>;
using MissionList = std::vector<std::pair<int, int>>;
constexpr const char* kNoServiceTime = "接待员不存在唯一匹配的时间数据，请检查数据表!";

size_t Count(const engine::LogCapture& log, const std::string& text) {
  return static_cast<size_t>(std::count_if(log.lines().begin(), log.lines().end(),
                                           [&](const auto& l) { return l.text.find(text) != std::string::npos; }));
}
}  // namespace

TEST_F(ArrivalModelTest, TheStartPutsEveryBoughtUnitIntoItsFacility) {
  engine::LogCapture log;
  Listen({GameEventKey::UpdateMission, GameEventKey::BuildingStatus});
  StartWorld({{"1_1001_10012", 1}, {"1_1101_11012", 1}, {"1_1201_12011", 3}, {"1_1501_15011", 2}, {"1_1601_16011", 4}});
  EXPECT_EQ(scene_->Take(), (Calls{
      // Two groups of three spaces: 10011 was given, 10012 bought.
      "UpgradeScene 10 1 true", "AddParking 10011 lv1 c4 init", "AddParking 10012 lv1 c4 init",
      "AddParking 10013 lv1 c4 init", "AddParking 10014 lv1 c4 init", "AddParking 10015 lv1 c4 init",
      "AddParking 10016 lv1 c4 init",
      // 11012 has no service time on the row: it serves in 20 s. The billboards take their time
      // unbought; nothing of the billboards or the flowers shows.
      "UpgradeScene 11 1 true", "AddReceptionistCount 11011 lv1 c5 t12 shown",
      "AddReceptionistCount 11012 lv1 c5 t20 shown", "UpgreateParkingBillboard 30", "UpgreateParkingBillboard2 30",
      // 6 pews, and at level 3 twice the count of row 3 (2): 10.
      "UpgradeScene 12 1 true", "SetChurchSeat 10 12",
      "UpgradeScene 13 1 true", "AddMorgueRoom 13011 lv1 c15 init", "MorgueRoomUpdataCharge 8",
      "UpgradeScene 14 1 true",
      // One bench to start and what level 2 of 15011 adds (2); the fee is not bought yet.
      "InitStaffLounge 3", "SetBlackMenIdleTime 6", "StaffLounge.charge 0", "SetBlackMenWalkSpeed 2",
      "UpgradeScene 15 1 true",
      // Level 4: 500 + 300 + 400 + 500.
      "gratuityMax 1700", "offlineRevenueMax 3600", "InitVault", "UpgradeScene 16 1 true"}));
  EXPECT_EQ(Count(log, kNoServiceTime), 1u);

  // Every marker hears 122 at once, in building order (the cemetery's model without a building
  // row in this world sends building 0); the unlock missions count groups, counters and rooms
  // on the next frame.
  std::vector<int> marked;
  for (const auto& [key, params] : recorder_.events)
    if (key == GameEventKey::BuildingStatus) marked.push_back(std::any_cast<int>(params.at(0)));
  EXPECT_EQ(marked, (std::vector<int>{10, 11, 12, 13, 0, 15, 16}));
  EXPECT_TRUE(Missions().empty());
  Frames();
  EXPECT_EQ(Missions(), (MissionList{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}}));
}

TEST_F(ArrivalModelTest, SpaceIdsOfAGroupAreTheUnitFollowedByTheSpaceNumber) {
  struct Case {
    int dataId;
    std::array<int, 3> spaces;
  };
  for (const Case& c : {Case{10011, {10011, 10012, 10013}}, Case{10012, {10014, 10015, 10016}},
                        Case{10014, {100110, 100111, 100112}}, Case{10017, {100119, 100120, 100121}}})
    EXPECT_EQ(ParkingBuilding::GetThreeSpaceID(1001, c.dataId), c.spaces) << c.dataId;
}

TEST_F(ArrivalModelTest, PurchasesReachTheSelectedBuildingsFacility) {
  StartWorld();
  scene_->Take();
  Frames();
  Listen({GameEventKey::UpdateMission, GameEventKey::ShowUpgradePanel});
  struct Case {
    int building;  // selected by 102 first
    int dataId;
    CostStatus status;
    Calls calls;
    MissionList missions;  // after 56 UpgradeAny
  };
  const Case cases[] = {
      {10, 10012, CostStatus::Buy,
       {"AddParking 10014 lv1 c4", "AddParking 10015 lv1 c4", "AddParking 10016 lv1 c4", "fx 10 1001"},
       {{1, 2}, {7, 1}}},
      // At the top of its row: no level, so nothing in the scene and no mission.
      {10, 10011, CostStatus::Upgrade, {}, {}},
      // Bought, the billboard shows; given on top, only its time changes.
      {11, 11031, CostStatus::Buy, {"AddParkingBillboard", "fx 11 1103"}, {{11, 1}}},
      {11, 11031, CostStatus::BuyFree, {"UpgreateParkingBillboard 25", "fx 11 1103"}, {{11, 2}}},
      // A service time goes to the counter it names.
      {11, 11021, CostStatus::Upgrade, {"ReceptionistUpgrade 11011 lv1 c5 t10", "fx 11 1101"}, {{9, 2}}},
      {11, 11012, CostStatus::Buy, {"AddReceptionistCount 11012 lv1 c5 t20 shown", "fx 11 1101"}, {{2, 2}, {8, 1}}},
      {11, 11051, CostStatus::Buy, {"AddFlowersNpc", "fx 11 1105"}, {{10, 1}}},
      {12, 12011, CostStatus::Upgrade, {"SetChurchSeat 8 12", "unlock sound"}, {{15, 2}}},
      {12, 12021, CostStatus::Upgrade, {"Church::UpdateCharge 14"}, {{16, 2}}},
      {13, 13011, CostStatus::Upgrade, {"MorgueRoomUpgrade 13011 lv2 c17", "fx 13 1301"}, {{13, 2}}},
      {13, 13021, CostStatus::Upgrade, {"MorgueRoomUpdataCharge 7"}, {{14, 2}}},
      // Row 2 of the benches adds two: two seats, two sounds.
      {15, 15011, CostStatus::Upgrade, {"AddLoungeSeat", "unlock sound", "AddLoungeSeat", "unlock sound"}, {{25, 2}}},
      {15, 15041, CostStatus::Buy, {"StaffLounge.charge 3"}, {{28, 1}}},
      {16, 16011, CostStatus::Upgrade, {"gratuityMax 800", "fx 16 1601"}, {{29, 2}}},
      {16, 16021, CostStatus::Upgrade, {"offlineRevenueMax 7200", "fx 16 1601"}, {{30, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dataId);
    recorder_.events.clear();
    Send(GameEventKey::SelectBuilding, ParamList{c.building, std::any()});
    Frames();
    ASSERT_EQ(recorder_.Keys(), std::vector<uint32_t>{GameEventKey::ShowUpgradePanel});
    ASSERT_EQ(ctrl_->m_curSelectBuding, ctrl_->ModelOf(c.building));
    recorder_.events.clear();
    Send(GameEventKey::UnitUpgrade, ParamList{c.dataId, c.status});
    Frames();
    EXPECT_EQ(scene_->Take(), c.calls);
    MissionList expected;
    if (!c.calls.empty()) expected.emplace_back(56, 1);
    expected.insert(expected.end(), c.missions.begin(), c.missions.end());
    EXPECT_EQ(Missions(), expected);
  }
}

TEST_F(ArrivalModelTest, APurchaseRefusedForMoneyChangesNothingInTheScene) {
  StartWorld();
  scene_->Take();
  Frames();
  Listen({GameEventKey::UpdateMission});
  hub_.balance[ResourcesType::Money] = 499;  // 10014 costs 500
  Send(GameEventKey::SelectBuilding, ParamList{10, std::any()});
  Send(GameEventKey::UnitUpgrade, ParamList{10014, CostStatus::Buy});
  Frames();
  EXPECT_TRUE(scene_->calls.empty());
  EXPECT_TRUE(Missions().empty());
  EXPECT_EQ(BuildingLevelData::GetLevelByDataID(10014), 0);
  EXPECT_EQ(hub_.balance[ResourcesType::Money], 499);
}

TEST_F(ArrivalModelTest, ALevelUpSendsItsMissionAndSwapsTheBuildingModelAfterAWhile) {
  StartWorld({{"1_1001_10012", 1}, {"1_1001_10014", 1}});
  scene_->Take();
  Frames();
  Listen({GameEventKey::UpdateMission});
  Send(GameEventKey::SelectBuilding, ParamList{10, std::any()});
  Frames();
  Send(GameEventKey::BuildingUpgrade, ParamList{10, false});
  Frames();
  EXPECT_EQ(hub_.balance[ResourcesType::Coin], 100 - 15);
  EXPECT_EQ(PlayerPrefs::GetInt("1_10"), 2);
  EXPECT_EQ(Missions(), (MissionList{{44, 2}}));
  EXPECT_EQ(scene_->Take(), Calls{"handbook Parking 2"});
  Frames(40);  // 0.7 s later the next model shows, growing in
  EXPECT_EQ(scene_->Take(), Calls{"UpgradeScene 10 2 false"});
  // Level 2 lets the spaces rise: the bought group's three spaces take the new level and charge.
  Send(GameEventKey::UnitUpgrade, ParamList{10011, CostStatus::Upgrade});
  Frames();
  EXPECT_EQ(scene_->Take(), (Calls{"ParkingUpgrade 10011 lv2 c6", "ParkingUpgrade 10012 lv2 c6",
                                   "ParkingUpgrade 10013 lv2 c6", "fx 10 1001"}));
  EXPECT_EQ(Counters::Get("upgrades"), 2);
}

TEST_F(ArrivalModelTest, ASelectionOfNothingKeepsTheSelectionAndShowsNothing) {
  engine::LogCapture log;
  StartWorld();
  Listen({GameEventKey::ShowUpgradePanel});
  Send(GameEventKey::SelectBuilding, ParamList{12, std::any()});
  Frames();
  ASSERT_EQ(ctrl_->m_curSelectBuding, ctrl_->ModelOf(12));
  recorder_.events.clear();
  // The wing has no models yet.
  for (int building : {19}) {
    Send(GameEventKey::SelectBuilding, ParamList{building, std::any()});
    Frames();
    EXPECT_TRUE(recorder_.events.empty()) << building;
    EXPECT_EQ(ctrl_->m_curSelectBuding, ctrl_->ModelOf(12)) << building;
  }
  // Another id re-shows the selection; 202 and 201 follow the panel.
  Send(GameEventKey::SelectBuilding, ParamList{99, 1201, true});
  Frames();
  ASSERT_EQ(recorder_.Keys(), std::vector<uint32_t>{GameEventKey::ShowUpgradePanel});
  EXPECT_TRUE(std::any_cast<bool>(recorder_.events[0].second.at(3)));
  Send(GameEventKey::HideUpgradePanel, ParamList{true});
  Frames();
  EXPECT_FALSE(ctrl_->m_bIsSelecte);
  // Without a building id the selection is refused.
  const ParamList none;
  EXPECT_FALSE(ctrl_->HandleEvent(GameEventKey::SelectBuilding, &none));
  EXPECT_TRUE(log.Contains("UpgradeCtrl::->HandleEvent : SelectBuilding param1 is null"));
}

TEST_F(ArrivalModelTest, TheTutorialOpensACounterOfItsOwnInWorldOneAndGivesUnitsInWorldTwo) {
  GameLinks::isNewbieGuide = [] { return true; };
  StartWorld();
  const Calls world1 = scene_->Take();
  // The tutorial's counter is the given one, which takes the first time table's first time
  // instead of being opened twice.
  EXPECT_NE(std::find(world1.begin(), world1.end(), "ReceptionistUpgrade 11011 lv1 c5 t12"), world1.end());
  EXPECT_EQ(std::count_if(world1.begin(), world1.end(),
                          [](const std::string& c) { return c.rfind("AddReceptionistCount 11011", 0) == 0; }),
            1);
  EXPECT_EQ(BuildingLevelData::GetLevelByDataID(11011), 1);

  ctrl_->OnDestroy();
  ctrl_.reset();
  hub_.world = 2;
  StartWorld();
  // The first counter and the first dressing room are given once more, for nothing.
  EXPECT_EQ(BuildingLevelData::GetLevelByDataID(11011), 2);
  EXPECT_EQ(BuildingLevelData::GetLevelByDataID(13011), 2);
  EXPECT_EQ(hub_.balance[ResourcesType::Money], 100000);
  const Calls world2 = scene_->Take();
  // They were open already: raised, not opened a second time.
  EXPECT_NE(std::find(world2.begin(), world2.end(), "ReceptionistUpgrade 11011 lv2 c7 t12"), world2.end());
  EXPECT_NE(std::find(world2.begin(), world2.end(), "MorgueRoomUpgrade 13011 lv2 c17"), world2.end());
  for (const char* opened : {"AddReceptionistCount 11011", "AddMorgueRoom 13011"})
    EXPECT_EQ(std::count_if(world2.begin(), world2.end(),
                            [opened](const std::string& c) { return c.rfind(opened, 0) == 0; }),
              1)
        << opened;
}
