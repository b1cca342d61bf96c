#pragma once
// The hold-to-repeat button of the unit cards. Only its shared hold flag is here so far: a
// purchase that leaves the card unaffordable clears it to end a repeat.
#include "engine/core/Component.h"

class UpgradeBtn : public engine::Behaviour {
 public:
  // A hold is in progress; one flag for every hold button.
  inline static bool mouseDown = false;
};
