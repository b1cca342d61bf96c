// Simulated seconds per wall second of the demo scene, headless.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/headless/HeadlessDriver.h"
#include "stillwater/lib/DemoScene.h"

namespace {
// Engine and scene are built anew in each iteration, so the reported time includes that setup,
// while the counter uses only the seconds RunHeadless returns.
void BM_DemoSceneSixtySeconds(benchmark::State& state) {
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    engine::Engine e;
    stillwater::BuildDemoScene(e);
    engine::HeadlessOptions o;
    o.seconds = 60;
    auto r = engine::RunHeadless(e, o);
    simulated += r.seconds;
    wall += r.wallSeconds;
    engine::Report::Clear();
  }
  // A ratio of totals over all iterations; zero wall time gives 0.
  state.counters["sim_seconds_per_wall_second"] = wall > 0 ? simulated / wall : 0;
}
BENCHMARK(BM_DemoSceneSixtySeconds)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
