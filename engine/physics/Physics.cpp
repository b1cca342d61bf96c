/*
 * A static front to the current engine's PhysicsWorld: each call fetches the world and passes its
 * arguments on, and the settings live there too.
 */
#include "engine/physics/Physics.h"

namespace engine {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                           QueryTriggerInteraction q) {
  RaycastHit hit;
  if (PhysicsWorld::Get().Raycast(ray, maxDistance, layerMask, q, hit)) return hit;
  return std::nullopt;
}

// On a miss `hit` keeps what it held, since the world writes it only when a collider is struck.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
  return PhysicsWorld::Get().Raycast(ray, maxDistance, layerMask, q, hit);
}

std::optional<RaycastHit> Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                                           int layerMask, QueryTriggerInteraction q) {
  // A direction this short gives the ray no heading, so (0, 0, 0) counts as a miss.
  if (glm::length(direction) < 1e-12f) return std::nullopt;
  return Raycast(Ray(origin, direction), maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction q) {
  return PhysicsWorld::Get().RaycastAll(ray, maxDistance, layerMask, q);
}

// Works both ways: ignoring (3, 5) also ignores (5, 3). A layer outside 0 to 31 changes nothing
// and logs a warning.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().IgnoreLayerCollision(a, b, ignore); }
bool Physics::GetIgnoreLayerCollision(int a, int b) { return PhysicsWorld::Get().GetIgnoreLayerCollision(a, b); }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }

}  // namespace engine
