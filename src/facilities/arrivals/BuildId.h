#pragma once
// A scene slot of a facility: its node and the unit data id it stands for.
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

struct BuildId {
  engine::Ref<engine::GameObject> build;
  int unitId = 0;

  static constexpr auto Fields() { return std::tuple{SW_FIELD(BuildId, build), SW_FIELD(BuildId, unitId)}; }
};
