#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/platform/Random.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmitting, StopEmittingAndClear };

// One live particle: a ballistic point. Position and velocity are in the simulation space.
struct Particle {
  Vector3 position{0, 0, 0};
  Vector3 velocity{0, 0, 0};
  Color color;
  float size = 1;
  float age = 0;
  float lifetime = 1;
};

struct ParticleBurst {
  float time = 0;  // seconds into the emission cycle
  int count = 30;
};

// A particle emitter as state: what a renderer needs to draw points, and the play/stop/simulate
// controls effects use. Particles leave the emitter along its forward (+Z), spread over a cone.
class ParticleSystem : public Behaviour {
 public:
  std::string typeName() const override { return "ParticleSystem"; }

  // Main settings.
  float duration = 5;  // one emission cycle
  bool looping = true;
  float startLifetime = 5;
  float startSpeed = 5;
  float startSize = 1;
  Color startColor = Color::White();
  float gravityModifier = 0;
  int maxParticles = 1000;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  bool playOnAwake = true;
  // On: every play takes a fresh seed from the engine's random source. Off: `randomSeed` is
  // used, so every play looks the same.
  bool autoRandomSeed = true;
  uint32_t randomSeed = 0;
  // Emission.
  bool emissionEnabled = true;
  float rateOverTime = 10;  // particles per second
  std::vector<ParticleBurst> bursts;
  float coneAngle = 25;  // degrees from forward

  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Runs the system `t` seconds ahead at once (in fixed steps if asked), then leaves it paused.
  void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Stopped and every particle gone (a stopped system's particles live out their lives).
  bool isStopped() const { return state_ == State::Stopped && particles_.empty(); }
  bool isEmitting() const { return state_ == State::Playing && !cycleDone_ && emissionEnabled; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }  // into the current cycle

  const std::vector<Particle>& particles() const { return particles_; }
  Vector3 WorldPosition(const Particle& p) const;

  // Advances by `dt` seconds (simulation speed not yet applied). The engine calls it.
  void Step(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  template <class Fn> void ForSelfAndChildren(bool withChildren, Fn&& fn);
  void Restart();
  void Advance(float dt);

  std::vector<Particle> particles_;
  Random rng_;
  State state_ = State::Stopped;
  State resumeTo_ = State::Playing;
  float time_ = 0;
  float emitCarry_ = 0;
  bool cycleStart_ = true;  // bursts at the cycle's start are still to come
  bool cycleDone_ = false;  // a non-looping system has finished emitting
};

}  // namespace engine
