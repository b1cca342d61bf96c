// The scripted buyer's first half hour on a first-hour save: what it buys through the upgrade
// panel's events shows in the levels and in the income, and no customer is lost on the way.
#include <gtest/gtest.h>

#include <map>

#include "data/TempDir.h"
#include "engine/platform/Log.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"

TEST(RoadBuyer, HalfAnHourOfCheapestPurchasesRaisesEveryBuildingAndIncome) {
  TempDir dir;
  roadsave::FirstHour(dir.path());
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  roadrun::Road road(dir.path(), 1, STILLWATER_SOURCE_DATA_DIR, 5);
  ASSERT_TRUE(road.ok()) << road.error();
  std::map<int, int> first;
  for (int b : road.Buildings()) first[b] = road.UnitLevels(b);
  ASSERT_GE(first.size(), 7u) << "the seven buildings of the road";

  std::vector<int64_t> perMinute;
  int64_t last = road.Earned();
  int mostAlive = 0;
  for (int minute = 0; minute < 30; ++minute) {
    for (int k = 0; k < 12; ++k) {
      road.Run(5);
      road.Buy(road.Cheapest());
    }
    perMinute.push_back(road.Earned() - last);
    last = road.Earned();
    const int alive = roadrun::Road::Alive();
    mostAlive = std::max(mostAlive, alive);
    // Counted in and not yet counted out: each of those is still in the scene.
    const int64_t open = roadrun::Road::Count("spawned") - roadrun::Road::Count("departed") -
                         roadrun::Road::Count("left_angry");
    EXPECT_GE(open, 0) << "minute " << minute;
    EXPECT_LE(open, alive) << "minute " << minute << ": a counted customer left the scene uncounted";
  }
  for (const auto& [building, level] : first)
    EXPECT_GT(road.UnitLevels(building), level) << "building " << building << " got nothing";
  const auto mean = [&](size_t from) {
    return (perMinute[from] + perMinute[from + 1] + perMinute[from + 2] + perMinute[from + 3] + perMinute[from + 4]) / 5;
  };
  EXPECT_GT(mean(25), 2 * mean(0)) << "income per minute should have grown with the purchases";
  EXPECT_LE(mostAlive, 60) << "people pile up on the site";
  EXPECT_GT(roadrun::Road::Count("departed"), 10);
}
