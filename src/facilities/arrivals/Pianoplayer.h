#pragma once
// The church pianist. Declared with the call of the scene registry; its notes arrive with it.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class Pianoplayer : public engine::Behaviour {
 public:
  // Not built yet: no note is prepared.
  void InitPianoCs() {}
};
