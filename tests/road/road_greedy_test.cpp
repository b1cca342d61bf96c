// The greedy player's first half hour from a new save: it plays world one's tutorial through the
// taps it shows, claims the first batches of missions, which open the offers, takes the coin
// plane and coin bags that come, buys its way up, and no customer is lost or held on the way.
#include <gtest/gtest.h>

#include "data/TempDir.h"
#include "engine/platform/Log.h"
#include "road/GreedyPlayer.h"

TEST(RoadGreedy, AHalfHourFromANewSaveClaimsMissionsTakesCoinsAndBuysItsWayUp) {
  TempDir dir;
  ASSERT_TRUE(greedy::FreshSave(dir.path()));
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  Counters::Reset();
  roadrun::Road road(dir.path(), 1, STILLWATER_SOURCE_DATA_DIR, 3);
  ASSERT_TRUE(road.ok()) << road.error();
  greedy::Player player(road, 3);
  ASSERT_TRUE(road.Hub()->m_bIsNewbieGuide) << "a new save starts in the tutorial";
  EXPECT_LE(road.Money(), 100) << "a new save starts with the table's starting money";

  std::vector<int64_t> perMinute;
  int64_t last = player.Earned();
  double oldest = 0;
  for (int minute = 0; minute < 30; ++minute) {
    player.Play(60);
    perMinute.push_back(player.Earned() - last);
    last = player.Earned();
    oldest = std::max(oldest, player.OldestCustomer());
    const int64_t open = roadrun::Road::Count("spawned") - roadrun::Road::Count("departed") -
                         roadrun::Road::Count("left_angry");
    EXPECT_LE(open, roadrun::Road::Alive()) << "minute " << minute << ": a counted customer left uncounted";
  }
  const greedy::Tally& t = player.tally();
  EXPECT_GT(player.TutorialEnd(1), 0) << "the tutorial ends from the taps it shows";
  EXPECT_LT(player.TutorialEnd(1), 300);
  EXPECT_GE(player.tutor().taps().size(), 15u);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NewbieGuide1", 0), 1);
  EXPECT_GE(t.missions, 4) << "the first two batches are done within minutes (the tutorial claims two itself)";
  EXPECT_GE(t.batches, 2);
  EXPECT_GE(t.coinPlanes + t.coinBags, 1) << "the offers opened by the missions bring coins";
  EXPECT_GT(t.bought, 60);
  EXPECT_EQ(t.blockedTicks, 0) << "no pop-up the player did not open stood in its way";
  const auto mean = [&](size_t from) {
    return (perMinute[from] + perMinute[from + 1] + perMinute[from + 2] + perMinute[from + 3] + perMinute[from + 4]) / 5;
  };
  EXPECT_GT(mean(25), 2 * mean(0)) << "income grows with the purchases";
  EXPECT_LT(oldest, 900) << "a customer stayed on site a quarter of an hour";
  for (int b = roadrun::kFirstBuilding; b <= 16; ++b) EXPECT_GT(road.UnitLevels(b), 0) << "building " << b;
}
