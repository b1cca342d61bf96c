#pragma once
// A tappable scene pick-up (tags "SceneDiamonds", "SceneMoney"). Declared with the call a tap
// makes; the pick-ups arrive with the offers' subsystem.
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class ItemsBase : public engine::Behaviour {
 public:
  CallBack finishCallback;
  // Empty here; each pick-up gives its own reward.
  virtual void OnClick() {}
};
