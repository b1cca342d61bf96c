#include "facilities/arrivals/ReceptionDoor.h"

#include <vector>

#include "core/Tavek.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "engine/physics/Collider.h"

void ReceptionDoor::Start() {
  // The leaves move, so nothing under the door may be treated as fixed scenery.
  std::vector<engine::Transform*> all;
  Tavek::GetAllChild(all, transform(), true);
  for (engine::Transform* t : all) t->gameObject()->isStatic = false;
}

void ReceptionDoor::OnTriggerStay(engine::Collider* other) {
  if (!other || !(other->gameObject()->CompareTag("actor") || other->gameObject()->CompareTag("npc"))) return;
  for (engine::Transform* leaf : {leftDoor.get(), rightDoor.get()})
    if (leaf) engine::Tweens::KillTweensOf(leaf);
  if (doorType == DoorType::Railing) {
    engine::Transform* self = transform();
    engine::Tweens::KillTweensOf(self);
    engine::Ref<engine::Transform> ref(self);
    const engine::Vector3 closed = end;
    engine::Tweens::LocalRotate(self, start, kRailOpen)->OnComplete([ref, closed] {
      if (ref) engine::Tweens::LocalRotate(ref.get(), closed, kRailClose)->SetDelay(kRailDelay);
    });
    return;
  }
  if (doorType != DoorType::Door) return;
  if (doorMoveType == DoorMoveType::Rotation) {
    Leaf(leftDoor.get(), engine::Vector3(0, -kSwing, 0));
    Leaf(rightDoor.get(), engine::Vector3(0, kSwing, 0));
  } else if (doorMoveType == DoorMoveType::Position) {
    Leaf(leftDoor.get(), engine::Vector3(kSlide, 0, 0));
    Leaf(rightDoor.get(), engine::Vector3(-kSlide, 0, 0));
  }
}

void ReceptionDoor::Leaf(engine::Transform* leaf, const engine::Vector3& open) {
  if (!leaf) return;
  engine::Ref<engine::Transform> ref(leaf);
  if (doorMoveType == DoorMoveType::Rotation) {
    engine::Tweens::LocalRotate(leaf, open, kSwingTime)->OnComplete([ref] {
      if (ref) engine::Tweens::LocalRotate(ref.get(), engine::Vector3(0), kSwingBack);
    });
  } else {
    engine::Tweens::LocalMove(leaf, open, kSlideTime)->OnComplete([ref] {
      if (ref) engine::Tweens::LocalMove(ref.get(), engine::Vector3(0), kSlideTime);
    });
  }
}
