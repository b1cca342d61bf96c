// Where the road jams and whether buying there cures it: the seconds families wait for each
// facility, the share that leaves angry on a new site before and after one purchase, and on a
// site with everything bought.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/RoadWaits.h"
#include "data/TempDir.h"
#include "engine/platform/Log.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"

namespace {

struct Stretch {
  int64_t spawned = 0, angry = 0;
  double Share() const { return spawned > 0 ? static_cast<double>(angry) / static_cast<double>(spawned) : 0.0; }
};

Stretch Play(roadrun::Road& road, double seconds) {
  const int64_t spawned = roadrun::Road::Count("spawned"), angry = roadrun::Road::Count("left_angry");
  road.Run(seconds);
  return {roadrun::Road::Count("spawned") - spawned, roadrun::Road::Count("left_angry") - angry};
}

// The facility past the lot that families waited for longest: the lot's own queue only grows
// because its spaces are held by families waiting further on, unless nothing further on waits.
std::string Block() {
  std::string block = "parking";
  double most = 0;
  for (const std::string& f : RoadWaits::Facilities())
    if (f != "parking" && RoadWaits::Get(f) > most) {
      most = RoadWaits::Get(f);
      block = f;
    }
  return most * 4 < RoadWaits::Get("parking") ? "parking" : block;
}

constexpr double kQuarter = 900;

}  // namespace

TEST(RoadFlow, EveryFamilyThatLeavesTheLotQueueWaitedItsPatienceThere) {
  TempDir dir;
  roadsave::FirstHour(dir.path());
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  roadrun::Road road(dir.path(), 1, STILLWATER_SOURCE_DATA_DIR, 7);
  ASSERT_TRUE(road.ok()) << road.error();
  road.Run(kQuarter);
  const double patience = G::dc.gd->timeSettingData.carWaitTime;
  EXPECT_EQ(roadrun::Road::Count("left_angry"),
            roadrun::Road::Count("left_parking") + roadrun::Road::Count("left_reception"));
  EXPECT_GE(RoadWaits::Get("parking"), static_cast<double>(roadrun::Road::Count("left_parking")) * patience);
  EXPECT_GT(RoadWaits::Get("morgue_door") + RoadWaits::Get("bearers"), 0) << "one crew and one room never queue";
}

// The new site jams at its block; buying the unit that widens it lowers the angry share of the
// next quarter hour against the same quarter without the purchase.
TEST(RoadFlow, BuyingTheNewSitesBlockLowersTheAngryShare) {
  struct Cure {
    const char* block;
    roadrun::Purchase purchase;
  };
  const Cure cures[] = {
      {"bearers", {15, 15011, 0, false}},     // a second crew
      {"morgue_door", {13, 13012, 0, true}},  // a second dressing room
      {"parking", {10, 10012, 0, true}},      // three more spaces
  };
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  auto play = [](const roadrun::Purchase* buy, std::string* block) {
    TempDir dir;
    roadsave::FirstHour(dir.path());
    roadrun::Road road(dir.path(), 1, STILLWATER_SOURCE_DATA_DIR, 7);
    EXPECT_TRUE(road.ok()) << road.error();
    const Stretch first = Play(road, kQuarter);
    if (block) *block = Block();
    if (buy) {
      EXPECT_TRUE(road.Buy(*buy)) << buy->dataId;
    }
    const Stretch next = Play(road, kQuarter);
    std::printf("first quarter %lld/%lld, next %lld/%lld after buying %d\n", static_cast<long long>(first.angry),
                static_cast<long long>(first.spawned), static_cast<long long>(next.angry),
                static_cast<long long>(next.spawned), buy ? buy->dataId : 0);
    return std::make_pair(first, next);
  };
  std::string block;
  const auto [first, idle] = play(nullptr, &block);
  EXPECT_GT(first.Share(), 0.1) << "the new site does not jam";
  bool named = false;
  for (const Cure& cure : cures) {
    if (block != cure.block) continue;
    named = true;
    const auto [before, after] = play(&cure.purchase, nullptr);
    EXPECT_LT(after.Share(), idle.Share()) << "buying at the block (" << block << ") cured nothing";
  }
  EXPECT_TRUE(named) << "the new site blocks at " << block << ", which no purchase here widens";
}

// A site with everything bought serves nearly every family its stars and billboards draw.
TEST(RoadFlow, TheLateSiteSendsAtMostOneFamilyInTenAwayAngry) {
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  for (int world : {1, 2})
    for (uint64_t seed : {7u, 11u}) {
      TempDir dir;
      ASSERT_TRUE(roadsave::LateGame(dir.path(), world, STILLWATER_SOURCE_DATA_DIR));
      roadrun::Road road(dir.path(), world, STILLWATER_SOURCE_DATA_DIR, seed);
      ASSERT_TRUE(road.ok()) << road.error();
      const Stretch half = Play(road, 2 * kQuarter);
      ASSERT_GT(half.spawned, 100) << "world " << world;
      EXPECT_LE(half.Share(), 0.10) << "world " << world << " seed " << seed << ": " << half.angry << " of "
                                    << half.spawned << " left angry, waiting longest for " << Block();
    }
}

