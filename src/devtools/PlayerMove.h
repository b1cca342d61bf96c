#pragma once
// A joystick-like test controller: a drag sets a step along its direction, at one speed inside
// `radius` and another beyond it, and each physics step turns the object to face that step,
// moves it and clears it. `Rocker` keeps the drag's first anchor, `Rrag` moves the anchor to the
// finger after every call. Fed by a touch source of a test scene; nothing in the game calls it.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

enum class MoveType { Rocker = 0, Rrag = 1 };

class PlayerMove : public engine::Behaviour {
 public:
  MoveType moveType = MoveType::Rocker;
  float radius = 100;         // screen pixels
  float speedCircleIn = 0;    // world units per second, drag within the radius
  float speedCircleOut = 0;   // world units per second, beyond it
  engine::Ref<engine::GameObject> player;  // its own object
  engine::Vector2 lastMouseClickPos{0, 0};
  engine::Vector3 playerOffsets{0, 0, 0};  // this physics step's move

  void ControlStart(float x, float y);
  void ControlMove(float x, float y);
  void ControlEnd(float, float) {}
  void Limit(engine::GameObject*) {}

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(PlayerMove, moveType), SW_FIELD(PlayerMove, radius),
                      SW_FIELD(PlayerMove, speedCircleIn), SW_FIELD(PlayerMove, speedCircleOut)};
  }

 protected:
  void Start() override;
  void FixedUpdate() override;
};
