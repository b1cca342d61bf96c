#pragma once
// An authored effect of an animation event: what to copy and where, relative to the object.
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

struct EffectData {
  int id = 0;
  engine::Ref<engine::GameObject> effect;
  engine::Vector3 pos{0, 0, 0};
  engine::Vector3 rotation{0, 0, 0};  // local Euler angles, degrees
  engine::Vector3 scale{1, 1, 1};

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(EffectData, id), SW_FIELD(EffectData, effect), SW_FIELD(EffectData, pos),
                      SW_FIELD(EffectData, rotation), SW_FIELD(EffectData, scale)};
  }
};
