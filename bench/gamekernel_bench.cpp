// The event bus against a plain vector of std::function doing the same work: 10 listeners on a
// key, each reading the event's int parameter. Items are events; read ns per event off the
// "per item" column (or divide the time by the batch size).
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "engine/core/GameObject.h"

namespace {

constexpr int kListeners = 10;
constexpr int kBatch = 64;  // events per frame step
constexpr uint32_t kKey = GameEventKey::UpdateMission;

struct SumListener final : IEventListener {
  int64_t* sum = nullptr;
  bool HandleEvent(uint32_t, const ParamList* params) override {
    *sum += std::any_cast<int>((*params)[0]);
    return true;
  }
  int GetListenerPriority(uint32_t) override { return 0; }
};

struct Bus {
  engine::Engine engine;
  LogicNodeMgr* root = LogicNodeMgr::Instance();
  std::vector<SumListener> listeners = std::vector<SumListener>(kListeners);
  int64_t sum = 0;
  Bus() {
    for (auto& l : listeners) {
      l.sum = &sum;
      root->AttachListener(kKey, &l);
    }
  }
};

using Plain = std::vector<std::function<bool(uint32_t, const ParamList*)>>;

Plain MakePlain(int64_t& sum) {
  Plain plain;
  for (int i = 0; i < kListeners; ++i)
    plain.emplace_back([&sum](uint32_t, const ParamList* params) {
      sum += std::any_cast<int>((*params)[0]);
      return true;
    });
  return plain;
}

void Call(const Plain& plain, uint32_t key, const ParamList* params) {
  for (const auto& fn : plain) fn(key, params);
}

void BM_Bus_SendEventThenDelivery(benchmark::State& state) {
  Bus bus;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) bus.root->SendEvent(kKey, {i});
    bus.root->OnLogicFrameRoot();  // delivers the previous batch, then swaps in this one
  }
  benchmark::DoNotOptimize(bus.sum);
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_Plain_QueueThenDispatch(benchmark::State& state) {
  int64_t sum = 0;
  Plain plain = MakePlain(sum);
  std::vector<std::pair<uint32_t, ParamList>> now, next;
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) next.emplace_back(kKey, ParamList{i});
    for (auto& [key, params] : now) Call(plain, key, &params);
    now.clear();
    std::swap(now, next);
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_Bus_SendEventNow(benchmark::State& state) {
  Bus bus;
  for (auto _ : state)
    for (int i = 0; i < kBatch; ++i) bus.root->SendEventNow(kKey, {i});
  benchmark::DoNotOptimize(bus.sum);
  state.SetItemsProcessed(state.iterations() * kBatch);
}

void BM_Plain_DispatchNow(benchmark::State& state) {
  int64_t sum = 0;
  Plain plain = MakePlain(sum);
  for (auto _ : state) {
    for (int i = 0; i < kBatch; ++i) {
      ParamList params{i};
      Call(plain, kKey, &params);
    }
  }
  benchmark::DoNotOptimize(sum);
  state.SetItemsProcessed(state.iterations() * kBatch);
}

}  // namespace

BENCHMARK(BM_Bus_SendEventThenDelivery);
BENCHMARK(BM_Plain_QueueThenDispatch);
BENCHMARK(BM_Bus_SendEventNow);
BENCHMARK(BM_Plain_DispatchNow);
BENCHMARK_MAIN();
