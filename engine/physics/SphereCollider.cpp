/*
 * Builds a sphere's world shape afresh on each call, so it follows the transform's current
 * position and scale.
 */
#include "engine/physics/SphereCollider.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace engine {

WorldShape SphereCollider::worldShape() const {
  const Transform* t = transform();
  // Mirrored axes count by size: scale (1, -3, 2) with radius 0.5 gives 1.5.
  const Vector3 s = glm::abs(t->lossyScale());
  return WorldShape::Sphere(t->TransformPoint(center), radius * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
