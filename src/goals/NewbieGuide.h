#pragma once
// The scripted tutorial. Declared for the HUD to hold and the task panel to nudge; the tutorial
// arrives with the goals.
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class NewbieGuide : public engine::Behaviour {
 public:
  // Set by whoever finished what the current step waits for; the script goes on when it sees it.
  bool m_bIsNextStep = false;
};
