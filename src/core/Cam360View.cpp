/*
 * Keeps yaw, pitch and distance as the state of the orbit and rebuilds the camera's pose from them
 * each frame. Start takes the angles from the scene's pose, so the view does not begin from zero
 * angles.
 */
#include "core/Cam360View.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"

namespace {
constexpr int kRightButton = 1;
}

// With limits -50 and 50, 370 wraps to 10 and stays, while 800 wraps only to 440 and ends at 50.
float Cam360View::ClampAngle(float angle, float min, float max) {
  if (angle < -360.0f) angle += 360.0f;
  if (angle > 360.0f) angle -= 360.0f;
  return engine::Mathf::Clamp(angle, min, max);
}

void Cam360View::Start() {
  const engine::Vector3 e = transform()->eulerAngles();
  x = e.y;
  y = e.x;
}

void Cam360View::LateUpdate() {
  engine::Transform* t = target.get();
  if (!t) return;
  if (engine::Input::GetMouseButton(kRightButton)) {
    const engine::Vector2 delta = engine::Engine::Get().input().mouseDelta();
    x += delta.x * xSpeed * 0.02f;
    y -= delta.y * ySpeed * 0.02f;
    y = ClampAngle(y, yMinLimit, yMaxLimit);
  }
  distance = engine::Mathf::Clamp(distance - engine::Input::mouseScrollDelta() * mSpeed, minDistance, maxDistance);
  const engine::Quaternion rotation = engine::Euler(y, x, 0);
  const engine::Vector3 position = t->position() + rotation * engine::Vector3(0, 0, -distance);
  if (needDamping) {
    // The fraction of the remaining gap closed this frame: 0.02 s at damping 5 closes a tenth.
    const float k = engine::Time::deltaTime() * damping;
    transform()->SetRotation(engine::Slerp(transform()->rotation(), rotation, k));
    transform()->SetPosition(engine::Vec3::Lerp(transform()->position(), position, k));
  } else {
    transform()->SetRotation(rotation);
    transform()->SetPosition(position);
  }
}
