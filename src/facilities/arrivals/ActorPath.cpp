/*
 * Finds the corner point of a path leg; a normal of almost zero length gives back the target,
 * avoiding a division by zero.
 */
#include "facilities/arrivals/ActorPath.h"

engine::Vector3 ActorPath::ProjectOnPlane(const engine::Vector3& start, const engine::Vector3& target,
                                          const engine::Vector3& normal) {
  const engine::Vector3 d = target - start;
  const float n2 = glm::dot(normal, normal);
  if (n2 < 1e-12f) return target;
  return start + d - normal * (glm::dot(d, normal) / n2);
}
