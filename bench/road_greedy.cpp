// Hours of play by the greedy player from a new save, run by hand (too long for CI): a timeline
// of balances, income per minute, stars, levels, missions and offers taken, then its verdict
// against the pacing table of data/README.md: each star of the first world within a factor of
// 1.5 of the table, every facility raised above its first level, world 2 opened and entered, no
// customer stuck, income never falling for long, and the simulated seconds per wall second.
// With --kill it first plays the plain run, then the same run killed with SIGKILL at a random
// moment of each hour and restarted from its save, and gives the time the kills cost;
// --killed-only plays the killed run alone. --frame-rate N plays N frames a game second instead
// of 60 (fixed steps stay 50 a second): a fast-forward. --raise-managers plays the variant that
// also hires every manager it can and raises each as far as its cards, coins and diamonds go.
//   road_greedy [hours=8] [timeline.csv] [seed=7] [--kill | --killed-only] [--frame-rate N]
//               [--raise-managers]
// Exit status 0 when every check holds.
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
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/RoadWaits.h"
#include "core/SpeedManager.h"
#include "engine/platform/Log.h"
#include "road/GreedyPlayer.h"
#include "road/KilledStretch.h"

namespace fs = std::filesystem;

namespace {

constexpr int kWorlds = 2;

// The table's star times, in seconds, per world: the row "star 1 / 2 / 3 / 4 / 5 reached after".
std::vector<std::vector<double>> TableStarTimes() {
  std::ifstream in(fs::path(STILLWATER_SOURCE_DATA_DIR) / "README.md");
  std::vector<std::vector<double>> out;
  for (std::string line; std::getline(in, line);) {
    if (line.find("| star 1 / 2 / 3 / 4 / 5 reached after") != 0) continue;
    std::stringstream cells(line);
    std::string cell;
    std::getline(cells, cell, '|');  // before the first bar
    std::getline(cells, cell, '|');  // the row's name
    while (std::getline(cells, cell, '|')) {
      std::vector<double> times;
      std::stringstream parts(cell);
      for (std::string t; std::getline(parts, t, '/');) {
        int h = 0, m = 0;
        if (std::sscanf(t.c_str(), " %dh%d", &h, &m) == 2) times.push_back(h * 3600.0 + m * 60.0);
        else if (std::sscanf(t.c_str(), " %d min", &m) == 1) times.push_back(m * 60.0);
      }
      if (!times.empty()) out.push_back(times);
    }
  }
  return out;
}

using roadrun::Hm;

// What a run reached, as the verdict reads it.
struct Outcome {
  double starTimes[kWorlds][greedy::kStarsPerWorld];
  double world2Open = -1, world2Enter = -1;
  double tutorialEnd[kWorlds] = {-1, -1};
  double simulated = 0, wall = 0;
  int levelsAtSwitch[roadrun::kLastBuilding + 1] = {};
  int longestFall = 0;
  double oldestCustomer = 0;
  int64_t uncounted = 0;
  greedy::Tally tally;
  // Per game hour: families spawned and families that left angry, and the seconds families
  // waited for each facility (in the order of RoadWaits::Facilities). Fixed arrays: a killed
  // run's child sends its outcome through a pipe as plain bytes.
  static constexpr size_t kHours = 48, kFacilities = 16;
  struct Hour {
    int64_t spawned = 0, angry = 0;
    double waits[kFacilities] = {};
  };
  Hour hourly[kHours];
  size_t hours = 0;
};

// Adds what a counter gained since `last` to `into`; a counter that fell was reset (a new world
// started), so all it holds is new.
template <class T>
void Gain(T now, T& last, T& into) {
  into += now >= last ? now - last : now;
  last = now;
}

void Header(std::ofstream& out) {
  out << "minute,world,money,coins,diamonds,income_per_minute,fees_per_minute,stars1,stars2,missions,batches,"
         "coin_planes,coin_bags,bought,level_ups,alive,oldest_customer_s";
  for (int b = roadrun::kFirstBuilding; b <= roadrun::kLastBuilding; ++b) out << ",level_" << b << ",units_" << b;
  out << ",blocked_ticks\n";
}

// Income per minute (customers' fees) falls when a five-minute mean stays more than 10% below the
// best mean so far of the same world; the longest such stretch in minutes.
int LongestFall(const std::vector<std::pair<int, double>>& income) {
  int run = 0, longest = 0;
  double best = 0;
  int world = 0;
  for (size_t i = 4; i < income.size(); ++i) {
    if (income[i].first != world || income[i - 4].first != world) {
      if (income[i].first == income[i - 4].first) world = income[i].first, best = 0, run = 0;
      continue;
    }
    double mean = 0;
    for (size_t k = i - 4; k <= i; ++k) mean += income[k].second / 5.0;
    if (mean < 0.9 * best) longest = std::max(longest, ++run);
    else run = 0;
    best = std::max(best, mean);
  }
  return longest;
}

double g_frameDelta = roadrun::kFrame;
bool g_raiseManagers = false;

// One stretch of play on the save in `dir` until `until` game seconds in all; `resume` carries
// the figures of the stretches before. Each game second `progress` gets the outcome so far.
template <class Progress>
Outcome Play(const fs::path& dir, double until, uint64_t seed, int64_t startMs, const Outcome* resume,
             std::ofstream& csv, Progress progress) {
  Outcome o;
  if (resume) o = *resume;
  else {
    for (auto& w : o.starTimes)
      for (double& t : w) t = -1;
  }
  const double offset = resume ? resume->simulated : 0;
  // A stretch in a forked child starts from what the save holds, not from the counts and flags
  // of the run before it in the same process.
  Counters::Reset();
  PanelStatus::IsPopUpShow(false);
  int world = 1;
  {
    // The world the save was left in, as the start-up reads it.
    auto s = engine::SqlitePrefsStore::Open(dir);
    const engine::PrefsStore::Value* v = s->Find(G::WORLD);
    world = v && std::holds_alternative<int>(*v) && std::get<int>(*v) == 2 ? 2 : 1;
  }
  roadrun::Road road(dir, world, STILLWATER_SOURCE_DATA_DIR, seed, startMs);
  road.SetFrameDelta(g_frameDelta);
  if (!road.ok()) {
    std::printf("the world did not start: %s\n", road.error().c_str());
    std::exit(2);
  }
  greedy::Player player(road, seed);
  player.RaiseManagers(g_raiseManagers);
  std::map<std::pair<int, int>, double> stars;
  for (int w = 0; w < kWorlds; ++w)
    for (int s = 0; s < greedy::kStarsPerWorld; ++s)
      if (o.starTimes[w][s] >= 0) stars[{w + 1, s + 1}] = o.starTimes[w][s];
  player.Resume(offset, stars, o.world2Open, o.world2Enter);

  std::vector<std::pair<int, double>> income;
  int64_t lastEarned = player.Earned(), lastFees = roadrun::Road::Count("fees");
  int lastWorld = player.World();
  int64_t lastSpawned = roadrun::Road::Count("spawned"), lastAngry = roadrun::Road::Count("left_angry");
  const std::vector<std::string>& facilities = RoadWaits::Facilities();
  if (facilities.size() > Outcome::kFacilities) {
    std::printf("the road has more facilities than the timeline holds\n");
    std::exit(2);
  }
  double lastWaits[Outcome::kFacilities] = {};
  for (size_t f = 0; f < facilities.size(); ++f) lastWaits[f] = RoadWaits::Get(facilities[f]);
  const auto t0 = std::chrono::steady_clock::now();
  while (player.Now() < until) {
    for (int s = 0; s < 60 && player.Now() < until; ++s) {
      player.Play(1);
      o.simulated = player.Now();
      for (const auto& [key, t] : player.StarTimes()) o.starTimes[key.first - 1][key.second - 1] = t;
      o.world2Open = player.World2OpenTime();
      o.world2Enter = player.World2EnterTime();
      for (int w = 1; w <= kWorlds; ++w)
        if (player.TutorialEnd(w) >= 0) o.tutorialEnd[w - 1] = player.TutorialEnd(w);
      // The last second of the run still counts in its last hour.
      const size_t hour = std::min(Outcome::kHours - 1, static_cast<size_t>(std::min(player.Now(), until - 1) / 3600.0));
      o.hours = std::max(o.hours, hour + 1);
      Outcome::Hour& h = o.hourly[hour];
      Gain(roadrun::Road::Count("spawned"), lastSpawned, h.spawned);
      Gain(roadrun::Road::Count("left_angry"), lastAngry, h.angry);
      for (size_t f = 0; f < facilities.size(); ++f) Gain(RoadWaits::Get(facilities[f]), lastWaits[f], h.waits[f]);
      progress(o, road);
    }
    if (player.Switching()) continue;
    const int w = player.World();
    const int64_t earned = player.Earned(), fees = roadrun::Road::Count("fees");
    const double perMinute = w == lastWorld ? static_cast<double>(earned - lastEarned) : 0;
    // The fall is judged on what the site earns: one-off grants (star rewards, money piles) set a
    // best minute that no ordinary minute reaches.
    if (w == lastWorld) income.emplace_back(w, static_cast<double>(fees - lastFees));
    lastEarned = earned;
    lastWorld = w;
    if (w == 1)
      for (int b = roadrun::kFirstBuilding; b <= roadrun::kLastBuilding; ++b) o.levelsAtSwitch[b] = roadrun::Road::BuildingLevel(b);
    o.oldestCustomer = std::max(o.oldestCustomer, player.OldestCustomer());
    const int64_t open = roadrun::Road::Count("spawned") - roadrun::Road::Count("departed") - roadrun::Road::Count("left_angry");
    o.uncounted = std::max<int64_t>(o.uncounted, open - roadrun::Road::Alive());
    const greedy::Tally& t = player.tally();
    csv << static_cast<int>(player.Now() / 60) << ',' << w << ',' << road.Money() << ',' << road.Coins() << ','
        << (road.Hub() ? road.Hub()->curDiamonds : 0) << ',' << perMinute << ',' << (fees - lastFees) << ','
        << greedy::Stars(1) << ',' << greedy::Stars(2) << ',' << t.missions << ',' << t.batches << ',' << t.coinPlanes
        << ',' << t.coinBags << ',' << t.bought << ',' << t.levelUps << ',' << roadrun::Road::Alive() << ','
        << static_cast<int>(player.OldestCustomer());
    for (int b = roadrun::kFirstBuilding; b <= roadrun::kLastBuilding; ++b)
      csv << ',' << roadrun::Road::BuildingLevel(b) << ',' << road.UnitLevels(b);
    csv << ',' << t.blockedTicks << "\n";
    csv.flush();
    lastFees = fees;
  }
  o.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("counters:");
  for (const auto& [name, value] : Counters::All()) std::printf(" %s=%lld", name.c_str(), static_cast<long long>(value));
  std::printf("\n");
  // What each building's panel offers at the end: why nothing more is bought.
  if (std::getenv("GREEDY_SHELF"))
    std::printf("  actor speed %.2f, time scale %.2f, pop-up %d, upgrade panel %d, mouse lock %d\n", SpeedManager::ActorSpeed,
                engine::Time::timeScale(), PanelStatus::IsPopUpShow(), PanelStatus::IsUpgradePanelShow,
                road.Hub() ? road.Hub()->m_bIsLockMouse : -1);
  if (std::getenv("GREEDY_SHELF"))
    for (int b : road.Buildings()) {
      LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SelectBuilding, ParamList{b});
      BuildingBase* model = road.Upgrades()->ModelOf(b);
      std::printf("  building %d level %d can level up %d:", b, roadrun::Road::BuildingLevel(b), model->m_bIsBuildingCanUpgrade);
      for (const auto& card : model->unitViewModles)
        if (card)
          std::printf(" [%d %s cost %d%s%s%s]", card->uID, card->uLevel.c_str(), card->uUpgradeCost,
                      card->uIsUnlock ? "" : " locked", card->uIsMaxLevel ? " max" : "",
                      card->uIsManagerLimit ? (" manager " + std::to_string(card->uLimitManagerID) + " lv " +
                                               std::to_string(card->uLimitManagetLv)).c_str()
                                            : "");
      std::printf("\n");
    }
  if (std::getenv("GREEDY_TAPS"))
    for (const auto& tap : player.tutor().taps()) std::printf("  tutorial tap at %.2f s on %.0f %.0f: %s\n", tap.at + offset, tap.where.x, tap.where.y,
                  tap.what.c_str());
  o.longestFall = std::max(o.longestFall, LongestFall(income));
  o.tally = player.tally();
  return o;
}

fs::path NewDir() {
  std::string tmpl = (fs::temp_directory_path() / "stillwater-greedy-XXXXXX").string();
  return mkdtemp(tmpl.data());
}

constexpr int64_t kStartMs = 1'800'000'000'000;

// The record a killed run's child sends every game second.
struct Record {
  Outcome outcome;
  int64_t clockMs = 0;
  int money = 0;
  int levels = 0;  // building levels and the levels of the units their rows show, summed
  int world = 0;
};

int Levels(roadrun::Road& road) {
  int sum = 0;
  for (int b : road.Buildings()) sum += roadrun::Road::BuildingLevel(b) + std::max(0, road.UnitLevels(b));
  return sum;
}

// The run killed at a random moment of each hour: each child plays on from the save until the
// parent kills it; the next starts on the clock where the last one was killed.
std::optional<Outcome> KilledRun(double hours, const std::string& csvPath, uint64_t seed, int* lostLevels) {
  const fs::path dir = NewDir();
  if (!greedy::FreshSave(dir)) return std::nullopt;
  std::mt19937_64 rng(seed * 31 + 1);
  Record last, before;  // the last two records: a kill can land before the last one was saved
  for (auto& w : last.outcome.starTimes)
    for (double& t : w) t = -1;
  last.clockMs = kStartMs;
  bool started = false;
  const int kills = static_cast<int>(std::ceil(hours));
  // One stretch per hour, each killed at a random moment of its hour, and a last one that plays
  // on to the end.
  for (int hour = 0; hour <= kills; ++hour) {
    const bool killed = hour < kills;
    const double killAt =
        killed ? std::min(hours * 3600.0 - 1, hour * 3600.0 + std::uniform_real_distribution<double>(60, 3540)(rng)) : 0;
    if (killed && killAt <= last.outcome.simulated) continue;
    const Record resume = last;
    const bool first = !started;
    started = true;
    bool any = false;
    const int status = roadrun::KilledStretch<Record>(
        csvPath,
        [&](const std::function<void(const Record&)>& send, std::ofstream& csv) {
          // A kill lands between two records; the parent knows the last one only.
          Play(dir, hours * 3600.0, seed + static_cast<uint64_t>(hour), resume.clockMs, first ? nullptr : &resume.outcome, csv,
               [&](const Outcome& o, roadrun::Road& road) {
                 send(Record{o, road.clockMs(), road.Money(), Levels(road), road.Hub() ? road.Hub()->WorldID() : 0});
               });
          return 0;
        },
        [&](const Record& r) {
          if (!any && hour > 0) {
            std::printf("  restart %d: money %d and levels %d at the kill, %d and %d a second after the restart\n", hour,
                        last.money, last.levels, r.money, r.levels);
            // The save stands at the last committed frame: a purchase of the kill's last second
            // may be undone (its price back in the wallet), nothing older.
            if (r.world == last.world && r.levels < std::min(last.levels, before.levels)) ++*lostLevels;
          }
          any = true;
          before = last;
          last = r;
          return killed && r.outcome.simulated >= killAt;
        });
    if (status == -1) return std::nullopt;
    if (!any) {
      std::printf("  stretch %d sent nothing (status %d)\n", hour, status);
      fs::remove_all(dir);
      return std::nullopt;
    }
    if (killed) std::printf("  killed at %s of game time\n", Hm(last.outcome.simulated).c_str());
    if (!killed && (!WIFEXITED(status) || WEXITSTATUS(status) != 0))
      std::printf("  the last stretch ended with status %d\n", status);
  }
  fs::remove_all(dir);
  return last.outcome;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  bool killed = false, plain = true;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--kill") == 0) killed = true;
    else if (std::strcmp(argv[i], "--raise-managers") == 0) g_raiseManagers = true;
    else if (std::strcmp(argv[i], "--killed-only") == 0) killed = true, plain = false;
    else if (std::strcmp(argv[i], "--frame-rate") == 0 && i + 1 < argc) {
      const double rate = std::atof(argv[++i]);
      if (!(rate >= 1 && rate <= 1000)) {
        std::printf("--frame-rate takes 1 to 1000 frames a second\n");
        return 2;
      }
      g_frameDelta = 1.0 / rate;
    }
    else args.emplace_back(argv[i]);
  }
  const double hours = args.size() > 0 ? std::atof(args[0].c_str()) : 8.0;
  const std::string csvPath = args.size() > 1 ? args[1] : "greedy_timeline.csv";
  const uint64_t seed = args.size() > 2 ? std::strtoull(args[2].c_str(), nullptr, 10) : 7;
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);

  int failures = 0;
  Outcome o;
  for (auto& w : o.starTimes)
    for (double& t : w) t = -1;
  if (plain) {
    const fs::path dir = NewDir();
    if (!greedy::FreshSave(dir)) {
      std::printf("the new save could not be written\n");
      return 2;
    }
    {
      std::ofstream csv(csvPath);
      Header(csv);
      o = Play(dir, hours * 3600.0, seed, kStartMs, nullptr, csv, [](const Outcome&, roadrun::Road&) {});
    }
    fs::remove_all(dir);

    const auto table = TableStarTimes();
    std::printf("star  world 1 measured  table  ratio | world 2 measured (from entering)  table\n");
    for (int s = 0; s < greedy::kStarsPerWorld; ++s) {
      const double t1 = o.starTimes[0][s];
      const double tab1 = table.size() > 0 && s < static_cast<int>(table[0].size()) ? table[0][s] : -1;
      const double ratio = t1 > 0 && tab1 > 0 ? t1 / tab1 : 0;
      const double t2 = o.starTimes[1][s] >= 0 && o.world2Enter >= 0 ? o.starTimes[1][s] - o.world2Enter : -1;
      const double tab2 = table.size() > 1 && s < static_cast<int>(table[1].size()) ? table[1][s] : -1;
      const bool ok = t1 >= 0 && ratio <= 1.5 && ratio >= 1 / 1.5;
      if (!ok) ++failures;
      std::printf("%d     %-16s  %-5s  %.2f%s | %-32s  %s\n", s + 1, Hm(t1).c_str(), Hm(tab1).c_str(), ratio,
                  ok ? "" : " FAIL", Hm(t2).c_str(), Hm(tab2).c_str());
    }
    std::printf("angry share per game hour (left angry / spawned):");
    for (size_t h = 0; h < o.hours; ++h) {
      const auto [spawned, angry, waits] = o.hourly[h];
      std::printf(" %zu: %lld/%lld %.0f%%", h + 1, static_cast<long long>(angry), static_cast<long long>(spawned),
                  spawned > 0 ? 100.0 * static_cast<double>(angry) / static_cast<double>(spawned) : 0.0);
    }
    std::printf("\n");
    for (size_t h = 0; h < o.hours; ++h) {
      std::printf("  hour %zu, seconds waited:", h + 1);
      const std::vector<std::string>& facilities = RoadWaits::Facilities();
      for (size_t f = 0; f < facilities.size(); ++f)
        if (o.hourly[h].waits[f] >= 1) std::printf(" %s %.0f", facilities[f].c_str(), o.hourly[h].waits[f]);
      std::printf("\n");
    }
    std::printf("tutorial of world 1 done after %.0f s, of world 2 after %.0f s from entering it\n", o.tutorialEnd[0],
                o.tutorialEnd[1] >= 0 && o.world2Enter >= 0 ? o.tutorialEnd[1] - o.world2Enter : -1);
    if (o.tutorialEnd[0] < 0) ++failures;
    std::printf("world 2 opens at %s, entered at %s\n", Hm(o.world2Open).c_str(), Hm(o.world2Enter).c_str());
    if (o.world2Open < 0) ++failures;
    int raised = 0, facilities = 0;
    std::printf("world 1 building levels:");
    for (int b = roadrun::kFirstBuilding; b <= roadrun::kLastBuilding; ++b) {
      std::printf(" %d:%d", b, o.levelsAtSwitch[b]);
      ++facilities;
      if (o.levelsAtSwitch[b] > 1) ++raised;
    }
    std::printf("\n%d of %d facilities above their first level\n", raised, facilities);
    if (raised < facilities) ++failures;
    const greedy::Tally& t = o.tally;
    std::printf("missions claimed %d (batches %d), coin planes %d, coin bags %d, purchases %d, level-ups %d, "
                "taps: new guest %d, customers %d, relics and notes %d, vault %d; declined %d, welcomes %d, blocked ticks %d, tour taps %d\n",
                t.missions, t.batches, t.coinPlanes, t.coinBags, t.bought, t.levelUps, t.guestTaps, t.customerTaps, t.propTaps,
                t.vaultTaps, t.declined, t.welcomes, t.blockedTicks, t.tourTaps);
    if (g_raiseManagers) std::printf("managers hired %d, manager levels raised %d\n", t.hires, t.managerLevels);
    std::printf("oldest customer %.0f s, worst uncounted %lld; longest income fall %d minutes\n", o.oldestCustomer,
                static_cast<long long>(o.uncounted), o.longestFall);
    if (o.oldestCustomer > 1800 || o.uncounted > 0) ++failures;
    if (o.longestFall > 5) ++failures;
    const double speed = o.wall > 0 ? o.simulated / o.wall : 0;
    std::printf("simulated %.0f s in %.0f s of wall time at %.0f frames a game second: %.0f simulated seconds per wall second\n",
                o.simulated, o.wall, 1.0 / g_frameDelta, speed);
    std::printf("timeline: %s\n", csvPath.c_str());
  }

  if (killed) {
    std::printf("the same player killed once an hour:\n");
    const std::string killedCsv = csvPath + ".killed.csv";
    {
      std::ofstream csv(killedCsv);
      Header(csv);
    }
    int lostLevels = 0;
    const std::optional<Outcome> k = KilledRun(hours, killedCsv, seed, &lostLevels);
    if (lostLevels > 0) {
      std::printf("FAIL: %d restarts came back with fewer levels than the kill left\n", lostLevels);
      ++failures;
    }
    if (!k) {
      std::printf("FAIL: the killed run did not play\n");
      ++failures;
    } else {
      std::printf("killed run: world 2 opens at %s (plain %s), stars of world 1:", Hm(k->world2Open).c_str(),
                  Hm(o.world2Open).c_str());
      for (int s = 0; s < greedy::kStarsPerWorld; ++s) std::printf(" %s", Hm(k->starTimes[0][s]).c_str());
      std::printf("\nlost time to world 2: %.0f s\n", k->world2Open >= 0 && o.world2Open >= 0 ? k->world2Open - o.world2Open : -1);
      if (k->world2Open < 0) ++failures;
    }
  }
  std::printf("%s\n", failures == 0 ? "all checks hold" : "some checks failed");
  return failures == 0 ? 0 : 1;
}
