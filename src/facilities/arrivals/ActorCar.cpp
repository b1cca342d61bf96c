/*
 * Bobs the car body on a sine wave while the drive flag is set; otherwise the phase and the body
 * stay where they were.
 */
#include "facilities/arrivals/ActorCar.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Random.h"

void ActorCar::Awake() {
  if (engine::Transform* first = transform()->GetChild(0)) carModel = first->GetChild(0);
}

// A random starting phase keeps cars from bobbing in step.
void ActorCar::Start() { shakeTime = engine::Random::Global().Range(0.0f, 10.0f); }

void ActorCar::Update() {
  if (!isDrive) return;
  engine::Transform* body = carModel.get();
  if (!body) return;
  shakeTime += kShakeRate * engine::Time::deltaTime();
  body->SetLocalPosition(engine::Vector3(0, 1, 0) * std::sin(shakeTime) * kShakeHeight);
}
