#pragma once
// The car body of a visitor's car or a hearse: it bobs on its springs while its actor drives.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Transform;
}

class ActorCar : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> carModel;  // the first child of the car object's first child
  float shakeTime = 0;                      // the bob's phase
  bool isDrive = false;

  static constexpr float kShakeRate = 25;       // phase per second
  static constexpr float kShakeHeight = 0.04f;  // units

  void Drive() { isDrive = true; }
  void CancelDrive() { isDrive = false; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};
