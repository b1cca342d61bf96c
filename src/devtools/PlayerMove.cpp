/*
 * Turns a drag into one step of movement. ControlMove works out the step from the drag's
 * direction, and FixedUpdate spends it and clears it, so several calls between two physics steps
 * replace each other and don't add up.
 */
#include "devtools/PlayerMove.h"

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

void PlayerMove::Start() { player = engine::Ref<engine::GameObject>(gameObject()); }

void PlayerMove::ControlStart(float x, float y) { lastMouseClickPos = {x, y}; }

void PlayerMove::ControlMove(float x, float y) {
  const engine::Vector2 drag = engine::Vector2(x, y) - lastMouseClickPos;
  // Length picks only the speed: with a radius of 100, drags of 20 and 90 move equally fast.
  const float speed = glm::length(drag) <= radius ? speedCircleIn : speedCircleOut;
  playerOffsets = engine::Vec3::Normalized({drag.x, 0, drag.y}) * speed * engine::Time::fixedDeltaTime();
  if (moveType == MoveType::Rrag) lastMouseClickPos = {x, y};
}

void PlayerMove::FixedUpdate() {
  if (!player) return;
  engine::Transform* t = player->transform();
  // Facing a point the object stands on has no direction: it keeps its rotation then.
  if (playerOffsets != engine::Vector3(0, 0, 0)) t->LookAt(t->position() + playerOffsets);
  t->Translate(playerOffsets, true);
  playerOffsets = {0, 0, 0};
}
