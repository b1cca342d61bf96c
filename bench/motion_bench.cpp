// Frame cost of the motion systems at the load a busy funeral home makes: 1,000 running tweens
// and 300 people and cars moving about with trigger boxes (target: both together <= 0.5 ms).
// Each frame is 0.02 s, so every frame runs one fixed step with its contacts.
// BM_Animators150: the late site's people, each with the game's own person controller, setting
// their walk flags every frame as movers do and changing one about every four seconds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Random.h"

namespace {
using namespace engine;

constexpr int kTweens = 1000;
constexpr int kMovers = 300;
constexpr double kFrame = 0.02;

// Walks back and forth along a lane, as visitors and cars do, and counts its contacts.
struct Walker : Behaviour {
  Vector3 from, to;
  float phase = 0;
  float speed = 0.3f;
  int contacts = 0;
  void FixedUpdate() override {
    phase += speed * Time::fixedDeltaTime();
    float s = 0.5f - 0.5f * std::cos(phase);
    transform()->SetPosition(from + (to - from) * s);
  }
  void OnTriggerEnter(Collider*) override { ++contacts; }
  void OnTriggerStay(Collider*) override { ++contacts; }
};

void AddTweens(int count) {
  for (int i = 0; i < count; ++i) {
    Transform* t = GameObject::Create("Label " + std::to_string(i))->transform();
    TweenPtr tw;
    switch (i % 4) {
      case 0: tw = Tweens::Move(t, {1, 2, 3}, 1.5f); break;
      case 1: tw = Tweens::Scale(t, 1.4f, 0.7f); break;
      case 2: tw = Tweens::LocalRotate(t, Vector3(0, 0, 30), 0.4f); break;
      default: tw = Tweens::LocalMoveY(t, 3, 1.1f); break;
    }
    tw->SetLoops(-1, LoopType::Yoyo).SetEase(i % 3 == 0 ? Ease::OutElastic : Ease::InOutQuad);
  }
}

void AddMovers(int count) {
  Random rng(7);
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("Mover " + std::to_string(i));
    go->SetLayer(9);
    auto* box = go->AddComponent<BoxCollider>();
    bool car = i % 10 == 0;
    box->size = car ? Vector3(2, 1, 4.5f) : Vector3(0.8f, 0.8f, 0.8f);
    box->isTrigger = true;
    auto* w = go->AddComponent<Walker>();
    w->from = {rng.Range(-40.0f, 40.0f), 0, rng.Range(-40.0f, 40.0f)};
    w->to = w->from + Vector3(rng.Range(-15.0f, 15.0f), 0, rng.Range(-15.0f, 15.0f));
    w->phase = rng.Range(0.0f, 6.28f);
    w->speed = rng.Range(0.2f, 0.6f);
    go->transform()->SetPosition(w->from);
  }
}

// Sets its animator's flags every frame, as the game's movers do.
struct Person : Behaviour {
  Animator* animator = nullptr;
  int frame = 0;
  int period = 200;
  void Update() override {
    static const int walk = Animator::ParamId("Walk"), sit = Animator::ParamId("Sit");
    const bool walking = (++frame / period) % 2 == 0;
    animator->SetSpeed(1.0f);
    animator->SetBool(walk, walking);
    animator->SetBool(sit, false);
  }
};

void BM_Animators150(benchmark::State& state) {
  EngineConfig cfg;
  cfg.resourceRoot = STILLWATER_SOURCE_DATA_DIR;
  Engine e(cfg);
  for (int i = 0; i < 150; ++i) {
    GameObject* go = GameObject::Create("Person " + std::to_string(i));
    auto* a = go->AddComponent<Animator>();
    a->SetController("Character");
    auto* p = go->AddComponent<Person>();
    p->animator = a;
    p->frame = i * 37;
    p->period = 150 + i % 50;
  }
  for (int i = 0; i < 10; ++i) e.Frame(1.0 / 60);
  for (auto _ : state) e.Frame(1.0 / 60);
}

void Run(benchmark::State& state, int tweens, int movers) {
  Engine e;
  AddTweens(tweens);
  AddMovers(movers);
  for (int i = 0; i < 10; ++i) e.Frame(kFrame);
  for (auto _ : state) e.Frame(kFrame);
  state.counters["contacts"] = static_cast<double>(PhysicsWorld::Get().contactCount());
}

void BM_Tweens1000(benchmark::State& state) { Run(state, kTweens, 0); }
void BM_Movers300WithTriggers(benchmark::State& state) { Run(state, 0, kMovers); }
void BM_Tweens1000AndMovers300(benchmark::State& state) { Run(state, kTweens, kMovers); }
// What the engine's frame costs by itself with as many objects, for comparison.
void BM_EmptyFrameSameObjects(benchmark::State& state) {
  Engine e;
  for (int i = 0; i < kTweens + kMovers; ++i) GameObject::Create("Idle");
  e.Frame(kFrame);
  for (auto _ : state) e.Frame(kFrame);
}
BENCHMARK(BM_Animators150)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tweens1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Movers300WithTriggers)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tweens1000AndMovers300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmptyFrameSameObjects)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
