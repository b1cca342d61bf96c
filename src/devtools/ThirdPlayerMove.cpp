/*
 * Reads the arrow keys each frame and moves and turns the object relative to a camera:
 * camTransform if set, otherwise the main camera. With neither it stays where it is.
 */
#include "devtools/ThirdPlayerMove.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"

void ThirdPlayerMove::Update() {
  using engine::KeyCode;
  namespace In = engine::Input;
  h = Axis(In::GetKey(KeyCode::LeftArrow), In::GetKey(KeyCode::RightArrow));
  v = Axis(In::GetKey(KeyCode::DownArrow), In::GetKey(KeyCode::UpArrow));
  engine::Transform* cam = camTransform.get();
  if (!cam) {
    engine::Camera* main = engine::Camera::main();
    cam = main ? main->transform() : nullptr;
  }
  if (!cam) return;
  const engine::Vector3 right = cam->right();
  const float dt = engine::Time::deltaTime();
  transform()->Translate((right * h + camForward * v) * speed * dt, true);
  if (h == 0 && v == 0) return;
  // Perpendicular to up, so it stays level however far the camera tilts: right (1,0,0) crossed
  // with up (0,1,0) gives (0,0,1).
  camForward = glm::cross(right, engine::Vec3::Up());
  const engine::Vector3 facing = right * h + camForward * v;
  if (glm::length(facing) < 1e-6f) return;
  const engine::Quaternion wanted = engine::LookRotation(facing, engine::Vec3::Up());
  transform()->SetRotation(engine::Slerp(transform()->rotation(), wanted, turnSpeed * dt));
}
