// World 1 as a player who finished the tutorial finds it: the parking lot's first group stands
// from the start, and buying through the panel's events (select, buy, level up) opens more
// spaces at once and after a restart, which the road's cars then take.

#include "hub/HubFixture.h"
#include "UpgradeTestSupport.h"
#include "core/Counters.h"
#include "core/GameEventKey.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "reception/RoadTestSupport.h"
#include "upgrades/HallBuilding.h"
#include "upgrades/ParkingBuilding.h"
#include "upgrades/UpgradeCtrl.h"

using engine::PlayerPrefs;

namespace {

class UpgradeRoadTest : public HubFixture {
 protected:
  void SetUp() override {
    upgrades_test::ResetProcessState();
    PlayerPrefs::SetInt("Money1", 100000);
    PlayerPrefs::SetInt("Coin", 100);
    // The first group was raised to the top of the lot's first level in an earlier session.
    PlayerPrefs::SetInt("1_1001_10011", 10);
    Start();
    // Customers at the pace these checks were timed for, whatever the shipped billboard says.
    roadtest::Arrivals(18);
  }
  void TearDown() override { upgrades_test::ResetProcessState(); }
  ParkingLot& Lot() { return *Hub()->gameSceneManager->parkingLot; }
  void Seconds(double s) { Step(static_cast<int>(s / kStep)); }
  // As the unit card sends it: at once.
  void Buy(int dataId, CostStatus status) {
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UnitUpgrade, ParamList{dataId, status});
  }
  // Plays until every open space holds a car, at most `limit` seconds; whether they filled.
  // Families buried meanwhile drive away, so as many cars parking as spaces were free counts too.
  bool SpacesFill(double limit) {
    const int64_t before = Counters::Get("parked");
    const int free = static_cast<int>(Lot().parkingSeat.size()) - Lot().UsedSpaces();
    for (double t = 0; t < limit; t += kStep) {
      if (Lot().UsedSpaces() == static_cast<int>(Lot().parkingSeat.size())) return true;
      if (Counters::Get("parked") - before >= free) return true;
      Step();
    }
    return false;
  }
};

}  // namespace

TEST_F(UpgradeRoadTest, SpacesBoughtThroughThePanelsEventsOpenAtOnceAndTakeCars) {
  ASSERT_TRUE(Hub() && Hub()->m_upgradeCtrl && Hub()->gameSceneManager->parkingLot);
  EXPECT_EQ(Lot().parkingSeat.size(), 3u);
  EXPECT_TRUE(SpacesFill(60)) << "the road's cars take the first group";

  // A tap on the lot selects it; its card buys the second group.
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::SelectBuilding, ParamList{10, std::any()});
  Step(2);
  ASSERT_EQ(Hub()->m_upgradeCtrl->m_curSelectBuding, Hub()->m_upgradeCtrl->parkingBuilding.get());
  const int money = Hub()->curMoney;
  Buy(10012, CostStatus::Buy);
  EXPECT_EQ(Hub()->curMoney, money - 60);
  EXPECT_EQ(Lot().parkingSeat.size(), 6u) << "a bought group shows at once";
  EXPECT_TRUE(SpacesFill(60)) << "queued cars take the new spaces";

  // The second group raised to the row's top, the lot levels up with coins, and its next row
  // offers the third group.
  for (int level = 1; level < 10; ++level) Buy(10012, CostStatus::Upgrade);
  EXPECT_EQ(BuildingLevelData::GetLevelByDataID(10012), 10);
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::BuildingUpgrade, ParamList{10, false});
  Step(2);
  EXPECT_EQ(BuildingLevelData::GetLevelByID(10, 1), 2);
  EXPECT_EQ(Hub()->curCoin, 100 - 15);
  Seconds(2);  // the level-up's pause
  Buy(10013, CostStatus::Buy);
  EXPECT_EQ(Lot().parkingSeat.size(), 9u);
  EXPECT_TRUE(SpacesFill(60));
  EXPECT_GE(Counters::Get("parked"), 9);
  EXPECT_EQ(Counters::Get("upgrades"), 12);  // the group, its 9 levels, the lot's level, the group

  // A restart places the three groups again.
  Load("PlayScene");
  Step();
  ASSERT_TRUE(Hub() && Hub()->gameSceneManager->parkingLot);
  EXPECT_EQ(Lot().parkingSeat.size(), 9u);
}

namespace {

// The hall's second counter bought through the panel's events opens a second lane at once, and
// while the first desk is busy with a long service, the next customers are served at the second.
TEST_F(UpgradeRoadTest, ABoughtCounterOpensASecondLaneThatServes) {
  Reception* hall = Hub()->gameSceneManager->reception.get();
  ASSERT_TRUE(hall);
  ASSERT_EQ(hall->seatActors.size(), 1u);
  ASSERT_TRUE(SpacesFill(60));
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::SelectBuilding, ParamList{10, std::any()});
  Step(2);
  Buy(10012, CostStatus::Buy);
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::SelectBuilding, ParamList{11, std::any()});
  Step(2);
  ASSERT_EQ(Hub()->m_upgradeCtrl->m_curSelectBuding, Hub()->m_upgradeCtrl->hallBuilding.get());
  Buy(11012, CostStatus::Buy);
  ASSERT_EQ(hall->seatActors.size(), 2u) << "the counter opens at once";
  hall->seatActors[0]->waitTime = 120;
  EXPECT_EQ(hall->actors.size(), 2u) << "with its lane";
  const int64_t servedBefore = Counters::Get("served_reception");
  bool secondLaneUsed = false;
  for (double t = 0; t < 130; t += kStep) {
    Step();
    secondLaneUsed = secondLaneUsed || !hall->actors[1].empty();
  }
  EXPECT_TRUE(secondLaneUsed) << "a customer queued in the second lane";
  // The first desk serves at most two in that time; the others were served at the second.
  EXPECT_GE(Counters::Get("served_reception") - servedBefore, 3);
}

}  // namespace

