// Logic cost of one frame with the customer road busy: visitors walking their paths in lanes
// toward each other, yielding on contact by weight, with the facilities' static colliders
// around them (targets: 300 movers <= 0.2 ms a frame in Release, 3,000 at most 12 times that).
// The world grows in blocks of 300 movers and one facility tree each, so the work grows with N.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/SpeedManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "facilities/arrivals/Actor.h"

namespace {
using engine::Vector3;

constexpr int kBlock = 300;          // movers per block
constexpr int kLanes = 30;           // lanes per block, 10 movers each
constexpr float kLaneGap = 3.0f;     // units between lanes
constexpr float kLaneLength = 40.0f;
constexpr float kBlockGap = 120.0f;  // blocks stand apart, as the facilities of one world do
constexpr double kFrame = 1.0 / 50;  // one fixed step per frame

// The static colliders of one world's facility tree: footprints of the sites.
struct Site {
  Vector3 at, size;
};
const Site kSites[] = {
    {{-47, 0, 6}, {26, 1, 5}},  {{-28, 0, 6}, {14, 1, 12}}, {{-12, 0, 2}, {10, 4, 10}},
    {{-12, 0, 14}, {4, 2.5f, 4}}, {{4, 0, 2}, {10, 5, 12}},  {{20, 0, 2}, {10, 4, 10}},
    {{20, 0, -10}, {8, 3, 8}},  {{38, 0, 2}, {16, 1, 20}},  {{-6, 0, -28}, {8, 5, 8}},
    {{4, 0, -28}, {7, 3.5f, 8}}, {{13, 0, -28}, {7, 4.5f, 8}}, {{22, 0, -28}, {7, 3, 8}},
    {{31, 0, -28}, {7, 3.5f, 8}}, {{40, 0, -28}, {6, 1.5f, 6}}, {{-20, 0, 16}, {1, 3, 1}},
};

// Walks its lane end to end and back, for ever.
void Loop(Actor* a, const Vector3& end, const Vector3& other) {
  a->SetPath(std::vector<Vector3>{end, other}, false, false, true);
  a->action.push_back([ref = engine::Ref<Actor>(a), end, other] {
    if (Actor* x = ref.get()) Loop(x, end, other);
  });
}

void Populate(int movers) {
  int made = 0;
  for (int block = 0; made < movers; ++block) {
    const Vector3 origin(static_cast<float>(block) * kBlockGap, 0, 0);
    engine::GameObject* tree = engine::GameObject::Create("Site " + std::to_string(block));
    for (const Site& s : kSites) {
      engine::GameObject* go = engine::GameObject::Create("building", tree->transform());
      go->SetLayer(10);
      go->transform()->SetPosition(origin + s.at + Vector3(0, 0, 60));
      go->AddComponent<engine::BoxCollider>()->size = s.size;
    }
    for (int i = 0; i < kBlock && made < movers; ++i, ++made) {
      const int lane = i % kLanes, slot = i / kLanes;
      const float x = origin.x + static_cast<float>(lane) * kLaneGap;
      const Vector3 west(x, 0, 0), east(x, 0, kLaneLength);
      engine::GameObject* go = engine::GameObject::Create("Visitor_" + std::to_string(made));
      go->transform()->SetPosition(Vector3(x, 0, static_cast<float>(slot) * kLaneLength / 10));
      auto* box = go->AddComponent<engine::BoxCollider>();
      box->isTrigger = true;
      Actor* a = go->AddComponent<Actor>();
      a->meetWeight = static_cast<float>(made + 1);  // earlier arrivals go first
      a->walkSpeed = 2 + 0.1f * static_cast<float>(slot);
      // Half the lane walks one way, half the other, so they meet and give way.
      if (slot % 2 == 0)
        Loop(a, east, west);
      else
        Loop(a, west, east);
    }
  }
}

void BM_MoversFrame(benchmark::State& state) {
  engine::Engine e;
  SpeedManager::ActorSpeed = 1;
  Populate(static_cast<int>(state.range(0)));
  // A minute of play: past start-up, the lanes in their steady rhythm of meeting and yielding.
  for (int i = 0; i < 3000; ++i) e.Frame(kFrame);
  for (auto _ : state) e.Frame(kFrame);
  auto& world = engine::PhysicsWorld::Get();
  state.counters["colliders"] = static_cast<double>(world.colliderCount());
  state.counters["contacts"] = static_cast<double>(world.contactCount());
}
BENCHMARK(BM_MoversFrame)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
