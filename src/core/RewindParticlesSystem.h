#pragma once
// Plays a particle effect backwards: it shows the effect's state at `startTime` and runs it back
// to its start, re-simulating with fixed seeds every frame.
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

class RewindParticlesSystem : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
  std::vector<float> simulationTimes;
  float startTime = 2;
  float simulationSpeedScale = 1;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RewindParticlesSystem, startTime), SW_FIELD(RewindParticlesSystem, simulationSpeedScale)};
  }

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool collected_ = false;
};
