#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "motion/ShakenTree.h"

using namespace engine;

namespace {
ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr) {
  auto* p = GameObject::Create(name, parent)->AddComponent<ParticleSystem>();
  p->rateOverTime = 0;
  p->startLifetime = 1;
  return p;
}
}  // namespace

TEST(Particles, BurstsEmissionLifetimeAndStop) {
  Engine e;
  ParticleSystem* p = MakeSystem("Stars");
  p->duration = 1;
  p->bursts = {{0.0f, 12}, {0.5f, 3}};
  p->rateOverTime = 8;
  p->maxParticles = 1000;
  EXPECT_TRUE(p->isPlaying());  // plays on awake
  // 1/8 s frames: one particle a frame from the rate; each lives 8 frames.
  const double dt = 0.125;
  struct Row {
    int frame;
    int alive;
  };
  const Row rows[] = {
      {1, 12 + 1},            // the burst at 0 and the first from the rate
      {4, 12 + 4 + 3},        // the burst at 0.5 s
      {8, 12 + 8 + 3 + 12},   // the cycle ends at 1 s: its burst at 0 comes round again
      {9, 8 + 3 + 12},        // the first burst and the first rate particle have died
  };
  int frame = 0;
  for (const Row& r : rows) {
    for (; frame < r.frame; ++frame) e.Frame(dt);
    EXPECT_EQ(p->particleCount(), r.alive) << "frame " << r.frame;
  }
  // Ballistic points along the emitter's forward.
  for (const Particle& q : p->particles()) EXPECT_GE(q.velocity.z, 0.0f);

  p->emissionEnabled = false;
  for (int i = 0; i < 8; ++i) e.Frame(dt);
  EXPECT_EQ(p->particleCount(), 0);
  EXPECT_TRUE(p->isPlaying());

  p->emissionEnabled = true;
  p->Emit(5);
  p->Stop(true, ParticleSystemStopBehavior::StopEmitting);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_FALSE(p->isStopped());  // its particles live on
  e.Frame(0.5);
  EXPECT_EQ(p->particleCount(), 5);
  for (int i = 0; i < 4; ++i) e.Frame(0.2);
  EXPECT_TRUE(p->isStopped());
}

TEST(Particles, MaxParticlesAndChildrenStopClearSimulate) {
  Engine e;
  ParticleSystem* root = MakeSystem("Flash");
  ParticleSystem* child = MakeSystem("Sparks", root->transform());
  root->maxParticles = 4;
  root->Emit(10);
  EXPECT_EQ(root->particleCount(), 4);
  child->Emit(3);
  root->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(root->particleCount(), 0);
  EXPECT_EQ(child->particleCount(), 0);
  EXPECT_TRUE(child->isStopped());

  // Simulate drives a system by hand (UI effects at time scale 0): it ends paused.
  child->bursts = {{0.0f, 2}};
  child->rateOverTime = 10;
  root->Simulate(0.5f, true, true, true);
  EXPECT_TRUE(child->isPaused());
  EXPECT_EQ(child->particleCount(), 2 + 5);
  EXPECT_NEAR(child->time(), 0.5f, 1e-4f);
  e.Frame(0.5);  // paused systems stand still
  EXPECT_EQ(child->particleCount(), 7);
  child->Simulate(0.1f, false, false, true);  // no restart: goes on
  EXPECT_NEAR(child->time(), 0.6f, 1e-4f);
  EXPECT_EQ(child->particleCount(), 8);
  root->Clear(false);
  EXPECT_EQ(child->particleCount(), 8);
  child->Play(false);
  EXPECT_TRUE(child->isPlaying());
}

TEST(Particles, SeedsSpaceAndTimeModes) {
  Engine e;
  ParticleSystem* a = MakeSystem("A");
  ParticleSystem* b = MakeSystem("B");
  for (ParticleSystem* p : {a, b}) {
    p->autoRandomSeed = false;
    p->randomSeed = 77;
    p->Stop();
    p->Play();
    p->Emit(3);
  }
  ASSERT_EQ(a->particleCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
  b->autoRandomSeed = true;
  b->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  b->Play();
  b->Emit(3);
  EXPECT_NE(a->particles()[0].velocity, b->particles()[0].velocity);

  // World-space particles stay where they were emitted when the emitter moves; local ones follow.
  ParticleSystem* world = MakeSystem("World");
  world->simulationSpace = ParticleSystemSimulationSpace::World;
  world->startSpeed = 0;
  ParticleSystem* local = MakeSystem("Local");
  local->startSpeed = 0;
  world->Emit(1);
  local->Emit(1);
  world->transform()->SetPosition({5, 0, 0});
  local->transform()->SetPosition({5, 0, 0});
  EXPECT_FLOAT_EQ(world->WorldPosition(world->particles()[0]).x, 0.0f);
  EXPECT_FLOAT_EQ(local->WorldPosition(local->particles()[0]).x, 5.0f);

  // Unscaled systems go on at time scale 0; simulation speed scales time.
  world->useUnscaledTime = true;
  world->simulationSpeed = 2;
  Time::SetTimeScale(0);
  e.Frame(0.1);
  EXPECT_NEAR(world->time(), 0.2f, 1e-5f);
  EXPECT_NEAR(local->time(), 0.0f, 1e-5f);
}

// The effects loop trusts its list: a listed system is taken to be enabled on an active object.
// Under random activation, enabling, parenting, destroying and adding, each system must step in
// exactly the frames a plain walk finds it active and enabled (its time restarts when it is
// enabled again).
TEST(Particles, ListedSystemsStepExactlyWhenActiveAndEnabled) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    Engine e;
    struct Tracked {
      Ref<ParticleSystem> p;
      int steps = 0;
      bool was = true;
    };
    std::vector<Tracked> tracked;
    ShakenTree<ParticleSystem> tree(seed, [&](ParticleSystem* p) {
      p->rateOverTime = 0;
      p->duration = 1e6f;  // the time never wraps
      tracked.push_back({p, 0, p->isActiveAndEnabled()});
    });
    for (int frame = 0; frame < 80; ++frame) {
      for (size_t k = tree.Pick(4); k > 0; --k) {
        tree.Shake();
        for (Tracked& t : tracked) {
          const bool now = t.p && t.p->isActiveAndEnabled();
          if (now && !t.was) t.steps = 0;  // enabled again: it plays from the start
          t.was = now;
        }
      }
      for (Tracked& t : tracked)
        if (t.p->isActiveAndEnabled()) ++t.steps;
      e.Frame(0.1);
      std::erase_if(tracked, [](const Tracked& t) { return !t.p; });
      if (!tree.Prune()) break;
      for (const Tracked& t : tracked)
        ASSERT_NEAR(t.p->time(), 0.1f * static_cast<float>(t.steps), 1e-3f)
            << "seed " << seed << ", frame " << frame << ", " << t.p->gameObject()->name();
    }
  }
}

TEST(Trails, KeepRecentPointsWithTheirAges) {
  Engine e;
  GameObject* go = GameObject::Create("Hurried visitor");
  auto* trail = go->AddComponent<TrailRenderer>();
  trail->time = 0.3f;
  trail->minVertexDistance = 0.5f;
  for (int i = 0; i < 10; ++i) {
    go->transform()->SetPosition({static_cast<float>(i), 0, 0});
    e.Frame(0.1);
  }
  // Points older than 0.3 s are gone: ages 0, 0.1, 0.2, 0.3.
  ASSERT_EQ(trail->positionCount(), 4);
  EXPECT_FLOAT_EQ(trail->points().back().position.x, 9.0f);
  EXPECT_FLOAT_EQ(trail->points().front().position.x, 6.0f);
  EXPECT_NEAR(trail->points().front().age, 0.3f, 1e-5f);
  e.Frame(0.1);  // standing still adds nothing
  EXPECT_EQ(trail->positionCount(), 3);
  trail->emitting = false;
  go->transform()->SetPosition({20, 0, 0});
  e.Frame(0.1);
  EXPECT_EQ(trail->positionCount(), 2);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  trail->maxPoints = 3;
  trail->time = 10;
  for (int i = 0; i < 6; ++i) {
    go->transform()->SetPosition({0, static_cast<float>(i), 0});
    e.Frame(0.1);
  }
  EXPECT_EQ(trail->positionCount(), 3);
}
