#pragma once
// The hidden developer panel. Only its day offset is here so far: the day clock adds it to the
// day index, so a developer can step the game into later days.
#include "engine/core/Component.h"

class GM : public engine::Behaviour {
 public:
  // Days added to the day index; loaded from "GM_ADD_DAY" when the panel is created.
  inline static int GmDay = 0;

 protected:
  void Awake() override;
};
