#pragma once
#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The recent path of an object: world points with their ages, oldest first, dropped after
// `time` seconds. A point is added after LateUpdate when the object has moved at least
// `minVertexDistance` from the newest one.
class TrailRenderer : public Behaviour {
 public:
  std::string typeName() const override { return "TrailRenderer"; }
  struct Point {
    Vector3 position;
    float age;
  };

  float time = 5;
  bool emitting = true;
  float minVertexDistance = 0.1f;
  int maxPoints = 256;
  float width = 0.2f;  // world units across the drawn strip

  const std::deque<Point>& points() const { return points_; }
  int positionCount() const { return static_cast<int>(points_.size()); }
  void Clear() { points_.clear(); }

  // Ages the points by `dt` and adds the current position. The engine calls it.
  void Step(float dt);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::deque<Point> points_;
};

}  // namespace engine
