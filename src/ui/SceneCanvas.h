#pragma once
// The world-space overlay of the scene. Declared with the start-up call of the game hub; bars,
// boards and bubbles arrive with the overlay.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class SceneCanvas : public engine::Behaviour {
 public:
  // Not built yet: nothing is prepared.
  void Init() {}
};
SW_COMPONENT(SceneCanvas);
