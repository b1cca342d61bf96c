#pragma once
// A staff worker. Declared with the tap the game hub passes on; walking and work arrive with
// the workers.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class NPC : public engine::Behaviour {
 public:
  // The tap boost of a worker. Not built yet: a tap changes nothing.
  virtual void Clicked() {}
};
