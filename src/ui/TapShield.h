#pragma once
// A HUD button that goes away by itself leaves a spot where the player's finger may already be on
// its way: for a moment a press there lands on an empty shield in its place, which takes it from
// the scene behind and does nothing with it.
#include <string>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

class TapShield : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 1.0f;

  // Puts a shield where `element` is now, beside it under the same parent, for kSeconds.
  static TapShield* Leave(engine::RectTransform* element);
  float secondsLeft() const { return left_; }

 protected:
  void Update() override;

 private:
  float left_ = 0;
};
