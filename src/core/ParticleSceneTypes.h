#pragma once
// Particle emitters and trails named for scene data, so that effect templates can be authored
// as prefabs and copied. Their settings are public members rather than a field list, so each
// is read through a mirror record with the same keys.
#include <tuple>
#include <vector>

#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/scene/ComponentRegistry.h"

class ParticleSceneTypes {
 public:
  struct Burst {
    float time = 0;
    int count = 30;
    static constexpr auto Fields() { return std::tuple{SW_FIELD(Burst, time), SW_FIELD(Burst, count)}; }
  };
  struct Particles {
    static constexpr const char* kLabel = "ParticleSystem";
    float duration = 5;
    bool looping = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    engine::Color startColor = engine::Color::White();
    float gravityModifier = 0;
    int maxParticles = 1000;
    engine::ParticleSystemSimulationSpace simulationSpace = engine::ParticleSystemSimulationSpace::Local;
    float simulationSpeed = 1;
    bool useUnscaledTime = false;
    bool playOnAwake = true;
    bool autoRandomSeed = true;
    uint32_t randomSeed = 0;
    bool emissionEnabled = true;
    float rateOverTime = 10;
    std::vector<Burst> bursts;
    float coneAngle = 25;

    static Particles From(const engine::ParticleSystem& p);
    void ApplyTo(engine::ParticleSystem& p) const;
    static constexpr auto Fields() {
      return std::tuple{SW_FIELD(Particles, duration),        SW_FIELD(Particles, looping),
                        SW_FIELD(Particles, startLifetime),   SW_FIELD(Particles, startSpeed),
                        SW_FIELD(Particles, startSize),       SW_FIELD(Particles, startColor),
                        SW_FIELD(Particles, gravityModifier), SW_FIELD(Particles, maxParticles),
                        SW_FIELD(Particles, simulationSpace), SW_FIELD(Particles, simulationSpeed),
                        SW_FIELD(Particles, useUnscaledTime), SW_FIELD(Particles, playOnAwake),
                        SW_FIELD(Particles, autoRandomSeed),  SW_FIELD(Particles, randomSeed),
                        SW_FIELD(Particles, emissionEnabled), SW_FIELD(Particles, rateOverTime),
                        SW_FIELD(Particles, bursts),          SW_FIELD(Particles, coneAngle)};
    }
  };
  struct Trail {
    static constexpr const char* kLabel = "TrailRenderer";
    float time = 5;
    bool emitting = true;
    float minVertexDistance = 0.1f;
    int maxPoints = 256;

    static Trail From(const engine::TrailRenderer& t);
    void ApplyTo(engine::TrailRenderer& t) const;
    static constexpr auto Fields() {
      return std::tuple{SW_FIELD(Trail, time), SW_FIELD(Trail, emitting), SW_FIELD(Trail, minVertexDistance),
                        SW_FIELD(Trail, maxPoints)};
    }
  };

  // Registers both types (once; a type the engine already names is left as it is).
  static bool Register();
};

[[maybe_unused]] inline const bool sw_particle_scene_types_registered = ParticleSceneTypes::Register();
