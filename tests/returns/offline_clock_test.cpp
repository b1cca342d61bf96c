// Offline earnings across kills and moved clocks: time in play is never paid as time away, and
// no hour is paid twice however the clock is moved back and forth.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "ReturnsSession.h"
#include "config/G.h"
#include "config/GameData.h"
#include "data/TempDir.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"

using engine::PlayerPrefs;

namespace {
constexpr int64_t kT0 = 1'700'000'000'000;
constexpr int64_t kMinute = 60'000, kHour = 3'600'000, kDay = 86'400'000;
constexpr int kFlight = 120;

// One run of the game: it starts at `at`, the offline pop-up's plain claim is taken if it comes,
// the player plays `playMs` (the clock moving with the frames) and the run ends by a quit or a
// kill (nothing after the store's last regular commit reaches the file).
struct Run {
  int64_t at;
  int paidSeconds;  // what the run should pay for the time away: 0 for none
  int64_t playMs = 0;
  bool killed = false;
};

struct Cycle {
  const char* what;
  std::vector<Run> runs;
};

// The money the pop-up promises for `seconds` in world 1 at star level 0.
int BonusFor(ReturnsSession& s, int seconds) {
  if (seconds <= 0) return 0;
  const StarLevelRelationConfig* star = G::dc.gd->starLevelRelationConfigDict.at(0);
  const int burials = seconds / star->OfflineBurialTime;
  const double money = std::round(static_cast<double>(s.Hub()->GetOneVisitorCharge(false)) * burials);
  return static_cast<int>(std::min<double>(G::dc.gd->offlineConfig.offlineProfitMax, money));
}

// Plays one run and returns the money its offline claim paid.
int Play(const TempDir& dir, const Run& run, int& should) {
  ReturnsSession s(dir.path(), run.at);
  PlayerPrefs::SetInt("NewbieGuide1", 1);
  PlayerPrefs::SetInt("NewbieGuide2", 1);
  PlayerPrefs::SetInt("dailylogin_reward_gained_day", 1'000'000);
  s.Start();
  s.Step(5);
  should = BonusFor(s, run.paidSeconds);
  int paid = 0;
  if (OfflinePanel* popup = s.Popup(); popup && popup->isActive) {
    s.Step(30);
    const int before = s.Hub()->curMoney;
    s.Tap(popup->gainBtn->transform());
    s.Step(kFlight);
    paid = s.Hub()->curMoney - before;
  }
  for (int64_t played = 0; played < run.playMs; played += kMinute) {
    s.clock->AdvanceMs(kMinute);
    s.Step(30);  // past the store's commit interval
  }
  if (run.killed) {
    // What a SIGKILL leaves: the file as the last regular commit wrote it.
    s.engine.SetPrefsStore(std::make_unique<engine::PrefsStore>());
  } else {
    s.Quit();
  }
  return paid;
}
}  // namespace

TEST(OfflineClock, KillsAndMovedClocksPayEachHourAwayOnce) {
  const Cycle cycles[] = {
      {"killed after 2 h of play, back 1 min later",
       {{kT0, 0, 2 * kHour, true}, {kT0 + 2 * kHour + kMinute, 0}}},
      {"the same play ended by a quit", {{kT0, 0, 2 * kHour}, {kT0 + 2 * kHour + kMinute, 0}}},
      {"killed after 2 h of play, back 3 h later",
       {{kT0, 0, 2 * kHour, true}, {kT0 + 5 * kHour, 7200}}},
      {"3 h away, the clock back 2 h, then forward 2 h",
       {{kT0, 0}, {kT0 + 3 * kHour, 7200}, {kT0 + kHour, 0}, {kT0 + 3 * kHour + kMinute, 0}}},
      {"a year ahead, back, then 2 h away",
       {{kT0, 0}, {kT0 + 365 * kDay, 7200}, {kT0 + kHour, 0}, {kT0 + 3 * kHour, 7200}}},
  };
  std::printf("%-52s %-6s %10s %10s\n", "cycle", "run", "paid", "should");
  for (const Cycle& c : cycles) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    for (size_t i = 0; i < c.runs.size(); ++i) {
      int should = 0;
      const int paid = Play(dir, c.runs[i], should);
      std::printf("%-52s %-6zu %10d %10d\n", c.what, i + 1, paid, should);
      EXPECT_EQ(paid, should) << "run " << i + 1;
      if (HasFatalFailure()) return;
    }
  }
}
