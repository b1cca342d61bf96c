/*
 * Remembers where a drag began and moves the object by the drag's x and y along x and z.
 */
#include "devtools/Player.h"

#include "engine/core/Transform.h"

void Player::Start() { player = engine::Ref<engine::GameObject>(gameObject()); }

void Player::ControlStart(float x, float y) { lastMouseClickPos = {x, y}; }

void Player::ControlMove(float x, float y) {
  if (!player) return;
  player->transform()->Translate({x - lastMouseClickPos.x, 0, y - lastMouseClickPos.y}, true);
}
