/*
 * Runs one particle emitter: EffectsSystem calls Step once a frame while the component is enabled,
 * and Step scales the time and hands it to Advance. Advance moves and ages the live particles,
 * drops the expired ones, then walks the emission cycle and calls Emit for bursts and the steady
 * rate. The play controls mostly just change the state that Advance reads, while Simulate drives
 * Advance directly and leaves the system paused.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/effects/EffectsSystem.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr int kMaxStepsPerSimulate = 100000;
}  // namespace

void ParticleSystem::OnEnable() {
  EffectsSystem::Get().Add(this);
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  // Find, unlike Get, may give null, in which case there is no list to leave. Remove only empties
  // the entry, so a system may be disabled while the list is being stepped.
  if (auto* s = EffectsSystem::Find()) s->Remove(this);
  particles_.clear();
  state_ = State::Stopped;
}

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
  if (!withChildren) {
    fn(this);
    return;
  }
  for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) fn(p);
}

// Live particles are kept, so a replay after a plain Stop emits among the old ones; Simulate
// clears them first.
void ParticleSystem::Restart() {
  rng_.Seed(autoRandomSeed ? Random::Global().NextU64() : randomSeed);
  state_ = State::Playing;
  time_ = 0;
  emitCarry_ = 0;
  cycleStart_ = true;
  cycleDone_ = false;
}

// A paused system carries on with its cycle time and emission carry intact, a stopped one
// restarts, and a playing one is left alone.
void ParticleSystem::Play(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem* p) {
    if (p->state_ == State::Paused) {
      p->state_ = p->resumeTo_;
    } else if (p->state_ != State::Playing) {
      p->Restart();
    }
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem* p) {
    if (p->state_ != State::Playing) return;
    p->resumeTo_ = State::Playing;
    p->state_ = State::Paused;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  ForSelfAndChildren(withChildren, [behavior](ParticleSystem* p) {
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p->particles_.clear();
    p->state_ = State::Stopped;
    p->time_ = 0;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForSelfAndChildren(withChildren, [](ParticleSystem* p) { p->particles_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
  const float fixed = Engine::Get().time().fixedDeltaTime > 0 ? static_cast<float>(Engine::Get().time().fixedDeltaTime)
                                                              : 0.02f;
  ForSelfAndChildren(withChildren, [&](ParticleSystem* p) {
    if (restart || p->state_ == State::Stopped) {
      p->particles_.clear();
      p->Restart();
    } else if (p->state_ == State::Paused) {
      // Advance emits only in the Playing state, so the pause has to be lifted for the run.
      p->state_ = p->resumeTo_;
    }
    float left = std::max(0.0f, t) * p->simulationSpeed;
    if (fixedTimeStep) {
      // With a 0.02 step, 0.05 seconds run as 0.02, 0.02 and 0.01. The threshold ignores a
      // rounding remainder.
      for (int i = 0; left > 1e-7f && i < kMaxStepsPerSimulate; ++i) {
        float dt = std::min(fixed, left);
        p->Advance(dt);
        left -= dt;
      }
    } else if (left > 0) {
      p->Advance(left);
    }
    // A run that reached its end must not store Stopped here, or a later Play would "resume" into
    // a stopped state.
    p->resumeTo_ = p->state_ == State::Stopped ? State::Playing : p->state_;
    p->state_ = State::Paused;
  });
}

void ParticleSystem::Emit(int count) {
  const Transform* t = transform();
  const bool world = simulationSpace == ParticleSystemSimulationSpace::World;
  const Quaternion rot = t->rotation();
  const Vector3 origin = world ? t->position() : Vector3(0, 0, 0);
  const float spread = std::clamp(coneAngle, 0.0f, 180.0f) * Mathf::Deg2Rad;
  // At the cap new particles are dropped; none of the old are replaced.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    // A direction inside the cone around +Z, uniform over the cap.
    const float cosA = 1.0f - rng_.Value() * (1.0f - std::cos(spread));
    // Rounding can push the difference slightly below zero, which would make the root NaN.
    const float sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
    const float phi = rng_.Value() * 2.0f * Mathf::PI;
    Vector3 dir(sinA * std::cos(phi), sinA * std::sin(phi), cosA);
    if (world) dir = rot * dir;
    Particle p;
    p.position = origin;
    p.velocity = dir * startSpeed;
    p.color = startColor;
    p.size = startSize;
    p.lifetime = std::max(0.0f, startLifetime);
    particles_.push_back(p);
  }
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
  return simulationSpace == ParticleSystemSimulationSpace::World ? p.position : transform()->TransformPoint(p.position);
}

void ParticleSystem::Step(float dt) {
  // Pausing freezes live particles too, while a stopped system still passes through so that its
  // particles age out.
  if (state_ == State::Paused) return;
  Advance(dt * simulationSpeed);
}

void ParticleSystem::Advance(float dt) {
  // Written as a negation so that a NaN step is rejected as well.
  if (!(dt > 0)) return;
  Vector3 gravity(0, -kGravity * gravityModifier, 0);
  // Gravity points down in the world, so a rotated local-space emitter needs it in its own axes.
  if (simulationSpace == ParticleSystemSimulationSpace::Local) gravity = transform()->InverseTransformDirection(gravity);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before emission, which frees room under maxParticles; those emitted below
  // start at age 0 and first move in the next step.
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());

  if (state_ == State::Playing && !cycleDone_) {
    float from = time_;
    float left = dt;
    // The floor keeps a zero duration from giving empty spans that never use up the step.
    const float cycle = std::max(duration, 1e-3f);
    // Walk through cycle ends so that bursts fire once per cycle however long the step. A burst
    // at time t is due in the step that reaches t; the first cycle's bursts at 0 in its first step.
    for (int guard = 0; left > 0 && guard < 1000; ++guard) {
      // With a 5 second looping cycle at 4.9, a 0.3 step splits into 0.1 up to the end and 0.2 in
      // the next cycle, leaving time_ at 0.2.
      const float span = std::min(left, cycle - from);
      const float to = from + span;
      if (emissionEnabled) {
        for (const ParticleBurst& b : bursts)
          if ((b.time > from || (cycleStart_ && b.time >= from)) && b.time <= to) Emit(b.count);
        emitCarry_ += rateOverTime * span;
        // Float frame times add up a hair short of whole particles: don't lose one to that.
        const int n = static_cast<int>(std::floor(emitCarry_ + 1e-4f));
        // The carry may dip just below zero after the rounding above, so the borrowed fraction is
        // paid back and the long-run rate holds.
        emitCarry_ -= static_cast<float>(n);
        if (n > 0) Emit(n);
      }
      cycleStart_ = false;
      left -= span;
      from = to;
      if (from >= cycle - 1e-6f) {
        if (!looping) {
          cycleDone_ = true;
          break;
        }
        // Bursts at 0 fire here on the wrap, since the test above wants a time strictly after
        // `from` once cycleStart_ is cleared.
        from = 0;
        if (emissionEnabled)
          for (const ParticleBurst& b : bursts)
            if (b.time <= 0) Emit(b.count);
      }
    }
    time_ = from;
  }
  // A finished one-shot system counts as playing until its last particle dies.
  if (cycleDone_ && particles_.empty() && state_ == State::Playing) state_ = State::Stopped;
}

}  // namespace engine
