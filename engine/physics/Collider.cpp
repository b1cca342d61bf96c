#include "engine/physics/Collider.h"

#include <bit>
#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

int Collider::layer() const { return gameObject()->layer(); }

namespace {
// Bit for bit, as memcmp, but a float at a time: the values were stored that way just before,
// and wider loads of them wait for the stores.
bool SameBits(const float* a, const float* b, int n) {
  for (int i = 0; i < n; ++i)
    if (std::bit_cast<uint32_t>(a[i]) != std::bit_cast<uint32_t>(b[i])) return false;
  return true;
}

// A moved matrix differs in its translation: that column is looked at first.
bool SameMatrix(const Matrix4x4& a, const Matrix4x4& b) {
  return std::memcmp(&a[3], &b[3], sizeof a[3]) == 0 && std::memcmp(&a, &b, sizeof a) == 0;
}
}  // namespace

const WorldShape& Collider::CachedShape() const {
  // Through the object inline: Component::transform() is a call into another unit.
  const Transform* t = gameObject()->transform();
  const Matrix4x4& m = t->localToWorldMatrix();
  float params[6] = {};
  ShapeParams(params);
  const bool sameParams = cacheValid_ && SameBits(params, cachedParams_, 6);
  // The same stamp is the same matrix; a new one may still hold equal values.
  const bool sameMatrix = t->worldStamp() == cachedStamp_ || SameMatrix(m, cachedMatrix_);
  cachedStamp_ = t->worldStamp();
  if (sameParams && sameMatrix) return cachedShape_;
  cachedMatrix_ = m;
  ++shapeVersion_;
  const Vector3& lossy = t->lossyScale();
  const bool box = cachedShape_.kind == WorldShape::Kind::Box;
  const Quaternion rotation = box ? t->rotation() : Quaternion();
  if (sameParams && std::memcmp(&lossy, &cachedLossy_, sizeof lossy) == 0 &&
      (!box || std::memcmp(&rotation, &cachedRotation_, sizeof rotation) == 0)) {
    // Only moved: axes, extents and radius stay as they were, to the bit.
    cachedShape_.center = Vector3(m * Vector4(params[0], params[1], params[2], 1.0f));
  } else {
    cachedShape_ = worldShape();
    std::memcpy(cachedParams_, params, sizeof params);
    cachedLossy_ = lossy;
    cachedRotation_ = rotation;
    cacheValid_ = true;
  }
  cachedBounds_ = cachedShape_.bounds();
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
