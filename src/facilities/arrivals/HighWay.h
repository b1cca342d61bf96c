#pragma once
// The entry road. Declared for the scene registry; the road arrives with the facility.
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/scene/ComponentRegistry.h"

class HighWay : public SceneBuildBase {
 public:
  static constexpr auto Fields() { return BuildFields<HighWay>(); }
};
