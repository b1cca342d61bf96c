/*
 * A box collider whose local centre and size feed both its world shape and the change check in
 * Collider::CachedShape().
 */
#pragma once
#include "engine/data/Record.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  std::string typeName() const override { return "BoxCollider"; }
  Vector3 center{0, 0, 0};  // in the object's local space
  Vector3 size{1, 1, 1};    // in the object's local space
  WorldShape worldShape() const override;

 protected:
  // The centre must come first: CachedShape() recomputes the world centre from values 0 to 2 when
  // only the translation changed.
  int ShapeParams(float out[6]) const override {
    for (int i = 0; i < 3; ++i) {
      out[i] = center[i];
      out[3 + i] = size[i];
    }
    return 6;
  }

 public:
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BoxCollider, isTrigger), SW_FIELD(BoxCollider, center), SW_FIELD(BoxCollider, size)};
  }
};

}  // namespace engine
