#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

int Collider::layer() const { return gameObject()->layer(); }

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  float distance;
  Vector3 normal;
  if (!worldShape().Raycast(ray, maxDistance, distance, normal)) return false;
  hit.collider = Ref<Collider>(const_cast<Collider*>(this));
  hit.distance = distance;
  hit.point = ray.GetPoint(distance);
  hit.normal = normal;
  return true;
}

void Collider::OnEnable() { PhysicsWorld::Get().Register(this); }

void Collider::OnDisable() {
  if (auto* world = PhysicsWorld::Find()) world->Unregister(this);
}

GameObject* RaycastHit::gameObject() const {
  Collider* c = collider.get();
  return c ? c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
  Collider* c = collider.get();
  return c ? c->transform() : nullptr;
}

}  // namespace engine
