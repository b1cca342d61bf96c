#pragma once
#include "engine/data/Record.h"
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; under a non-uniform scale it takes the largest axis, staying a sphere.
class SphereCollider : public Collider {
 public:
  std::string typeName() const override { return "SphereCollider"; }
  Vector3 center{0, 0, 0};
  float radius = 0.5f;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(SphereCollider, isTrigger), SW_FIELD(SphereCollider, center), SW_FIELD(SphereCollider, radius)};
  }
  WorldShape worldShape() const override;

 protected:
  int ShapeParams(float out[6]) const override {
    out[0] = center.x;
    out[1] = center.y;
    out[2] = center.z;
    out[3] = radius;
    return 4;
  }
};

}  // namespace engine
