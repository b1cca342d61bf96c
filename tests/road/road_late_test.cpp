// The late first world as a player far along has it: the wing open from the save, its furnaces
// and buggies at work within the first minutes, and every counted customer still accounted for.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Counters.h"
#include "data/TempDir.h"
#include "engine/platform/Log.h"
#include "config/G.h"
#include "config/GameData.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/final_rest/Crematorium.h"
#include "facilities/final_rest/WhiteCar.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"

TEST(RoadLate, TheLateFirstWorldOpensTheWingAndCremates) {
  TempDir dir;
  ASSERT_TRUE(roadsave::LateGame(dir.path(), 1, STILLWATER_SOURCE_DATA_DIR));
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  Counters::Reset();
  roadrun::Road road(dir.path(), 1, STILLWATER_SOURCE_DATA_DIR, 11);
  ASSERT_TRUE(road.ok()) << road.error();
  EXPECT_TRUE(Crematorium::IsUnlock()) << "the late save leaves the wing shut";
  const WhiteCar* stand = engine::GameObject::FindObjectOfType<WhiteCar>();
  ASSERT_NE(stand, nullptr);
  EXPECT_GT(stand->OpenBuggies(), 1) << "the buggies' units of the save open no buggies";

  road.Run(300);
  EXPECT_GT(roadrun::Road::Count("cremated"), 0) << "no furnace burnt in five minutes of the late site";
  EXPECT_GT(roadrun::Road::Count("departed"), 20);
  const int64_t open =
      roadrun::Road::Count("spawned") - roadrun::Road::Count("departed") - roadrun::Road::Count("left_angry");
  EXPECT_GE(open, 0);
  EXPECT_LE(open, roadrun::Road::Alive()) << "a counted customer left the scene uncounted";
}

// Every group of three spaces the top parking row opens stands in the lot of each world; the
// late save once bought twelve spaces the lot did not have.
TEST(RoadLate, TheLotHoldsEverySpaceTheTopParkingRowOpens) {
  for (int world : {1, 2}) {
    SCOPED_TRACE("world " + std::to_string(world));
    TempDir dir;
    ASSERT_TRUE(roadsave::LateGame(dir.path(), world, STILLWATER_SOURCE_DATA_DIR));
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    roadrun::Road road(dir.path(), world, STILLWATER_SOURCE_DATA_DIR, 3);
    ASSERT_TRUE(road.ok()) << road.error();
    const auto* table = G::dc.gd ? G::dc.gd->BuildingTable(10) : nullptr;
    ASSERT_TRUE(table && !table->empty());
    const size_t spaces = 3 * table->back().unitDataIDList.size();
    const ParkingLot* lot = engine::GameObject::FindObjectOfType<ParkingLot>();
    ASSERT_NE(lot, nullptr);
    EXPECT_EQ(lot->parkingSeat.size(), spaces) << "the save's spaces did not all open";
    EXPECT_GE(lot->builds.size(), spaces) << "the lot has fewer space slots than the tables open";
    std::set<int> lanes;
    for (const auto& s : lot->parkingSeat) lanes.insert(s->pathIndex);
    EXPECT_EQ(lanes, (std::set<int>{0, 1})) << "the last group drives the second lane";
  }
}
