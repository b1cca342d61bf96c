// The whole road at its largest: the frame logic of a busy late-game site, and simulated seconds
// per wall second of a late game and of a first hour, headless on the shipped data.
// Environment: STILLWATER_ROAD_WARMUP (simulated seconds before measuring, default 900).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "QuietBenchMain.h"
#include "engine/physics/PhysicsWorld.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"

namespace fs = std::filesystem;

namespace {
double Warmup() {
  const char* v = std::getenv("STILLWATER_ROAD_WARMUP");
  return v && *v ? std::atof(v) : 900.0;
}

// A fresh data directory with the save a case needs; removed with it.
struct Save {
  fs::path dir;
  explicit Save(int world, bool late) {
    std::string tmpl = (fs::temp_directory_path() / "stillwater-road-XXXXXX").string();
    dir = mkdtemp(tmpl.data());
    if (late) roadsave::LateGame(dir, world, STILLWATER_SOURCE_DATA_DIR);
    else roadsave::FirstHour(dir);
  }
  ~Save() { fs::remove_all(dir); }
};

// One frame of 1/60 s of the late-game site after the warm-up has filled it.
void BM_LateGameFrame(benchmark::State& state) {
  const int world = static_cast<int>(state.range(0));
  Save save(world, true);
  roadrun::Road road(save.dir, world, STILLWATER_SOURCE_DATA_DIR);
  if (!road.ok()) {
    state.SkipWithError(road.error().c_str());
    return;
  }
  road.Run(Warmup());
  int people = 0;
  auto& physics = engine::PhysicsWorld::Get();
  const double find0 = physics.findSeconds(), deliver0 = physics.deliverSeconds();
  for (auto _ : state) road.Frame();
  people = roadrun::Road::People();
  // The physics step's share of the frame: finding the contacts, and delivering their calls.
  const double frames = static_cast<double>(state.iterations());
  state.counters["find_us"] = (physics.findSeconds() - find0) * 1e6 / frames;
  state.counters["deliver_us"] = (physics.deliverSeconds() - deliver0) * 1e6 / frames;
  state.counters["people"] = people;
  state.counters["customers"] = roadrun::Road::Alive();
}
BENCHMARK(BM_LateGameFrame)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Iterations(3000);

// Simulated seconds per wall second over one simulated minute.
void SimSpeed(benchmark::State& state, bool late) {
  Save save(1, late);
  roadrun::Road road(save.dir, 1, STILLWATER_SOURCE_DATA_DIR);
  if (!road.ok()) {
    state.SkipWithError(road.error().c_str());
    return;
  }
  if (late) road.Run(Warmup());
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    road.Run(60);
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    simulated += 60;
  }
  state.counters["sim_seconds_per_wall_second"] = wall > 0 ? simulated / wall : 0;
  state.counters["people"] = roadrun::Road::People();
}
void BM_LateGameSimSpeed(benchmark::State& state) { SimSpeed(state, true); }
void BM_FirstHourSimSpeed(benchmark::State& state) { SimSpeed(state, false); }
BENCHMARK(BM_LateGameSimSpeed)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstHourSimSpeed)->Unit(benchmark::kMillisecond)->Iterations(5);
}  // namespace

int main(int argc, char** argv) { return RunQuietBenchmarks(argc, argv); }
