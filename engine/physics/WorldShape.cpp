/*
 * Answers geometric queries on spheres and oriented boxes already placed in the world: bounds,
 * closest point, containment, overlap and raycast. The two factories set the kind and make sizes
 * non-negative, and the queries rely on that and on unit, mutually perpendicular box axes. Overlap
 * of a box with a sphere goes through the closest point, and a raycast first asks for containment.
 */
#include "engine/physics/WorldShape.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
bool BoxBox(const WorldShape& a, const WorldShape& b) {
  // Separating axes: 3 + 3 face normals and 9 edge cross products.
  float R[3][3], AbsR[3][3];
  // Two parallel edges have a cross product near zero, where rounding alone could report a gap.
  // This margin widens the radii so that such an axis can't separate the boxes.
  constexpr float kParallel = 1e-6f;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = glm::dot(a.axes[i], b.axes[j]);
      AbsR[i][j] = std::fabs(R[i][j]) + kParallel;
    }
  const Vector3 d = b.center - a.center;
  // The offset between the centers in a's frame. Each test below compares its length along one
  // axis with the summed half widths ra and rb; a single gap proves the boxes apart.
  const float t[3] = {glm::dot(d, a.axes[0]), glm::dot(d, a.axes[1]), glm::dot(d, a.axes[2])};
  const Vector3& ea = a.half;
  const Vector3& eb = b.half;
  for (int i = 0; i < 3; ++i) {
    float ra = ea[i];
    float rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
    if (std::fabs(t[i]) > ra + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j];
    float rb = eb[j];
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      // The axis a.axes[i] x b.axes[j] is not normalized. Both radii and the distance carry the
      // same scale, so the comparison still holds.
      float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
      float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
      float dist = std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]);
      if (dist > ra + rb) return false;
    }
  }
  return true;
}
}  // namespace

WorldShape WorldShape::Box(const Vector3& center, const Quaternion& rotation, const Vector3& halfExtents) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
  // The matrix columns are the rotated unit axes; normalizing the quaternion first keeps them at
  // length one.
  for (int i = 0; i < 3; ++i) s.axes[i] = m[i];
  s.half = glm::abs(halfExtents);
  return s;
}

WorldShape WorldShape::Sphere(const Vector3& center, float radius) {
  WorldShape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = std::fabs(radius);
  return s;
}

Aabb WorldShape::bounds() const {
  Vector3 ext;
  if (kind == Kind::Sphere) {
    ext = Vector3(radius);
  } else {
    // Each axis adds its reach along x, y and z. Half extents (1, 1, 1) turned 45 degrees about z
    // give about (1.41, 1.41, 1).
    ext = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
  }
  return {center - ext, center + ext};
}

Vector3 WorldShape::ClosestPoint(const Vector3& p) const {
  if (kind == Kind::Sphere) {
    Vector3 d = p - center;
    float len = glm::length(d);
    // Points inside come back unchanged, which also keeps a point at the center from dividing by
    // zero.
    return len <= radius ? p : center + d * (radius / len);
  }
  const Vector3 d = p - center;
  Vector3 q = center;
  // Clamping the offset along each axis pulls an outside point onto the surface and leaves an
  // inside one where it is, up to rounding.
  for (int i = 0; i < 3; ++i) q += axes[i] * std::clamp(glm::dot(d, axes[i]), -half[i], half[i]);
  return q;
}

bool WorldShape::Contains(const Vector3& p) const {
  const Vector3 d = p - center;
  if (kind == Kind::Sphere) return glm::dot(d, d) <= radius * radius;
  for (int i = 0; i < 3; ++i)
    if (std::fabs(glm::dot(d, axes[i])) > half[i]) return false;
  return true;
}

bool WorldShape::Overlaps(const WorldShape& o) const {
  if (kind == Kind::Sphere && o.kind == Kind::Sphere) {
    Vector3 d = o.center - center;
    float r = radius + o.radius;
    return glm::dot(d, d) <= r * r;
  }
  if (kind == Kind::Box && o.kind == Kind::Box) return BoxBox(*this, o);
  const WorldShape& box = kind == Kind::Box ? *this : o;
  const WorldShape& sphere = kind == Kind::Box ? o : *this;
  // A sphere center inside the box gives a distance of about zero, so full enclosure counts as an
  // overlap too.
  Vector3 d = box.ClosestPoint(sphere.center) - sphere.center;
  return glm::dot(d, d) <= sphere.radius * sphere.radius;
}

bool WorldShape::Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const {
  // On a miss, distance and normal are left as the caller set them.
  if (Contains(ray.origin)) return false;
  if (kind == Kind::Sphere) {
    const Vector3 m = ray.origin - center;
    // Solves t*t + 2bt + c = 0, which needs a unit ray direction. From (-3, 0, 0) along +x at a
    // unit sphere on the origin, b = -3, c = 8 and disc = 1, so t = 2.
    const float b = glm::dot(m, ray.direction);
    const float c = glm::dot(m, m) - radius * radius;
    if (c > 0 && b > 0) return false;
    const float disc = b * b - c;
    if (disc < 0) return false;
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return false;
    distance = t;
    normal = Vec3::Normalized(ray.GetPoint(t) - center);
    return true;
  }
  // Slabs in the box's own frame.
  const Vector3 d = ray.origin - center;
  float tMin = 0, tMax = maxDistance;
  int hitAxis = -1;
  float hitSign = 1;
  for (int i = 0; i < 3; ++i) {
    const float o = glm::dot(d, axes[i]);
    const float v = glm::dot(ray.direction, axes[i]);
    // A ray parallel to this slab never crosses its faces, so it misses when outside and is
    // unconstrained by this axis when inside. Skipping it also avoids dividing by almost zero.
    if (std::fabs(v) < 1e-12f) {
      if (std::fabs(o) > half[i]) return false;
      continue;
    }
    float t1 = (-half[i] - o) / v;
    float t2 = (half[i] - o) / v;
    float sign = -1;  // entering through the -axis face
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1;
    }
    // The ray is inside the box only once it has entered all slabs, so the latest entry gives the
    // hit face. On a tie the earlier axis keeps it.
    if (t1 > tMin) {
      tMin = t1;
      hitAxis = i;
      hitSign = sign;
    }
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  if (hitAxis < 0) return false;
  distance = tMin;
  normal = axes[hitAxis] * hitSign;
  return true;
}

}  // namespace engine
