#pragma once
// A drag-to-move test controller: the object moves on the ground plane by the whole drag since
// the touch began, again at every move call (the anchor never follows). Fed by a touch source
// of a test scene; nothing in the game calls it.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class Player : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> player;  // its own object
  engine::Vector2 lastMouseClickPos{0, 0};

  void ControlStart(float x, float y);
  void ControlMove(float x, float y);
  void ControlEnd(float, float) {}

 protected:
  void Start() override;
};
