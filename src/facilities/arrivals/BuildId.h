#pragma once
// A facility's unit slot in the scene: the slot's node and the unit data id shown there.
#include <tuple>

#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Transform;
}  // namespace engine

struct BuildId {
  engine::Ref<engine::Transform> build;
  int unitId = 0;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(BuildId, build), SW_FIELD(BuildId, unitId)}; }
};
