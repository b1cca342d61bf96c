#pragma once
// One group of building tap colliders; the tutorial decides which groups stay tappable.
#include <vector>

#include "engine/core/Object.h"
#include "engine/data/Record.h"
#include "engine/physics/Collider.h"

struct BuildingColliders {
  std::vector<engine::Ref<engine::Collider>> colliders;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(BuildingColliders, colliders)}; }
};
