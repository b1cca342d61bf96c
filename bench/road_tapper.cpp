// Hours of play from an empty save by a player who only taps the screen (tests/road/TapPlayer.h),
// run by hand: its timeline, its milestones beside the greedy player's run of the same seed
// (with --beside-greedy), the distinct targets it pressed by scene path, and the simulated
// seconds per wall second. When a target it needs cannot be pressed it prints the target's scene
// path, the reason and the picture of that moment, and exits 1. --killed-only plays the same run
// killed with SIGKILL at 10 random moments and restarted from its save each time.
//   road_tapper HOURS SEED [--killed-only] [--beside-greedy] [timeline.csv]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/platform/Log.h"
#include "road/GreedyPlayer.h"
#include "road/KilledStretch.h"
#include "road/TapPlayer.h"
#include "road/TapShot.h"

namespace fs = std::filesystem;

namespace {

// Sizes the first index of Outcome::starTimes. Worlds are numbered from 1 elsewhere, so every
// access subtracts one.
constexpr int kWorlds = 2;
// The simulated clock starts at this fixed value instead of the machine's time, so the tap run,
// the greedy run and the first killed stretch begin at the same moment. The value needs 64 bits.
constexpr int64_t kStartMs = 1'800'000'000'000;

using roadrun::Hm;

// What a run reached.
struct Outcome {
  // Game seconds at which each star was earned, indexed [world - 1][star - 1]. Here and in the
  // four times below, -1 means it has not happened, because 0 would be a valid time.
  double starTimes[kWorlds][greedy::kStarsPerWorld];
  double world2Open = -1, world2Enter = -1;
  double tutorialEnd = -1;
  double simulated = 0, wall = 0;
  int levels[roadrun::kLastBuilding + 1] = {};  // world 1's building levels, last seen there
  int managers = 0;
  tapplay::Tally tally;
  bool failed = false;
  Outcome() {
    for (auto& w : starTimes)
      for (double& t : w) t = -1;
  }
};
// KilledRun wraps an Outcome in a record that the playing child sends to its parent, so it has to
// stay plain data. Adding a string, vector or map member stops the build here.
static_assert(std::is_trivially_copyable_v<Outcome>);

// The column order must match the row that PlayTapper writes. The level columns come last because
// their number depends on the building range, and both places loop over the same range.
void Header(std::ofstream& out) {
  out << "minute,world,money,coins,stars1,stars2,missions,bought,level_ups,coin_planes,coin_bags,chests,managers,taps,holds,drags";
  for (int b = roadrun::kFirstBuilding; b <= roadrun::kLastBuilding; ++b) out << ",level_" << b;
  out << "\n";
}

// mkdtemp replaces the six X characters in place, so the template must be a writable string that
// is still alive during the call. The caller removes the directory.
fs::path NewDir() {
  std::string tmpl = (fs::temp_directory_path() / "stillwater-tapper-XXXXXX").string();
  return mkdtemp(tmpl.data());
}

// Tells which world the save was left in, so a restarted stretch builds the right one. A store
// that does not open, a missing key, a value that is not an int and an int other than 2 all give
// world 1. The store is closed on return, before PlayTapper's Road opens the same directory.
int SavedWorld(const fs::path& dir) {
  auto s = engine::SqlitePrefsStore::Open(dir);
  const engine::PrefsStore::Value* v = s ? s->Find(G::WORLD) : nullptr;
  return v && std::holds_alternative<int>(*v) && std::get<int>(*v) == 2 ? 2 : 1;
}

// Clears state that is kept outside the Road and would otherwise survive it. With --beside-greedy,
// main plays two runs in one process, and the second must not inherit the counters or the open
// pop-up flag of the first.
void Restart() {
  Counters::Reset();
  PanelStatus::IsPopUpShow(false);
}

// One stretch of the tap player on the save in `dir` until `until` game seconds in all.
template <class Progress>
Outcome PlayTapper(const fs::path& dir, double until, uint64_t seed, int64_t startMs, const Outcome* resume,
                   std::ofstream& csv, std::map<std::string, int>* pressed, std::optional<tapplay::Failure>* failure,
                   Progress progress) {
  // A resumed stretch starts from the totals of the one before, so times, tallies and wall seconds
  // go on growing instead of starting again.
  Outcome o = resume ? *resume : Outcome{};
  Restart();
  roadrun::Road road(dir, SavedWorld(dir), STILLWATER_SOURCE_DATA_DIR, seed, startMs);
  if (!road.ok()) {
    std::printf("the world did not start: %s\n", road.error().c_str());
    // Status 2 is kept apart from the 3 that a stuck stretch returns, so KilledRun's message shows
    // which of the two happened.
    std::exit(2);
  }
  tapplay::Player player(road, seed, tapplay::PictureOnFailure(road, "tapper_stuck"));
  // Turns the array back into the player's map, whose keys count from 1. A star at starTimes[0][2]
  // = 5400 becomes {1, 3} -> 5400, and stars still at -1 are left out.
  std::map<std::pair<int, int>, double> stars;
  for (int w = 0; w < kWorlds; ++w)
    for (int s = 0; s < greedy::kStarsPerWorld; ++s)
      if (o.starTimes[w][s] >= 0) stars[{w + 1, s + 1}] = o.starTimes[w][s];
  // Must come before the first Play: it sets the game time already played, and `until` counts from
  // the start of the whole run, not of this stretch.
  player.Resume(o.simulated, stars, o.world2Open, o.world2Enter, o.tally);
  const auto t0 = std::chrono::steady_clock::now();
  // Kept current, so a killed run's restarts add up their wall time too.
  const double wall0 = o.wall;
  // Each pass plays up to 60 steps of one second and then writes one timeline row. Both loops test
  // the end and the failure, so a stuck player stops at once instead of finishing the minute.
  while (player.Now() < until && !player.failed()) {
    for (int s = 0; s < 60 && player.Now() < until && !player.failed(); ++s) {
      player.Play(1);
      o.simulated = player.Now();
      // The outcome is refreshed after every step, not at the end, because a killed stretch never
      // reaches the end and its last report is all that remains.
      for (const auto& [key, t] : player.StarTimes()) o.starTimes[key.first - 1][key.second - 1] = t;
      o.world2Open = player.World2OpenTime();
      o.world2Enter = player.World2EnterTime();
      // Resume is not given the tutorial's end, so a restarted player may answer -1. The test
      // keeps the time found by an earlier stretch.
      if (player.TutorialEnd(1) >= 0) o.tutorialEnd = player.TutorialEnd(1);
      o.tally = player.tally();
      if (player.World() == 1)
        for (int b = roadrun::kFirstBuilding; b <= roadrun::kLastBuilding; ++b) o.levels[b] = roadrun::Road::BuildingLevel(b);
      // Like the levels above, this keeps its last world 1 value once the player is in world 2.
      o.managers = player.World() == 1 ? tapplay::ManagersHired() : o.managers;
      o.wall = wall0 + std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      progress(o, road);
    }
    // No row is written while the player is between worlds. Play goes on, and the next chance for
    // a row comes up to 60 steps later.
    if (player.Switching()) continue;
    const tapplay::Tally& t = player.tally();
    csv << static_cast<int>(player.Now() / 60) << ',' << player.World() << ',' << road.Money() << ',' << road.Coins() << ','
        << greedy::Stars(1) << ',' << greedy::Stars(2) << ',' << t.missions << ',' << t.bought << ',' << t.levelUps << ','
        << t.coinPlanes << ',' << t.coinBags << ',' << t.chests << ',' << tapplay::ManagersHired() << ',' << t.taps << ','
        << t.holds << ',' << t.drags;
    for (int b = roadrun::kFirstBuilding; b <= roadrun::kLastBuilding; ++b) csv << ',' << roadrun::Road::BuildingLevel(b);
    csv << "\n";
    // Flushed row by row so that a SIGKILL cannot take finished rows with it.
    csv.flush();
  }
  o.wall = wall0 + std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  o.failed = player.failed();
  // Counts are added to the caller's map, not assigned, and a null map means the caller does not
  // want them.
  if (pressed)
    for (const auto& [path, n] : player.pressed()) (*pressed)[path] += n;
  if (failure && player.failure()) *failure = player.failure();
  return o;
}

// The greedy player's run of the same seed, for the table.
Outcome PlayGreedy(double until, uint64_t seed) {
  // If the save cannot be written, this is returned as it stands: times at -1 and counts at 0.
  Outcome o;
  const fs::path dir = NewDir();
  if (!greedy::FreshSave(dir)) return o;
  Restart();
  {
    // The inner block ends the Road before its directory is deleted below.
    roadrun::Road road(dir, 1, STILLWATER_SOURCE_DATA_DIR, seed, kStartMs);
    greedy::Player player(road, seed);
    const auto t0 = std::chrono::steady_clock::now();
    while (player.Now() < until) {
      player.Play(1);
      for (const auto& [key, t] : player.StarTimes()) o.starTimes[key.first - 1][key.second - 1] = t;
      o.world2Open = player.World2OpenTime();
      o.world2Enter = player.World2EnterTime();
      if (player.TutorialEnd(1) >= 0) o.tutorialEnd = player.TutorialEnd(1);
      if (player.World() == 1 && !player.Switching()) {
        for (int b = roadrun::kFirstBuilding; b <= roadrun::kLastBuilding; ++b) o.levels[b] = roadrun::Road::BuildingLevel(b);
        o.managers = tapplay::ManagersHired();
      }
      const greedy::Tally& t = player.tally();
      // The two players have different Tally types, so the shared counts are copied by name.
      // Chests are not among them, which is why Table prints "not counted" in that row.
      o.tally.bought = t.bought, o.tally.levelUps = t.levelUps, o.tally.missions = t.missions, o.tally.batches = t.batches;
      o.tally.coinPlanes = t.coinPlanes, o.tally.coinBags = t.coinBags;
      o.tally.hires = t.hires, o.tally.managerLevels = t.managerLevels;
    }
    o.simulated = player.Now();
    o.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  fs::remove_all(dir);
  return o;
}

// The run killed at 10 random moments: each child plays on from the save until the parent
// kills it; the next starts on the clock where the last one was killed.
std::optional<Outcome> KilledRun(double hours, const std::string& csvPath, uint64_t seed) {
  const fs::path dir = NewDir();
  if (!greedy::FreshSave(dir)) return std::nullopt;
  // The kill moments derive from the seed, so the same seed and hours give the same moments. Seed
  // 7 gives a generator seed of 218.
  std::mt19937_64 rng(seed * 31 + 1);
  std::vector<double> kills;
  // Kills stay a minute away from both ends of the run. For 8 hours they fall between 60 and 28740
  // seconds.
  for (int i = 0; i < 10; ++i) kills.push_back(std::uniform_real_distribution<double>(60, hours * 3600.0 - 60)(rng));
  std::sort(kills.begin(), kills.end());
  // Added after the sort, since -1 would otherwise come first. Being negative, it is neither
  // skipped nor does it ever ask for a kill.
  kills.push_back(-1);  // the last stretch plays to the end
  // The clock travels with the outcome because the next stretch needs both: the totals to resume
  // from and the time at which its Road starts.
  struct Record {
    Outcome outcome;
    int64_t clockMs = 0;
  } last;
  last.clockMs = kStartMs;
  bool started = false;
  for (size_t k = 0; k < kills.size(); ++k) {
    const double killAt = kills[k];
    // A stretch is killed at the first report at or past its moment, so it can overshoot the next
    // one. If the last report says 601, a kill planned for 600.9 is dropped.
    if (killAt >= 0 && killAt <= last.outcome.simulated) continue;
    // A copy, because `last` is overwritten by each report while the stretch plays.
    const Record resume = last;
    const bool first = !started;
    started = true;
    // The first callback is the play itself, and its return value becomes the exit status. The
    // second sees each record it sends and answers true when the stretch should be killed.
    const int status = roadrun::KilledStretch<Record>(
        csvPath,
        [&](const std::function<void(const Record&)>& send, std::ofstream& csv) {
          std::optional<tapplay::Failure> failure;
          // Adding k gives each stretch its own random sequence. The first one passes no outcome
          // and starts from a blank one.
          const Outcome o = PlayTapper(dir, hours * 3600.0, seed + k, resume.clockMs, first ? nullptr : &resume.outcome, csv,
                                       nullptr, &failure,
                                       [&](const Outcome& now, roadrun::Road& road) { send(Record{now, road.clockMs()}); });
          if (failure)
            std::printf("  STUCK in stretch %zu at %s: %s: %s (%s), picture %s\n", k, Hm(failure->at).c_str(),
                        failure->path.c_str(), failure->reason.c_str(), failure->detail.c_str(), failure->picture.c_str());
          // Gets the message out of this process's buffer however the process ends.
          std::fflush(stdout);
          return o.failed ? 3 : 0;
        },
        [&](const Record& r) {
          last = r;
          return killAt >= 0 && r.outcome.simulated >= killAt;
        });
    if (status == -1) return std::nullopt;
    // Dying by signal is the expected end of a stretch with a kill moment. A normal exit with
    // status 0 passes both tests, and the loop goes on.
    if (killAt >= 0 && WIFSIGNALED(status)) std::printf("  killed at %s of game time\n", Hm(last.outcome.simulated).c_str());
    else if (WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      std::printf("  stretch %zu ended with status %d\n", k, WEXITSTATUS(status));
      // The records are sent before PlayTapper sets its failed flag, so the exit status is what
      // carries a failure to the parent.
      last.outcome.failed = true;
      break;
    }
  }
  fs::remove_all(dir);
  return last.outcome;
}

void Table(const Outcome& tap, const Outcome* greedyRun) {
  // Formats a value of the greedy run, or a dash when there was none, so f is never called without
  // an outcome.
  auto g = [&](auto f) { return greedyRun ? f(*greedyRun) : std::string("-"); };
  std::printf("%-34s %-12s %-12s\n", "", "tap player", "greedy player");
  std::printf("%-34s %-12s %-12s\n", "tutorial done", Hm(tap.tutorialEnd).c_str(),
              g([](const Outcome& o) { return Hm(o.tutorialEnd); }).c_str());
  for (int s = 0; s < greedy::kStarsPerWorld; ++s) {
    char name[40], ratio[24] = "";
    std::snprintf(name, sizeof name, "world 1 star %d", s + 1);
    // The ratio needs both times and stays blank otherwise. A star at 5400 s against the greedy
    // player's 3600 s shows x1.50, so above 1 means the tap player was slower.
    if (greedyRun && tap.starTimes[0][s] > 0 && greedyRun->starTimes[0][s] > 0)
      std::snprintf(ratio, sizeof ratio, "x%.2f", tap.starTimes[0][s] / greedyRun->starTimes[0][s]);
    std::printf("%-34s %-12s %-12s %s\n", name, Hm(tap.starTimes[0][s]).c_str(),
                g([s](const Outcome& o) { return Hm(o.starTimes[0][s]); }).c_str(), ratio);
  }
  std::printf("%-34s %-12s %-12s\n", "world 2 opened", Hm(tap.world2Open).c_str(), g([](const Outcome& o) { return Hm(o.world2Open); }).c_str());
  std::printf("%-34s %-12s %-12s\n", "world 2 entered", Hm(tap.world2Enter).c_str(), g([](const Outcome& o) { return Hm(o.world2Enter); }).c_str());
  for (int b = roadrun::kFirstBuilding; b <= roadrun::kLastBuilding; ++b) {
    char name[40];
    std::snprintf(name, sizeof name, "world 1 building %d level", b);
    std::printf("%-34s %-12d %-12s\n", name, tap.levels[b], g([b](const Outcome& o) { return std::to_string(o.levels[b]); }).c_str());
  }
  // A negative count from `theirs` marks something the greedy player does not tally, which is
  // different from a count of zero.
  auto row = [&](const char* name, int mine, auto theirs) {
    std::printf("%-34s %-12d %-12s\n", name, mine, g([&](const Outcome& o) {
                  const int n = theirs(o);
                  return n < 0 ? std::string("not counted") : std::to_string(n);
                }).c_str());
  };
  row("purchases (unit levels)", tap.tally.bought, [](const Outcome& o) { return o.tally.bought; });
  row("building level-ups", tap.tally.levelUps, [](const Outcome& o) { return o.tally.levelUps; });
  row("missions claimed", tap.tally.missions, [](const Outcome& o) { return o.tally.missions; });
  row("batch rewards claimed", tap.tally.batches, [](const Outcome& o) { return o.tally.batches; });
  row("coin planes taken", tap.tally.coinPlanes, [](const Outcome& o) { return o.tally.coinPlanes; });
  row("coin bags taken", tap.tally.coinBags, [](const Outcome& o) { return o.tally.coinBags; });
  row("chests opened", tap.tally.chests, [](const Outcome&) { return -1; });
  row("managers hired (world 1)", tap.managers, [](const Outcome& o) { return o.managers; });
  row("manager levels raised", tap.tally.managerLevels, [](const Outcome& o) { return o.tally.managerLevels; });
  // Tests for zero wall time first, as a run that never played has none.
  std::printf("%-34s %-12.0f %-12s\n", "simulated s per wall s", tap.wall > 0 ? tap.simulated / tap.wall : 0,
              g([](const Outcome& o) {
                char b[24];
                std::snprintf(b, sizeof b, "%.0f", o.wall > 0 ? o.simulated / o.wall : 0);
                return std::string(b);
              }).c_str());
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool killedOnly = false, beside = false;
  // Flags may stand anywhere. What is left is taken by position as hours, seed and timeline path.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--killed-only") == 0) killedOnly = true;
    else if (std::strcmp(argv[i], "--beside-greedy") == 0) beside = true;
    else args.emplace_back(argv[i]);
  }
  const double hours = args.size() > 0 ? std::atof(args[0].c_str()) : 8.0;
  const uint64_t seed = args.size() > 1 ? std::strtoull(args[1].c_str(), nullptr, 10) : 7;
  const std::string csvPath = args.size() > 2 ? args[2] : "tapper_timeline.csv";
  // Written as a negation so that NaN is refused too. Text that is not a number reaches this test
  // as 0, because atof reports no error.
  if (!(hours > 0)) {
    std::printf("usage: road_tapper HOURS SEED [--killed-only] [--beside-greedy] [timeline.csv]\n");
    return 2;
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);

  if (killedOnly) {
    // The default path becomes tapper_timeline.csv.killed.csv, so this run does not overwrite an
    // ordinary timeline.
    const std::string killedCsv = csvPath + ".killed.csv";
    {
      // The block closes the file before the stretches get its path, so the header is on disk once
      // and ahead of their rows.
      std::ofstream csv(killedCsv);
      Header(csv);
    }
    std::printf("the tap player killed at 10 random moments:\n");
    const std::optional<Outcome> k = KilledRun(hours, killedCsv, seed);
    if (!k) {
      std::printf("FAIL: the killed run did not play\n");
      return 1;
    }
    Table(*k, nullptr);
    std::printf("timeline: %s\n", killedCsv.c_str());
    return k->failed ? 1 : 0;
  }

  const fs::path dir = NewDir();
  if (!greedy::FreshSave(dir)) {
    std::printf("the new save could not be written\n");
    return 2;
  }
  std::map<std::string, int> pressed;
  std::optional<tapplay::Failure> failure;
  Outcome o;
  {
    // The block closes the timeline before the save is removed and the greedy run begins.
    std::ofstream csv(csvPath);
    Header(csv);
    o = PlayTapper(dir, hours * 3600.0, seed, kStartMs, nullptr, csv, &pressed, &failure, [](const Outcome&, roadrun::Road&) {});
  }
  fs::remove_all(dir);
  std::optional<Outcome> g;
  if (beside) g = PlayGreedy(hours * 3600.0, seed);
  Table(o, g ? &*g : nullptr);
  std::printf("targets pressed (%zu distinct):\n", pressed.size());
  for (const auto& [path, n] : pressed) std::printf("  %6d  %s\n", n, path.c_str());
  std::printf("timeline: %s\n", csvPath.c_str());
  if (failure) {
    std::printf("STUCK at %s: %s: %s (%s)\npicture: %s\n", Hm(failure->at).c_str(), failure->path.c_str(),
                failure->reason.c_str(), failure->detail.c_str(), failure->picture.c_str());
    return 1;
  }
  // Reached only when no failure was recorded.
  std::printf("targets needed and not pressable: none\n");
  return 0;
}
