/*
 * Registers an enabled trail with the effects system and, on each step, ages its points, drops
 * expired ones from the front and appends the current position.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/core/Transform.h"
#include "engine/effects/EffectsSystem.h"

namespace engine {

void TrailRenderer::OnEnable() { EffectsSystem::Get().Add(this); }

void TrailRenderer::OnDisable() {
  if (auto* s = EffectsSystem::Find()) s->Remove(this);
}

void TrailRenderer::Step(float dt) {
  for (Point& p : points_) p.age += dt;
  while (!points_.empty() && points_.front().age > time) points_.pop_front();
  // Switching emission off only stops new points; the existing ones keep ageing and expire.
  if (!emitting) return;
  const Vector3 here = transform()->position();
  if (points_.empty() || glm::length(here - points_.back().position) >= minVertexDistance)
    points_.push_back(Point{here, 0.0f});
  while (static_cast<int>(points_.size()) > std::max(1, maxPoints)) points_.pop_front();
}

}  // namespace engine
