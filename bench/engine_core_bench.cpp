// One frame of 10,000 behaviours with an empty Update against a bare loop of virtual calls
// over the same objects. Target: the frame costs at most 3x the bare loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace {
constexpr int kCount = 10000;

struct Empty : engine::Behaviour {
  void Update() override { benchmark::ClobberMemory(); }
};


void BM_EngineFrame10kBehaviours(benchmark::State& state) {
  engine::Engine e;
  for (int i = 0; i < kCount; ++i) engine::GameObject::Create("B")->AddComponent<Empty>();
  e.time().fixedDeltaTime = 0;  // measure Update dispatch, not fixed steps
  e.Frame(0.0);
  for (auto _ : state) e.Frame(0.0);
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      static_cast<double>(kCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EngineFrame10kBehaviours)->Unit(benchmark::kMicrosecond);

// The same behaviour objects, called through the base class in a bare loop.
void BM_PlainVirtualLoop10k(benchmark::State& state) {
  engine::Engine e;
  std::vector<engine::Behaviour*> objs;
  for (int i = 0; i < kCount; ++i) objs.push_back(engine::GameObject::Create("B")->AddComponent<Empty>());
  benchmark::DoNotOptimize(objs.data());
  for (auto _ : state)
    for (engine::Behaviour* o : objs) {
      benchmark::DoNotOptimize(o);
      o->Update();
    }
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      static_cast<double>(kCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop10k)->Unit(benchmark::kMicrosecond);
}  // namespace

// Prints the frame-to-bare-loop ratio after the usual table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration) continue;
      if (r.benchmark_name().find("EngineFrame") != std::string::npos) frame = r.GetAdjustedCPUTime();
      if (r.benchmark_name().find("PlainVirtual") != std::string::npos) plain = r.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double frame = 0, plain = 0;
};

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  if (reporter.plain > 0)
    std::printf("frame / bare virtual loop = %.2fx (target <= 3x)\n", reporter.frame / reporter.plain);
  benchmark::Shutdown();
  return 0;
}
