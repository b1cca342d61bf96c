#pragma once
// A camera-relative test controller: the arrow keys (the "Horizontal" and "Vertical" axes) move
// the object across the ground as seen from the camera and turn it smoothly to face the move.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

class ThirdPlayerMove : public engine::Behaviour {
 public:
  float h = 0, v = 0;         // the last input axes, -1 to 1
  float speed = 6;            // world units per second
  float turnSpeed = 15;       // interpolation factor per second
  engine::Ref<engine::Transform> camTransform;
  engine::Vector3 movement{0, 0, 0};  // kept for the scene data; not used
  engine::Vector3 camForward{0, 0, 0};

  // The "Horizontal" and "Vertical" axes from the arrow keys.
  static float Axis(bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ThirdPlayerMove, speed), SW_FIELD(ThirdPlayerMove, turnSpeed),
                      SW_FIELD(ThirdPlayerMove, camTransform)};
  }

 protected:
  void Update() override;
};
