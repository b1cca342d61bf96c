// A simulated day of the late first world, run by hand (too long for CI): every game hour it
// prints the people on site, the customers still counted in, the road's counters and the
// resident memory, and at the end its verdict: people on site bounded, memory flat between the
// first hour and the last, every spawned customer departed, left angry or still on site.
//   road_day [hours=24] [world=1] [seed=7]
// Exit status 0 when every check holds.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Log.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"

namespace fs = std::filesystem;

namespace {

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int hours = argc > 1 ? std::max(2, std::atoi(argv[1])) : 24;
  const int world = argc > 2 ? std::atoi(argv[2]) : 1;
  const uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 7;
  std::string tmpl = (fs::temp_directory_path() / "stillwater-day-XXXXXX").string();
  const fs::path dir = mkdtemp(tmpl.data());
  if (!roadsave::LateGame(dir, world, STILLWATER_SOURCE_DATA_DIR)) {
    std::printf("the late save of world %d could not be written\n", world);
    return 2;
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Warn);

  int failures = 0;
  {
    roadrun::Road road(dir, world, STILLWATER_SOURCE_DATA_DIR, seed);
    if (!road.ok()) {
      std::printf("the world did not start: %s\n", road.error().c_str());
      return 2;
    }
    std::printf("hour,people,alive,spawned,departed,left_angry,cremated,fees,money,rss_kb\n");
    long firstKb = 0, lastKb = 0;
    int mostPeople = 0, mostAlive = 0, unbalanced = 0;
    for (int hour = 1; hour <= hours; ++hour) {
      road.Run(3600);
      const int people = roadrun::Road::People(), alive = roadrun::Road::Alive();
      const int64_t spawned = roadrun::Road::Count("spawned"), departed = roadrun::Road::Count("departed"),
                    angry = roadrun::Road::Count("left_angry");
      const long kb = ResidentKb();
      if (hour == 1) firstKb = kb;
      lastKb = kb;
      mostPeople = std::max(mostPeople, people);
      mostAlive = std::max(mostAlive, alive);
      // Counted in and not yet out: each still a family in the scene.
      const int64_t open = spawned - departed - angry;
      if (open < 0 || open > alive) ++unbalanced;
      std::printf("%d,%d,%d,%lld,%lld,%lld,%lld,%lld,%d,%ld\n", hour, people, alive, static_cast<long long>(spawned),
                  static_cast<long long>(departed), static_cast<long long>(angry),
                  static_cast<long long>(roadrun::Road::Count("cremated")),
                  static_cast<long long>(roadrun::Road::Count("fees")), road.Money(), kb);
      std::fflush(stdout);
    }
    std::printf("most people %d, most customers %d, rss first hour %ld kB, last hour %ld kB\n", mostPeople, mostAlive,
                firstKb, lastKb);
    if (unbalanced) {
      std::printf("FAIL: %d hours where spawned != departed + left angry + on site\n", unbalanced);
      ++failures;
    }
    if (mostPeople > 1500) {
      std::printf("FAIL: people pile up on the site\n");
      ++failures;
    }
    if (lastKb > firstKb + firstKb / 10 + 2048) {
      std::printf("FAIL: memory grew between the first hour and the last\n");
      ++failures;
    }
  }
  fs::remove_all(dir);
  std::printf(failures ? "road_day: %d checks failed\n" : "road_day: every check holds\n", failures);
  return failures ? 1 : 0;
}
