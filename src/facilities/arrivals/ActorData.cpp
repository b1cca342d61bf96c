/*
 * Carries out the chores movers share: firing arrival callbacks, turning, changing layer and
 * placing a bubble. Turning and bubble placement read the transform stored on waking, so they
 * depend on that having happened. The bubble's memos belong to the caller and let unchanged values
 * go unwritten.
 */
#include "facilities/arrivals/ActorData.h"

#include "core/UIServices.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/PhysicsWorld.h"

void ActorData::Awake() { self = transform(); }

void ActorData::FirePending() {
  for (auto& a : action) nowAction.push_back(std::move(a));
  action.clear();
  // nowAction is ours for the call: a callback that appends goes to `action`.
  std::vector<std::function<void()>> firing;
  firing.swap(nowAction);
  for (auto& a : firing)
    if (a) a();
}

void ActorData::TurnToward(const engine::Vector3& point) {
  if (RotateSpeedRatio() <= 0) return;
  engine::Vector3 flat = point - self->position();
  flat.y = 0;
  // A point within 0.0001 units on the ground plane gives no usable direction to face.
  if (glm::dot(flat, flat) < 1e-8f) return;
  engine::Tweens::LookAt(self, self->position() + flat, rotateTime);
}

void ActorData::SetMoverLayer(int layer) {
  auto& world = engine::PhysicsWorld::Get();
  // The quiet layer ignoring itself marks the loop as already run.
  if (!world.GetIgnoreLayerCollision(kQuietLayer, kQuietLayer))
    for (int l = 0; l < engine::PhysicsWorld::kLayers; ++l) world.IgnoreLayerCollision(kQuietLayer, l, true);
  gameObject()->SetLayer(layer);
}

void ActorData::CarryBubble(engine::GameObject* bubble, TurnMemo<engine::Vector3>& turn, PlaceMemo& place,
                            const engine::Vector3& offset) {
  if (!bubble || !bubble->activeSelf()) return;
  engine::Transform* t = bubble->transform();
  if (auto forward = UIServices::Current().CameraForward(); forward && !turn.Holds(*t, *forward)) {
    t->SetForward(*forward);
    turn.Wrote(*t, *forward);
  }
  const engine::Vector3 at = self->position() + offset;
  if (place.Holds(*t, at)) return;
  t->SetPosition(at);
  place.Wrote(*t, at);
}
