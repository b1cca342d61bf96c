#pragma once
// Geometry for building path legs.
#include "engine/core/Math.h"

class ActorPath {
 public:
  ActorPath() = delete;
  // The corner of an L-shaped approach: start plus (target - start) projected onto the plane of
  // `normal`, so the last leg runs along the normal to the target.
  static engine::Vector3 ProjectOnPlane(const engine::Vector3& start, const engine::Vector3& target,
                                        const engine::Vector3& normal);
};
