/*
 * Builds the world-space box; size 2 at scale 3 gives half extent 3.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/Transform.h"

namespace engine {

WorldShape BoxCollider::worldShape() const {
  const Transform* t = transform();
  return WorldShape::Box(t->TransformPoint(center), t->rotation(), size * t->lossyScale() * 0.5f);
}

}  // namespace engine
