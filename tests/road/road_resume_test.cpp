// A game killed with SIGKILL after an hour of the scripted buyer resumes from what it had
// committed: the same levels, balances, parked cars and resetting rows.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "data/TempDir.h"
#include "engine/platform/Log.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/final_rest/Cemetery.h"
#include "hub/GameSceneManager.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"

namespace {

constexpr double kHour = 3600;
constexpr int64_t kStartMs = 1'800'000'000'000;

// What the running game holds, as it would be saved.
struct Held {
  int money = 0;
  int parked = 0;
  int resettingRows = 0;
  int levels[128] = {};
  int64_t clockMs = 0;
};

std::string At(const std::map<std::string, std::string>& saved, const std::string& key) {
  const auto it = saved.find(key);
  return it == saved.end() ? "(not saved)" : it->second;
}

// The data ids of every unit, in table order, so both processes list levels alike.
std::vector<int> DataIds() {
  std::vector<int> ids;
  if (G::dc.gd)
    for (const UnitData& u : G::dc.gd->unitData) ids.push_back(u.id);
  return ids;
}

Held Read(roadrun::Road& road) {
  Held h;
  h.money = road.Money();
  GameSceneManager* reg = GameSceneManager::Instance();
  if (ParkingLot* lot = reg->parkingLot.get()) h.parked = lot->UsedSpaces();
  if (Cemetery* c = reg->cemetery.get())
    for (const auto& row : c->cemeteryLists) h.resettingRows += row->state == CemeteryListState::Resetting;
  const std::vector<int> ids = DataIds();
  for (size_t i = 0; i < ids.size() && i < 128; ++i) h.levels[i] = BuildingLevelData::GetLevelByDataID(ids[i]);
  return h;
}

// The buyer's hour in a child process, which reports what it holds and is then killed.
TEST(RoadResume, KilledAfterAnHourOfBuyingResumesWithWhatItCommitted) {
  TempDir dir;
  roadsave::FirstHour(dir.path());
  int pipefd[2];
  ASSERT_EQ(pipe(pipefd), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(pipefd[0]);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    roadrun::Road road(dir.path(), 1, STILLWATER_SOURCE_DATA_DIR, 11, kStartMs);
    if (!road.ok()) _exit(3);
    for (double t = 0; t < kHour; t += 5) {
      road.Run(5);
      road.Buy(road.Cheapest());
    }
    // Until a row is resetting, at most a few more minutes.
    for (int i = 0; i < 600 && Read(road).resettingRows == 0; ++i) road.Run(0.5);
    Held h = Read(road);
    h.clockMs = road.clockMs();
    if (write(pipefd[1], &h, sizeof h) != sizeof h) _exit(4);
    for (;;) pause();  // every frame so far is committed; the kill comes here
  }
  close(pipefd[1]);
  Held before;
  const bool got = read(pipefd[0], &before, sizeof before) == sizeof before;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipefd[0]);
  ASSERT_TRUE(got) << "the child did not run its hour (status " << status << ")";
  ASSERT_TRUE(WIFSIGNALED(status));

  const auto saved = roadsave::Dump(dir.path() / engine::SqlitePrefsStore::kFileName);
  EXPECT_EQ(At(saved, "Money1"), std::to_string(before.money));
  EXPECT_EQ(At(saved, "parking_car_count1"), std::to_string(before.parked));
  int savedResetting = 0;
  for (const auto& [key, value] : saved)
    if (key.ends_with("_reset_time") && std::stof(value) > 0) ++savedResetting;
  EXPECT_EQ(savedResetting, before.resettingRows);
  EXPECT_GT(saved.size(), 20u) << "the save holds the hour's levels";

  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  roadrun::Road again(dir.path(), 1, STILLWATER_SOURCE_DATA_DIR, 11, before.clockMs);
  ASSERT_TRUE(again.ok()) << again.error();
  const Held after = Read(again);
  EXPECT_EQ(after.money, before.money);
  const std::vector<int> ids = DataIds();
  for (size_t i = 0; i < ids.size() && i < 128; ++i) EXPECT_EQ(after.levels[i], before.levels[i]) << "data id " << ids[i];
  EXPECT_GT(before.parked, 1) << "an hour of play should leave cars parked";
  EXPECT_GT(before.resettingRows, 0) << "an hour of burials should leave a row resetting";
  EXPECT_EQ(after.resettingRows, before.resettingRows);
  // The saved cars come back one by one as new arrivals (all but one, as the lot restores them).
  again.Run(60);
  EXPECT_GE(roadrun::Road::Count("spawned"), before.parked - 1);
}

}  // namespace
