#pragma once
// Delivers the desktop SDK's answers once a frame, before the game's own updates.
#include "engine/core/Component.h"

class ZorvikCallbackPump : public engine::Behaviour {
 public:
  int executionOrder() const override { return -1000; }
  void Update() override;
};
