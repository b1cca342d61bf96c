/*
 * Turns angles, rotations, colors and vectors into blended, wrapped or limited values. The angle
 * helpers build on Repeat, and RotateTowards builds on the quaternion Angle. Degenerate input such
 * as zero lengths or parallel directions mostly gets an early fallback instead of a division by
 * almost zero. No function keeps state between calls; SmoothDamp's velocity belongs to the caller,
 * who passes the same variable back each time.
 */
#include "engine/core/Math.h"

namespace engine {

Color Color::Lerp(const Color& a, const Color& b, float t) {
  t = Mathf::Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

namespace Mathf {
float Repeat(float t, float length) {
  // Floor makes negatives wrap upward: -30 over 360 gives -30 + 360 = 330. The clamp catches
  // rounding just outside the range, so the result can equal length itself.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
float DeltaAngle(float current, float target) {
  // Gives the shorter way round, with its sign: 350 to 10 wraps -340 to 20, while 10 to 350 gives
  // 340 and then -20. An exact half turn stays +180.
  float d = Repeat(target - current, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}
// The result isn't wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  // Keeps omega finite when smoothTime is zero or negative.
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original = target;
  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // A clamped distance pulls the working target closer, which is why original was saved for the
  // overshoot test.
  target = current - change;
  float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // Ends on the target instead of passing it: from 0 towards 10, an out of 10.2 becomes 10 with
  // zero velocity.
  if ((original - current > 0.0f) == (out > original)) {
    out = original;
    velocity = deltaTime > 0 ? (out - original) / deltaTime : 0.0f;
  }
  return out;
}
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace Mathf

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  return glm::angleAxis(degrees * Mathf::Deg2Rad, Vec3::Normalized(axis));
}

Quaternion Euler(const Vector3& d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vector3 EulerAngles(const Quaternion& qIn) {
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  auto e = [&](int row, int col) { return m[col][row]; };  // glm is column-major
  float sx = -e(1, 2);
  float x, y, z;
  // Near x = ±90 degrees, y and z turn about the same axis, so z is set to 0 and y takes the
  // combined turn: (90, 30, 10) reads back as about (90, 20, 0).
  if (sx >= 0.99999f || sx <= -0.99999f) {
    x = std::asin(std::clamp(sx, -1.0f, 1.0f));
    z = 0.0f;
    y = std::atan2(-e(2, 0), e(0, 0));
  } else {
    x = std::asin(sx);
    y = std::atan2(e(0, 2), e(2, 2));
    z = std::atan2(e(1, 0), e(1, 1));
  }
  auto wrap = [](float rad) {
    float deg = Mathf::Repeat(rad * Mathf::Rad2Deg, 360.0f);
    // Repeat can return 360 for a tiny negative angle, and the result must stay below it.
    return deg >= 360.0f ? 0.0f : deg;
  };
  return {wrap(x), wrap(y), wrap(z)};
}

Quaternion LookRotation(const Vector3& forwardIn, const Vector3& upIn) {
  Vector3 f = Vec3::Normalized(forwardIn);
  if (glm::length(f) < 1e-6f) return Quaternion();
  Vector3 r = glm::cross(upIn, f);
  if (glm::length(r) < 1e-6f) {
    // Looking straight along `up`: pick any right axis perpendicular to forward.
    r = glm::cross(std::fabs(f.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 0, 1), f);
  }
  r = glm::normalize(r);
  // Recomputed from f and r so that the three axes are perpendicular even when upIn is tilted.
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns
  return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value is needed because q and -q are the same rotation.
  float d = std::min(std::fabs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Differences under about 0.16 degrees count as exactly 0, which RotateTowards tests before
  // dividing.
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return glm::slerp(a, b, Mathf::Clamp01(t));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return glm::slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

namespace Vec3 {
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * Mathf::Clamp01(t); }
Vector3 MoveTowards(const Vector3& cur, const Vector3& target, float maxDelta) {
  Vector3 d = target - cur;
  float len = glm::length(d);
  if (len <= maxDelta || len == 0.0f) return target;
  return cur + d / len * maxDelta;
}
Vector3 Normalized(const Vector3& v) { return Normalized(v, glm::length(v)); }
Vector3 Normalized(const Vector3& v, float length) { return length > 1e-5f ? v / length : Vector3(0, 0, 0); }
Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  float la = glm::length(a), lb = glm::length(b);
  if (la < 1e-6f || lb < 1e-6f) return Lerp(a, b, t);
  Vector3 na = a / la, nb = b / lb;
  float dot = std::clamp(glm::dot(na, nb), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // The part of nb perpendicular to na, giving the direction to swing in. It vanishes for parallel
  // or opposite vectors, which fall back to Lerp.
  Vector3 rel = nb - na * dot;
  if (glm::length(rel) < 1e-6f) return Lerp(a, b, t);
  rel = glm::normalize(rel);
  // Direction and length blend separately: halfway from (1,0,0) to (0,3,0) points at 45 degrees
  // with length 2.
  return (na * std::cos(theta) + rel * std::sin(theta)) * (la + (lb - la) * t);
}
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
  Vector3 out;
  // Each axis is damped alone, so maxSpeed limits each component and not the length of the
  // velocity.
  for (int i = 0; i < 3; ++i)
    out[i] = Mathf::SmoothDamp(current[i], target[i], velocity[i], smoothTime, maxSpeed, deltaTime);
  return out;
}
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& normal) {
  float sq = glm::dot(normal, normal);
  if (sq < 1e-12f) return v;
  // Dividing by the squared length lets normal have any length: (1,3,0) against (0,2,0) gives
  // (1,0,0).
  return v - normal * (glm::dot(v, normal) / sq);
}
float Angle(const Vector3& a, const Vector3& b) {
  float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}
}  // namespace Vec3

}  // namespace engine
