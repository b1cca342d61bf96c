#pragma once
// A particle effect that marks a progress on a line: it jumps to the point at the progress
// between two ends and plays again from the start.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"

class DoublePgAni : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> start;
  engine::Ref<engine::Transform> end;
  engine::Ref<engine::ParticleSystem> progressFx;

  // `num` is clamped to 0..1.
  void progress_Fx(float num);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(DoublePgAni, start), SW_FIELD(DoublePgAni, end), SW_FIELD(DoublePgAni, progressFx)};
  }
};
