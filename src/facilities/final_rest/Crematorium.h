#pragma once
// The crematorium wing. Declared with its state, which the scene registry reads; unlocking
// arrives with the wing.
#include "engine/core/Component.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "engine/scene/ComponentRegistry.h"

enum class CrematoriumState { Lock = 0, Unlocking = 1, Unlock = 2 };

class Crematorium : public SceneBuildBase {
 public:
  CrematoriumState crematoriumState = CrematoriumState::Lock;

  static constexpr auto Fields() { return BuildFields<Crematorium>(); }
};
