// One frame of 10,000 behaviours with an empty Update against a plain loop of virtual calls.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"

namespace {
constexpr int kCount = 10000;

struct Empty : engine::Behaviour {
  void Update() override { benchmark::ClobberMemory(); }
};

struct PlainBase {
  virtual ~PlainBase() = default;
  virtual void Update() = 0;
};
struct Plain : PlainBase {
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

void BM_PlainVirtualLoop10k(benchmark::State& state) {
  std::vector<std::unique_ptr<PlainBase>> objs;
  for (int i = 0; i < kCount; ++i) objs.push_back(std::make_unique<Plain>());
  for (auto _ : state)
    for (auto& o : objs) o->Update();
  state.counters["ns_per_behaviour"] = benchmark::Counter(
      static_cast<double>(kCount), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualLoop10k)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
