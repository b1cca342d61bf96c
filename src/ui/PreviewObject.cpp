/*
 * Turns pointer movement, or a fixed step per frame, into rotation.
 */
#include "ui/PreviewObject.h"

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void PreviewObject::Update() {
  const auto& input = engine::Engine::Get().input();
  const engine::Vector2 mouse = input.mousePosition();
  const engine::Vector3 pointer(mouse.x, mouse.y, 0);
  if (AutoRotate) {
    mPosDelta = pointer - mPrevPos;
    transform()->Rotate({0, -sensity, 0});
  } else if (input.GetMouseButton(0)) {
    mPosDelta = pointer - mPrevPos;
    if (engine::Camera* camera = engine::Camera::main()) {
      // Movement across the camera's right direction adds nothing; 50 pixels along it at sensity 1
      // turn the model by -5 degrees.
      const float along = glm::dot(mPosDelta, camera->transform()->right());
      transform()->Rotate({0, along * sensity * -0.1f, 0});
    }
  }
  // Stored without a press too, so a drag starts without a jump.
  mPrevPos = pointer;
}
