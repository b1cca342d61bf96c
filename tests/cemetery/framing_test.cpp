// What the cemetery answers the hub and the upgrade panel in world 1: camera targets of its
// units and of the building with their guides, the pointer at the next bus to buy, the diggers'
// work-hard display and animation speed, buses and fares bought through the panel's events, and
// a tap on a bus bay.
#include "../hub/HubFixture.h"

#include "config/BuildingLevelData.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/final_rest/Bus.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/ElectricVehicle.h"
#include "upgrades/CostStatus.h"

namespace {

using engine::Vector3;

class CemeteryFramingTest : public HubFixture {
 protected:
  ~CemeteryFramingTest() override { GameLinks::Reset(); }
  Cemetery* Ground() { return Hub() ? Hub()->gameSceneManager->cemetery.get() : nullptr; }
  static Vector3 Plot(const Cemetery& g, int row, int plot) {
    return g.cemeteryLists[static_cast<size_t>(row)]->seats[static_cast<size_t>(plot)]->position();
  }
};

void ExpectNear(const Vector3& a, const Vector3& b) { EXPECT_NEAR(engine::Vec3::Distance(a, b), 0, 1e-3) << a.x << " " << a.y << " " << a.z; }

TEST_F(CemeteryFramingTest, UnitsAndTheBuildingGetTheirTargetsAndGuides) {
  Start();
  Cemetery* g = Ground();
  ASSERT_TRUE(g);
  // Three rows of five open plots.
  g->AddCemetery(true);
  g->CemeteryColumnUpgrade(5);
  ASSERT_EQ(g->cemeteryLists.size(), 3u);
  Listen({GameEventKey::TaskGoGuide, GameEventKey::SetForceSelecteUnitUI});
  const Vector3 bus = g->busCameraOffsetPoint->position();
  const Vector3 ground = g->cemeteryCameraOffsetPoint->position();
  struct Case {
    int unit, purpose;
    Vector3 target;
    float size;
    bool guide;
    Vector3 pointer;  // where the guide's hand points
    int card;         // the card it selects
  };
  const Vector3 lastPlot = Plot(*g, 2, 4);
  const Case cases[] = {
      {1402, 1, lastPlot + Vector3(-31, 20, 15), 31, true, Plot(*g, 1, 2), 14021},
      {1408, 0, lastPlot + Vector3(-31, 20, 15), 31, false, {}, 0},
      {1405, 0, bus + Vector3(-18.1f, 20, 18.2f), 25, false, {}, 0},
      {1406, 1, bus + Vector3(-13.1f, 20, 13.2f), 25, true, bus, 14061},
      {14, 1, ground + Vector3(-15.6f, 20, 20.22f), 50, true, ground, 14},
      {14, 0, ground + Vector3(-15.6f, 20, 15.22f), 50, false, {}, 0},
      // The overview goes back to the last target handed out.
      {14, -1, ground + Vector3(-15.6f, 20, 15.22f), 20, false, {}, 0},
      {1499, 0, {0, 0, 0}, 20, false, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.purpose));
    recorder_.events.clear();
    Vector3 target;
    float size = 0;
    CallBack done;
    ASSERT_TRUE(g->TryGetCameraPosition(c.unit, c.purpose, target, size, done));
    ExpectNear(target, c.target);
    EXPECT_FLOAT_EQ(size, c.size);
    ASSERT_EQ(static_cast<bool>(done), c.guide);
    if (!c.guide) continue;
    done();
    const auto hands = recorder_.Of(GameEventKey::TaskGoGuide);
    const auto cards = recorder_.Of(GameEventKey::SetForceSelecteUnitUI);
    ASSERT_EQ(hands.size(), 1u);
    ASSERT_EQ(cards.size(), 1u);
    ExpectNear(std::any_cast<Vector3>(hands[0].params[0]), c.pointer);
    EXPECT_EQ(std::any_cast<int>(cards[0].params[0]), 14);
    EXPECT_EQ(std::any_cast<int>(cards[0].params[1]), c.card);
  }
  ExpectNear(g->curSelectPos, lastPlot);
}

TEST_F(CemeteryFramingTest, ThePointerShowsTheNextBusToBuyAndTheDiggersWorkHard) {
  Start();
  Cemetery* g = Ground();
  ASSERT_TRUE(g && g->electricVehicle);
  ElectricVehicle& line = *g->electricVehicle;
  for (int bought = 0; bought <= 3; ++bought) {
    SCOPED_TRACE(bought);
    Vector3 at;
    const bool tip = g->GetNextUpgradeTipPostion(at);
    EXPECT_EQ(tip, bought < 3);
    if (tip) ExpectNear(at, line.buses[static_cast<size_t>(bought)]->transform()->position());
    line.AddBus();
  }

  // The boost: every digger but a resetting row's shows the work bubble and the glow.
  g->cemeteryLists[1]->state = CemeteryListState::Resetting;
  g->NpcWorkHard();
  Step();
  const NPC& working = *g->cemeteryLists[0]->npc;
  const NPC& closed = *g->cemeteryLists[1]->npc;
  ASSERT_TRUE(working.emoji);
  EXPECT_TRUE(working.emoji->activeSelf());
  EXPECT_EQ(working.emojiType, EmojiType::Work);
  ASSERT_TRUE(working.npcModel->inspireBuff);
  EXPECT_TRUE(working.npcModel->inspireBuff->activeSelf());
  EXPECT_FALSE(closed.npcModel->inspireBuff && closed.npcModel->inspireBuff->activeSelf());
  // It repeats every 2.8 s, so the bubble (gone 3 s after its last showing) stays up.
  Step(static_cast<int>(6.0 / kStep));
  EXPECT_TRUE(working.emoji->activeSelf());
  g->NpcWorkNormal();
  Step(static_cast<int>(6.0 / kStep));
  EXPECT_FALSE(working.emoji->activeSelf());
  EXPECT_FALSE(working.npcModel->inspireBuff->activeSelf());

  // The service speed reaches the diggers' controllers and stays.
  g->SetNpcAniamtionSpeed(2.5f);
  Step(2);
  for (const auto& row : g->cemeteryLists) {
    const engine::Animator* anim = row->npc->gameObject()->GetComponentInChildren<engine::Animator>(true);
    ASSERT_TRUE(anim);
    EXPECT_FLOAT_EQ(anim->speed(), 2.5f);
  }
}

TEST_F(CemeteryFramingTest, BusesAndFaresBoughtThroughThePanelRunInTheScene) {
  // A cemetery at building level 2, where one bus and the fare can be bought.
  for (auto [key, level] : {std::pair{"1_14", 2}, {"1_1401_14011", 2}, {"1_1402_14021", 2}, {"1_1403_14031", 10},
                            {"1_1404_14041", 4}, {"1_1407_14071", 4}, {"1_1408_14081", 4}})
    engine::PlayerPrefs::SetInt(key, level);
  engine::PlayerPrefs::SetInt("Money1", 1'000'000);
  Start();
  Cemetery* g = Ground();
  ASSERT_TRUE(g && g->electricVehicle);
  ElectricVehicle& line = *g->electricVehicle;
  EXPECT_FALSE(line.haveCar);
  auto buy = [this](int dataId, CostStatus status) {
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::SelectBuilding, ParamList{14, std::any()});
    Step(2);
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::UnitUpgrade, ParamList{dataId, status});
    Step(2);
  };
  buy(14051, CostStatus::Buy);
  EXPECT_EQ(BuildingLevelData::GetLevelByDataID(14051), 1);
  EXPECT_TRUE(line.haveCar);
  EXPECT_TRUE(line.buses[0]->unlock);
  EXPECT_TRUE(line.buses[0]->IsPerform) << "the first bus drives out";
  EXPECT_FALSE(line.buses[0]->lockIcon->activeSelf());
  // The row allows one bus: a second purchase is refused and adds no bus.
  buy(14051, CostStatus::Upgrade);
  EXPECT_EQ(BuildingLevelData::GetLevelByDataID(14051), 1);
  EXPECT_FALSE(line.buses[1]->unlock);
  EXPECT_EQ(line.carCount, 1);
  EXPECT_EQ(line.profit, 0) << "no fare before the fare is bought";
  buy(14061, CostStatus::Buy);
  EXPECT_GE(BuildingLevelData::GetLevelByDataID(14061), 1);
  EXPECT_EQ(line.profit, BuildingLevelData::GetChargeByDataID(14061));
  EXPECT_GT(line.profit, 0);
  EXPECT_EQ(g->GetBusFare(), ElectricVehicle::ElectricVehicleCharge(line.profit));
}

}  // namespace

namespace {

TEST_F(CemeteryFramingTest, ATapOnABusBayOpensTheCemeteryOnTheBusCard) {
  Start();
  Step();
  Cemetery* g = Ground();
  ASSERT_TRUE(g && g->electricVehicle);
  const Vector3 bay = g->electricVehicle->buses[1]->transform()->position() + Vector3(0, 2.2f, 0);
  Camera()->SetCameraPos(bay + Vector3(-15.6f, 0, 15.22f) + Vector3(0, 20 - bay.y, 0));
  Step();
  Listen({GameEventKey::SelectBuilding});
  Tap(ScreenOf(bay));
  Step(2);
  const auto selected = recorder_.Of(GameEventKey::SelectBuilding);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(std::any_cast<int>(selected[0].params.at(0)), 14);
  EXPECT_EQ(std::any_cast<int>(selected[0].params.at(1)), 14051);
  EXPECT_EQ(g->curid, 14051);
}

}  // namespace
