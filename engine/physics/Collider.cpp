#include "engine/physics/Collider.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

int Collider::layer() const { return gameObject()->layer(); }

const WorldShape& Collider::CachedShape() const {
  const Transform* t = transform();
  const Matrix4x4& m = t->localToWorldMatrix();
  float params[6] = {};
  const int n = ShapeParams(params);
  // The same stamp is the same matrix; a new one may still hold equal values.
  const bool sameMatrix = t->worldStamp() == cachedStamp_ || std::memcmp(&m, &cachedMatrix_, sizeof m) == 0;
  if (!cacheValid_ || !sameMatrix ||
      std::memcmp(params, cachedParams_, sizeof(float) * static_cast<size_t>(n)) != 0) {
    cachedShape_ = worldShape();
    cachedMatrix_ = m;
    std::memcpy(cachedParams_, params, sizeof(float) * static_cast<size_t>(n));
    cacheValid_ = true;
    ++shapeVersion_;
  }
  cachedStamp_ = t->worldStamp();
  return cachedShape_;
}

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
