// A scripted buyer on the first hour of world 1: every few seconds it buys the cheapest unit the
// money covers, through the upgrade panel's own events, and writes a timeline of money, income
// per minute, people on site and each facility's levels; at the end it prints its verdict.
//   road_buyer [minutes=120] [timeline.csv] [every=5 seconds] [seed]
// Exit status 0 when every check holds.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  const int minutes = argc > 1 ? std::atoi(argv[1]) : 120;
  const std::string csv = argc > 2 ? argv[2] : "road_timeline.csv";
  const double every = argc > 3 ? std::atof(argv[3]) : 5.0;
  const uint64_t seed = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 7;
  std::string tmpl = (fs::temp_directory_path() / "stillwater-buyer-XXXXXX").string();
  const fs::path dir = mkdtemp(tmpl.data());
  roadsave::FirstHour(dir);
  engine::Log::SetConsoleLevel(engine::LogLevel::Warn);

  int failures = 0;
  {
    roadrun::Road road(dir, 1, STILLWATER_SOURCE_DATA_DIR, seed);
    if (!road.ok()) {
      std::printf("the world did not start: %s\n", road.error().c_str());
      return 2;
    }
    const std::vector<int> buildings = road.Buildings();
    std::map<int, int> firstLevels;
    for (int b : buildings) firstLevels[b] = road.UnitLevels(b);
    std::ofstream out(csv);
    out << "minute,coins,money,income_per_minute,alive,people,spawned,departed,left_angry,bought";
    for (int b : buildings) out << ",units_" << b << ",level_" << b;
    out << "\n";

    std::vector<double> income;  // per minute
    int64_t lastEarned = road.Earned();
    int bought = 0, levelUps = 0, maxAlive = 0, worstGap = 0;
    for (int minute = 1; minute <= minutes; ++minute) {
      for (double t = 0; t < 60.0; t += every) {
        road.Run(every);
        if (road.Buy(road.Cheapest())) ++bought;
        if (road.LevelUpAny()) ++levelUps;
      }
      const int64_t earned = road.Earned();
      income.push_back(static_cast<double>(earned - lastEarned));
      lastEarned = earned;
      const int alive = roadrun::Road::Alive();
      maxAlive = std::max(maxAlive, alive);
      const int64_t spawned = roadrun::Road::Count("spawned"), departed = roadrun::Road::Count("departed"),
                    angry = roadrun::Road::Count("left_angry");
      // Every counted customer is either still on site or counted out.
      const int64_t open = spawned - departed - angry;
      worstGap = std::max(worstGap, static_cast<int>(open - alive));
      out << minute << ',' << road.Coins() << ',' << road.Money() << ',' << income.back() << ',' << alive << ',' << roadrun::Road::People()
          << ',' << spawned << ',' << departed << ',' << angry << ',' << bought;
      for (int b : buildings) out << ',' << road.UnitLevels(b) << ',' << roadrun::Road::BuildingLevel(b);
      out << "\n";
      out.flush();
    }

    // Income rises: a five-minute mean never stays below its best so far for more than five
    // minutes running (more than 10% below counts as a fall).
    int fallRun = 0, longestFall = 0;
    double best = 0;
    for (size_t i = 4; i < income.size(); ++i) {
      double mean = 0;
      for (size_t k = i - 4; k <= i; ++k) mean += income[k] / 5.0;
      if (mean < 0.9 * best) longestFall = std::max(longestFall, ++fallRun);
      else fallRun = 0;
      best = std::max(best, mean);
    }
    const double firstTen = income.size() >= 10 ? (income[0] + income[1] + income[2] + income[3] + income[4]) / 5 : 0;
    const double lastFive = income.size() >= 5
                                ? (income[income.size() - 1] + income[income.size() - 2] + income[income.size() - 3] +
                                   income[income.size() - 4] + income[income.size() - 5]) / 5
                                : 0;
    std::printf("income per minute: first five minutes %.0f, last five %.0f, longest fall %d minutes\n", firstTen,
                lastFive, longestFall);
    if (longestFall > 5 || lastFive <= firstTen) ++failures;
    int raised = 0;
    for (int b : buildings) {
      const int now = road.UnitLevels(b);
      std::printf("building %d: unit levels %d -> %d, building level %d\n", b, firstLevels[b], now,
                  roadrun::Road::BuildingLevel(b));
      if (now > firstLevels[b]) ++raised;
    }
    std::printf("%d of %d buildings raised, %d purchases, %d building level-ups, %d coins\n", raised,
                static_cast<int>(buildings.size()), bought, levelUps, road.Coins());
    std::printf("customers: spawned %lld, departed %lld, left angry %lld, alive %d (most %d), worst uncounted %d\n",
                static_cast<long long>(roadrun::Road::Count("spawned")),
                static_cast<long long>(roadrun::Road::Count("departed")),
                static_cast<long long>(roadrun::Road::Count("left_angry")), roadrun::Road::Alive(), maxAlive,
                worstGap);
    if (worstGap > 0) ++failures;
    std::printf("timeline: %s\n", csv.c_str());
  }
  fs::remove_all(dir);
  std::printf("%s\n", failures == 0 ? "all checks hold" : "some checks failed");
  return failures == 0 ? 0 : 1;
}
