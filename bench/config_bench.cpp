// Loading and indexing one world's configuration from the shipped tables (target: <= 20 ms).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "config/G.h"
#include "engine/core/Engine.h"
#include "upgrades/UnlockManager.h"

namespace {

// The resource root of the source tree, found from this file's place in it.
std::filesystem::path DataDir() { return std::filesystem::path(__FILE__).parent_path().parent_path() / "data"; }

void BM_LoadWorldConfiguration(benchmark::State& state) {
  engine::Engine e;
  e.SetResourceRoot(DataDir());
  const int world = static_cast<int>(state.range(0));
  for (auto _ : state) {
    G::dc.gd.reset();  // force a full read: the same world is never read twice
    UnlockManager::isInit = false;
    if (!G::dc.Load(world)) state.SkipWithError("configuration did not load");
    benchmark::DoNotOptimize(G::dc.gd.get());
  }
  state.counters["unit_rows"] = static_cast<double>(G::dc.gd ? G::dc.gd->unitData.size() : 0);
}
BENCHMARK(BM_LoadWorldConfiguration)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
