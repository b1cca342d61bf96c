#pragma once
// On each pooled flying reward icon: where this flight scattered it to before it flies, and how
// far the scatter reaches (authored per icon template).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class FlyCoin : public engine::Behaviour {
 public:
  engine::Vector3 startPos{0, 0, 0};
  float range = 100;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(FlyCoin, range)}; }
};
