#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Ray.h"

namespace engine {

// An axis-aligned box in world space.
struct Aabb {
  Vector3 min{0, 0, 0};
  Vector3 max{0, 0, 0};
  bool Overlaps(const Aabb& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y &&
           min.z <= o.max.z && o.min.z <= max.z;
  }
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 size() const { return max - min; }
};

// A collider placed in the world: an oriented box or a sphere. Touching counts as overlapping.
struct WorldShape {
  enum class Kind { Box, Sphere };
  Kind kind = Kind::Box;
  Vector3 center{0, 0, 0};
  Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit box axes
  Vector3 half{0, 0, 0};                                  // box half extents along the axes
  float radius = 0;                                       // sphere

  static WorldShape Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents);
  static WorldShape Sphere(const Vector3& center, float radius);

  Aabb bounds() const;
  bool Overlaps(const WorldShape& other) const;
  bool Contains(const Vector3& p) const;
  Vector3 ClosestPoint(const Vector3& p) const;
  // The first point where the ray enters the shape within maxDistance. A ray that starts inside
  // the shape does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
};

}  // namespace engine
