// The customer road's arithmetic and its factory on a bare engine: spawn intervals, doubled
// arrivals, parking lanes and return sides, restored cars and family looks.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Random.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/VisitorRegister.h"
#include "hub/HubComponents.h"

namespace {

// Random draws need a running engine.
class Bare : public ::testing::Test {
 protected:
  engine::Engine e{engine::EngineConfig{}};
};

TEST(SpawnInterval, Table) {
  struct Row {
    float base;
    int r;
    bool boost;
    float ratio;
    int want;
  } rows[] = {
      {0, 0, false, 0.1f, 1},  {0, 3, false, 0.1f, 1}, {20, 4, false, 1, 16}, {20, 4, true, 1, 8},
      {2, 1, true, 1, 1},      {5, 9, true, 1, 1},     {20.9f, 4, false, 1, 16},
  };
  // The draw r is taken off the base, a boost halves the rest, fractions are cut and the result is
  // never below 1: 20 - 4 = 16, boosted 8, while 2 - 1 boosted would be 0.5 and becomes 1.
  for (const Row& w : rows)
    EXPECT_EQ(Factory::SpawnInterval(w.base, w.r, w.boost, w.ratio), w.want) << w.base << " - " << w.r;
}

TEST_F(Bare, DrawnSpawnOffsetExcludesTheUpperBound) {
  engine::Random::Global().Seed(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) seen.insert(Factory::DrawSpawnOffset(2, 5));
  // With 2000 draws over three values, a missing one means the range is wrong and not that luck
  // was bad. Equal bounds leave nothing to draw from, and the lower bound itself is expected.
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(Factory::DrawSpawnOffset(3, 3), 3);
}

TEST_F(Bare, VisitorRegisterDoublesPerBlock) {
  engine::Random::Global().Seed(3);
  for (float ratio : {0.0f, 0.1f, 0.25f, 1.0f}) {
    VisitorRegister reg([ratio] { return ratio; });
    // The share is rounded up to whole visitors per block of ten: 0.25 gives 2.5 and so 3 extras,
    // 0.1 gives 1, and 0 gives none.
    const int perBlock = static_cast<int>(std::ceil(ratio * 10));
    for (int block = 0; block < 2; ++block) {
      int extras = 0;
      for (int i = 1; i <= 10; ++i) {
        const int before = reg.visitorCount;
        // The planned positions are read before each registration and must lie in the current
        // block, 1 to 10 and then 11 to 20. At the first visitor of the second block this demands
        // that registering the tenth has already dropped the old plan.
        for (int at : reg.visitorDoubleIndex) {
          EXPECT_GT(at, block * 10);
          EXPECT_LE(at, block * 10 + 10);
        }
        extras += reg.VisitorRegisterOne() ? 1 : 0;
        // The count rises by one even when the arrival is doubled; were the extra customer counted
        // too, the positions would drift out of their block.
        EXPECT_EQ(reg.visitorCount, before + 1);
      }
      EXPECT_EQ(extras, perBlock) << "ratio " << ratio << " block " << block;
    }
  }
}

TEST(ParkingLot, SpaceIdsAndLanes) {
  EXPECT_EQ(ParkingLot::SpaceId(1), 10011);
  // The space number is written behind 1001 as digits, not added to it: 10 gives 100110, where
  // adding to the id of space 1 would give 10020.
  EXPECT_EQ(ParkingLot::SpaceId(10), 100110);
  // Space 21 is the last of lane 0 and 22 the first of lane 1. The id has to be taken apart again
  // to find this, since its length varies with the number.
  EXPECT_EQ(ParkingLot::LaneOf(ParkingLot::SpaceId(21)), 0);
  EXPECT_EQ(ParkingLot::LaneOf(ParkingLot::SpaceId(22)), 1);
  EXPECT_EQ(ParkingLot::LaneOf(ParkingLot::SpaceId(9)), 0);
}

TEST(ParkingLot, ReturnSideByListPositionAndWorld) {
  for (int pos = 0; pos < 6; ++pos) {
    // With six in the list the split falls at position 3: 0 to 2 return on side 2 and 3 to 5 on
    // side -2. Only world 1 with the flag off looks at the position; with the flag on it gives -2
    // throughout, and world 2 gives 2 throughout.
    EXPECT_EQ(ParkingLot::ReturnSide(1, false, pos, 6), pos >= 3 ? -2.0f : 2.0f) << pos;
    EXPECT_EQ(ParkingLot::ReturnSide(1, true, pos, 6), -2.0f) << pos;
    EXPECT_EQ(ParkingLot::ReturnSide(2, true, pos, 6), 2.0f) << pos;
    EXPECT_EQ(ParkingLot::ReturnSide(2, false, pos, 6), 2.0f) << pos;
  }
}

// A bare scene with the factory's templates: a mover and a look.
class FactoryScene : public ::testing::Test {
 protected:
  engine::Engine e{engine::EngineConfig{}};
  Factory* factory = nullptr;
  std::vector<engine::GameObject*> looks;

  void SetUp() override {
    HubComponents::Register();
    engine::GameObject* tpl = engine::GameObject::Create("VisitorTemplate");
    tpl->AddComponent<engine::BoxCollider>()->isTrigger = true;
    tpl->AddComponent<Actor>();
    // The templates are switched off once assembled, so that the originals take no part in the
    // scene and only what the factory makes from them does.
    tpl->SetActive(false);
    engine::GameObject* body = engine::GameObject::Create("CorpseTemplate");
    body->AddComponent<engine::BoxCollider>()->isTrigger = true;
    body->AddComponent<Actor>();
    engine::GameObject::Create("Coffin")->transform()->SetParent(body->transform());
    engine::GameObject::Create("BoneAshBox")->transform()->SetParent(body->transform());
    body->SetActive(false);
    engine::GameObject* go = engine::GameObject::Create("Factory");
    factory = go->AddComponent<Factory>();
    factory->visitorActor = tpl;
    factory->corpseAcort = body;
    factory->visitorCreatePoint = engine::GameObject::Create("VisitorPoint")->transform();
    factory->corpseCreatePoint = engine::GameObject::Create("CorpsePoint")->transform();
  }
  // Looks enter the list in call order, which the tests rely on when they expect a certain look to
  // come first.
  void AddLook(const std::string& name) {
    engine::GameObject* look = engine::GameObject::Create(name);
    look->SetActive(false);
    factory->variant.emplace_back(look);
  }
  void Run(double seconds) {
    // Rounded, because a quotient that lands just under a whole number would lose a frame if it
    // were cut: 0.04 s is 2 frames and 6 s is 300.
    const int frames = static_cast<int>(std::lround(seconds / 0.02));
    for (int i = 0; i < frames; ++i) e.Frame(0.02);
  }
  // Counts by name from Visitor_1 to Visitor_49, so a test must stay below 50 customers. A name
  // held by two objects counts once.
  int Visitors() const {
    int n = 0;
    for (int i = 1; i < 50; ++i)
      if (engine::GameObject::Find("Visitor_" + std::to_string(i))) ++n;
    return n;
  }
};

TEST_F(FactoryScene, FewerLooksThanFamilyStillGivesTheFamily) {
  AddLook("LookA");
  factory->InitVisitor({});
  // One look for a family of two: the look has to be used again rather than leave a member null.
  const std::vector<Actor*> family = factory->GetVisitors(2);
  ASSERT_EQ(family.size(), 2u);
  for (Actor* a : family) ASSERT_NE(a, nullptr);
  EXPECT_TRUE(factory->GetVipVisitors(2).empty());  // no VIP looks at all: none, logged
}

TEST_F(FactoryScene, NewLooksComeFirstInListOrder) {
  for (const char* n : {"L0", "L1", "L2"}) AddLook(n);
  factory->InitVisitor({});
  engine::GameObject* fresh2 = engine::GameObject::Create("L3");
  engine::GameObject* fresh5 = engine::GameObject::Create("L4");
  factory->AddNewVisitorModel(fresh2);
  factory->AddNewVisitorModel(fresh5);
  factory->AddNewVisitorModel(fresh2);  // already held: ignored
  // Three looks from the start and two new ones; a repeated add that was not ignored would make it
  // six.
  ASSERT_EQ(factory->variant.size(), 5u);
  Actor* first = factory->CreateVisitor();
  Actor* second = factory->CreateVisitor();
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->isNewVisitor);
  EXPECT_TRUE(second->isNewVisitor);
  // The new looks stand at the end of the list but are handed out before L0 to L2, and as clones,
  // which the name's suffix shows.
  EXPECT_EQ(first->actorModel->characterModel->gameObject()->name(), "L3(Clone)");
  EXPECT_EQ(second->actorModel->characterModel->gameObject()->name(), "L4(Clone)");
  EXPECT_EQ(first->meetWeight, 1);
  EXPECT_EQ(second->meetWeight, 2);
  // The index is the number for the next customer: two were made with weights 1 and 2, so it
  // stands at 3.
  EXPECT_EQ(factory->visitorIndex, 3);
}

TEST_F(FactoryScene, RestoresSavedCarsLessOneSixSecondsApart) {
  AddLook("LookA");
  AddLook("LookB");
  factory->InitVisitor({});
  const std::string key = "parking_car_count" + std::to_string(UIServices::Current().WorldID());
  struct Row {
    int saved;
    // The counts are running totals. Four saved cars bring back three customers, one at once and
    // one more after each 6 s; one saved car brings back none, just like zero.
    std::vector<int> madeAt;  // customers made after 0, 6 and 12 s (+ a frame)
  } rows[] = {{0, {0, 0, 0}}, {1, {0, 0, 0}}, {4, {1, 2, 3}}};
  for (const Row& row : rows) {
    engine::PlayerPrefs::SetInt(key, row.saved);
    // The rows share one factory and customers of earlier rows may still be there, so only the
    // difference is compared.
    const int before = Visitors();
    factory->ReadGameState();
    Run(0.04);
    EXPECT_EQ(Visitors() - before, row.madeAt[0]) << row.saved;
    Run(6);
    EXPECT_EQ(Visitors() - before, row.madeAt[1]) << row.saved;
    Run(6);
    EXPECT_EQ(Visitors() - before, row.madeAt[2]) << row.saved;
    // Twice the interval again with no further customer shows that the restoring has stopped at
    // one less than the saved count.
    Run(12);
    EXPECT_EQ(Visitors() - before, row.madeAt[2]) << row.saved;
  }
}

}  // namespace
