#pragma once
// The crematorium wing. Declared with its state, which the scene registry reads; unlocking
// arrives with the wing.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

enum class CrematoriumState { Lock = 0, Unlocking = 1, Unlock = 2 };

class Crematorium : public engine::Behaviour {
 public:
  CrematoriumState crematoriumState = CrematoriumState::Lock;
};
