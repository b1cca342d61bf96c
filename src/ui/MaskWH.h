#pragma once
// Sizes its rectangle to the screen in pixels.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class MaskWH : public engine::Behaviour {
 protected:
  void Start() override;
};
