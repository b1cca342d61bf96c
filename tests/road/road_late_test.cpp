// The late first world as a player far along has it: the wing open from the save, its furnaces
// and buggies at work within the first minutes, and every counted customer still accounted for.
#include <gtest/gtest.h>

#include "core/Counters.h"
#include "data/TempDir.h"
#include "engine/platform/Log.h"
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
