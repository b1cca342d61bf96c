#pragma once
// An orbit view for looking at a scene while building it: the right mouse button turns round
// the target, the wheel changes the distance. No game code uses it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

class Cam360View : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  float xSpeed = 200;
  float ySpeed = 200;
  float mSpeed = 10;
  float yMinLimit = -50;
  float yMaxLimit = 50;
  float distance = 10;
  float minDistance = 2;
  float maxDistance = 30;
  bool needDamping = true;
  float damping = 5;
  float x = 0;  // yaw, degrees
  float y = 0;  // pitch, degrees

  // Wraps once into [-360, 360], then clamps to [min, max].
  static float ClampAngle(float angle, float min, float max);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Cam360View, target),      SW_FIELD(Cam360View, xSpeed),
                      SW_FIELD(Cam360View, ySpeed),      SW_FIELD(Cam360View, mSpeed),
                      SW_FIELD(Cam360View, yMinLimit),   SW_FIELD(Cam360View, yMaxLimit),
                      SW_FIELD(Cam360View, distance),    SW_FIELD(Cam360View, minDistance),
                      SW_FIELD(Cam360View, maxDistance), SW_FIELD(Cam360View, needDamping)};
  }

 protected:
  void Start() override;
  void LateUpdate() override;
};
