/*
 * Update runs its cheap tests first, distance and then cone, and casts a ray only when both pass.
 * Start arms the watch and sighting the player disarms it.
 */
#include "ui/CheckView.h"

#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"

void CheckView::Start() { isCheck = true; }

float CheckView::PointToAngle(const engine::Vector2& p1, const engine::Vector2& p2) {
  // From (0, 0) to (0, 1) gives 90; results lie between -180 and 180.
  return std::atan2(p2.y - p1.y, p2.x - p1.x) * 180.0f / 3.1415927f;
}

void CheckView::Update() {
  if (!isCheck) return;
  engine::GameObject* target = checkObj.get();
  if (!target) return;
  const engine::Vector3 self = transform()->position();
  const engine::Vector3 d = target->transform()->position() - self;
  if (glm::length(d) > distance) return;
  const engine::Vector3 forward = transform()->forward();
  const engine::Vector3 flatForward(forward.x, 0, forward.z);
  const engine::Vector3 flatD(d.x, 0, d.z);
  // Height is dropped from both directions, so only the heading counts. With angle 70 the target
  // must be less than 35 degrees to either side.
  if (engine::Vec3::Angle(flatForward, flatD) >= angle / 2) return;
  const engine::Vector3 twice = 2.0f * d;
  auto hit = engine::Physics::Raycast(engine::Vector3(self.x, 0.1f, self.z), d, glm::dot(twice, twice));
  engine::GameObject* seen = hit ? hit->gameObject() : nullptr;
  // The tag of the object hit decides, not whether it is checkObj.
  if (seen && seen->CompareTag("Player")) {
    engine::Log::Info("追击");
    isCheck = false;
  }
}
