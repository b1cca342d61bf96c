#pragma once
// A view-cone watch: each frame it looks for its target within a distance and a cone ahead on
// the ground plane and casts a ray at it; once the ray meets the player it stops watching.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

class CheckView : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> checkObj;
  float angle = 70;    // degrees, the whole cone
  float distance = 5;  // world units
  bool isCheck = false;

  // Degrees of the direction from p1 to p2.
  static float PointToAngle(const engine::Vector2& p1, const engine::Vector2& p2);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(CheckView, checkObj), SW_FIELD(CheckView, angle), SW_FIELD(CheckView, distance)};
  }

 protected:
  void Start() override;
  void Update() override;
};
