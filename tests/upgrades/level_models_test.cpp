// The building level models of the world scenes as they are authored: every facility that shows
// its level has one root per level of its table, each placing its own model, every level more
// built-up than the one before; a level-up in play swaps the model 0.7 s later and grows it in,
// the lounge's benches follow the new model, and the buggy stand keeps its model.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UpgradeTestSupport.h"
#include "config/G.h"
#include "config/GameData.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/SeatShowWithLevel.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Vault.h"
#include "hub/HubFixture.h"
#include "upgrades/CemeteryBuilding.h"
#include "upgrades/HallBuilding.h"
#include "upgrades/UpgradeCtrl.h"
#include "upgrades/UpgradeFacilities.h"
#include "upgrades/WingBuildings.h"

using engine::PlayerPrefs;

namespace {

// Walks depth first and adds only descendants without children. The starting transform itself is
// never added, so a model with no children contributes nothing.
void CollectLeaves(engine::Transform* t, std::vector<engine::Transform*>& out) {
  for (engine::Transform* c : t->children()) {
    if (c->childCount() == 0) out.push_back(c);
    else CollectLeaves(c, out);
  }
}

// A null transform gives an empty list, the same result as a model without pieces, so callers
// check the count or test for an empty list.
std::vector<engine::Transform*> Leaves(engine::Transform* t) {
  std::vector<engine::Transform*> out;
  if (t) CollectLeaves(t, out);
  return out;
}

// The model a level root shows: its last child (one being replaced goes at the frame's end).
engine::Transform* Placed(SceneBuildBase* f, int level) {
  // Levels count from 1 and the roots from 0: level 2 reads scenes[1]. Level 0 or one past the
  // last root gives null instead of an index out of range.
  if (level < 1 || level > static_cast<int>(f->scenes.size())) return nullptr;
  engine::GameObject* root = f->scenes[static_cast<size_t>(level - 1)].get();
  engine::Transform* rt = root ? root->transform() : nullptr;
  return rt && rt->childCount() > 0 ? rt->GetChild(rt->childCount() - 1) : nullptr;
}

struct Facility {
  const char* name;  // the facility object's name, which its level models carry
  int building;      // whose level table it follows
  std::function<SceneBuildBase*()> find;
};

// T must derive from SceneBuildBase. A missing facility stays null through the cast, which the
// caller's assertion then reports.
template <class T>
std::function<SceneBuildBase*()> Finder() {
  return [] { return static_cast<SceneBuildBase*>(engine::GameObject::FindObjectOfType<T>()); };
}

const std::vector<Facility>& Facilities() {
  // Built once and reused for both worlds. This works because the list holds finders, not scene
  // objects: each call searches the scene that is running at that moment.
  static const std::vector<Facility> all = {
      {"Road", 10, Finder<HighWay>()},       {"ParkingLot", 10, Finder<ParkingLot>()},
      {"Reception", 11, Finder<Reception>()}, {"Morgue", 13, Finder<Morgue>()},
      {"StaffLounge", 15, Finder<StaffLounge>()}, {"Vault", 16, Finder<Vault>()}};
  return all;
}

class LevelModelsTest : public HubFixture {
 protected:
  void TearDown() override { upgrades_test::ResetProcessState(); }
};

}  // namespace

// The level table sets the expected count: a table of three rows needs three roots, with models
// named from Reception_1 to Reception_3. A row added without a root and a model name fails here.
TEST_F(LevelModelsTest, BothWorldsGiveEachFacilityOneModelPerBuildingLevelEachMoreBuiltUpThanTheLast) {
  for (const char* scene : {"PlayScene", "PlayScene_2"}) {
    SCOPED_TRACE(scene);
    Start(scene);
    ASSERT_TRUE(G::dc.gd);
    for (const Facility& f : Facilities()) {
      SCOPED_TRACE(f.name);
      SceneBuildBase* facility = f.find();
      ASSERT_TRUE(facility);
      const auto* table = G::dc.gd->BuildingTable(f.building);
      ASSERT_TRUE(table);
      const int levels = static_cast<int>(table->size());
      ASSERT_EQ(static_cast<int>(facility->scenes.size()), levels);
      ASSERT_EQ(facility->scenesName.size(), facility->scenes.size());
      // Starting at zero means that level 1 must have at least one piece too.
      size_t before = 0;
      for (int lv = 1; lv <= levels; ++lv) {
        SCOPED_TRACE("level " + std::to_string(lv));
        const std::string name = std::string(f.name) + "_" + std::to_string(lv);
        EXPECT_EQ(facility->scenesName[static_cast<size_t>(lv - 1)], name);
        // The levels are built in rising order on the same facility, so each pass also proves that
        // the previous level's root was switched off.
        facility->UpgradeScene(lv, true);
        Step();
        EXPECT_EQ(facility->scnenCurLevel, lv);
        for (int other = 1; other <= levels; ++other)
          EXPECT_EQ(facility->scenes[static_cast<size_t>(other - 1)]->activeSelf(), other == lv) << "root " << other;
        engine::Transform* model = Placed(facility, lv);
        ASSERT_TRUE(model) << "no model placed";
        EXPECT_EQ(model->gameObject()->name(), name + "(Clone)");  // an instance of that model
        // The count must rise strictly: 5 pieces followed by 5 fails just as a smaller number
        // would.
        const size_t leaves = Leaves(model).size();
        EXPECT_GT(leaves, before) << "not more built-up than the level before";
        before = leaves;
      }
    }
  }
}

TEST_F(LevelModelsTest, TheLoungeBenchesFollowTheNewModelAlsoWhenTheSameLevelIsBuiltAgain) {
  Start();
  StaffLounge* lounge = engine::GameObject::FindObjectOfType<StaffLounge>();
  ASSERT_TRUE(lounge);
  for (bool isInit : {true, false}) {
    SCOPED_TRACE(isInit ? "at start" : "in play");
    lounge->UpgradeScene(2, isInit);
    lounge->UpgradeScene(2, isInit);  // the developer key and a repeated swap do this
    Step();
    engine::Transform* model = Placed(lounge, 2);
    ASSERT_TRUE(model);
    // Counts on across the rooms without restarting, because the seat names are numbered over the
    // whole lounge, Seat_0 to Seat_3.
    int k = 0;
    for (const auto& room : lounge->lounges)
      for (const auto& bench : room.loungeSeats) {
        SCOPED_TRACE("bench " + std::to_string(k));
        engine::Transform* holder = bench.seat[0]->parent();
        auto* show = holder->gameObject()->GetComponent<SeatShowWithLevel>();
        ASSERT_TRUE(show);
        // The list may hold empty entries and seats already marked for destruction with a replaced
        // model. Only a live one counts, and the last of them wins.
        const engine::GameObject* held = nullptr;
        for (const auto& entry : show->seatsList)
          if (entry && !entry->destroyRequested()) held = entry.get();
        ASSERT_TRUE(held) << "the bench holds no seat of the model shown";
        EXPECT_EQ(held->name(), "Seat_" + std::to_string(k));
        // The name alone can't tell the old model's seat from the new one's, as both builds use
        // the same level; the parent chain can.
        EXPECT_TRUE(held->transform()->IsChildOf(model));
        EXPECT_EQ(held->activeSelf(), holder->gameObject()->activeSelf());
        ++k;
      }
    // Without this count, a lounge with no benches would pass, since the loops would check
    // nothing.
    EXPECT_EQ(k, 4);
  }
}

TEST_F(LevelModelsTest, AHallLevelUpInPlaySwapsTheModelAfterAWhileAndGrowsItsPiecesIn) {
  PlayerPrefs::SetInt("Coin", 100000);
  Start();
  ASSERT_TRUE(Hub() && Hub()->m_upgradeCtrl && Hub()->m_upgradeCtrl->hallBuilding);
  Reception* hall = engine::GameObject::FindObjectOfType<Reception>();
  ASSERT_TRUE(hall);
  ASSERT_EQ(hall->scnenCurLevel, 1);
  ASSERT_TRUE(Hub()->m_upgradeCtrl->hallBuilding->Upgarde());
  int frames = 0;
  // The cap ends the wait if the swap never comes, and the assertion after the loop then fails
  // instead of the test hanging.
  while (hall->scnenCurLevel != 2 && frames < 200) {
    Step();
    ++frames;
  }
  ASSERT_EQ(hall->scnenCurLevel, 2);
  // The bound sits just under 0.7 s to leave room for rounding in the frame times.
  EXPECT_GE(frames * kStep, 0.69) << "the model swapped before the level-up's pause";
  ASSERT_GE(hall->scenes.size(), 2u);
  EXPECT_FALSE(hall->scenes[0]->activeSelf());
  engine::Transform* model = Placed(hall, 2);
  ASSERT_TRUE(model);
  EXPECT_EQ(model->gameObject()->name(), "Reception_2(Clone)");
  const std::vector<engine::Transform*> pieces = Leaves(model);
  ASSERT_FALSE(pieces.empty());
  // The pieces start nearly flat and end at their own size; their depth never changes.
  float least = 1;
  // These frames must cover the whole growth, since the final sizes are checked right after. A
  // longer animation needs a higher count. The smallest height starts at 1, so pieces that never
  // shrink fail the check below.
  for (int i = 0; i < 75; ++i) {
    Step();
    for (engine::Transform* p : pieces) {
      least = std::min(least, p->localScale().y);
      EXPECT_FLOAT_EQ(p->localScale().z, 1.0f);
    }
  }
  EXPECT_LT(least, 0.5f) << "the pieces never grew in";
  for (engine::Transform* p : pieces) {
    EXPECT_NEAR(p->localScale().x, 1.0f, 1e-3f) << p->gameObject()->name();
    EXPECT_NEAR(p->localScale().y, 1.0f, 1e-3f) << p->gameObject()->name();
  }
}

TEST_F(LevelModelsTest, TheWingAndCemeteryModelsSwapTheirBuildingModelOnALevelUpButTheBuggyStandKeepsIt) {
  PlayerPrefs::SetInt("Coin", 1000000);
  PlayerPrefs::SetInt("Money1", 1000000000);
  Start();
  ASSERT_TRUE(G::dc.gd);
  struct Case {
    int building;
    bool swaps;
    std::function<std::unique_ptr<BuildingBase>(UpgradeFacilities&)> make;
  };
  const Case cases[] = {
      {14, true, [](UpgradeFacilities& f) { return std::make_unique<CemeteryBuilding>(f); }},
      {17, true, [](UpgradeFacilities& f) { return std::make_unique<MemorialBuilding>(f); }},
      {18, true, [](UpgradeFacilities& f) { return std::make_unique<CremationBuilding>(f); }},
      {19, true, [](UpgradeFacilities& f) { return std::make_unique<CremationIdleBuilding>(f); }},
      {20, true, [](UpgradeFacilities& f) { return std::make_unique<BoneAshBuilding>(f); }},
      {21, false, [](UpgradeFacilities& f) { return std::make_unique<WhiteCarBuilding>(f); }},
  };
  struct Swaps : UpgradeFacilities {
    std::vector<int> buildings;
    // Records only swaps made in play; calls with isInit set are ignored, so they can't be
    // mistaken for a level-up's swap.
    void UpgradeScene(BuildingType b, int, bool isInit) override {
      if (!isInit) buildings.push_back(static_cast<int>(b));
    }
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("building " + std::to_string(c.building));
    // Fresh for each case, so no swaps carry over, and declared before the model that refers to
    // it, so it is destroyed after it.
    Swaps facilities;
    std::unique_ptr<BuildingBase> model = c.make(facilities);
    // The level-up must succeed for the buggy stand as well; otherwise its empty list could just
    // mean a refused purchase.
    ASSERT_TRUE(model->Upgarde());
    Step(60);  // past the 0.7 s pause
    // Compares the whole list, so a swap must come exactly once: {14, 14} fails for building 14 as
    // an empty list does.
    EXPECT_EQ(facilities.buildings, c.swaps ? std::vector<int>{c.building} : std::vector<int>{});
  }
}
