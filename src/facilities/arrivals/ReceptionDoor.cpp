#include "facilities/arrivals/ReceptionDoor.h"

#include "core/Tavek.h"
#include "engine/core/Engine.h"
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
  lastContact_ = engine::Time::time();
  Open();
}

void ReceptionDoor::Open() {
  if (!parts_.empty() && parts_.front().opening) return;
  parts_.clear();
  // A tween restarted at every contact step would never move (a new tween takes its first step
  // a frame later), so a contact while the door opens only keeps it open, as a restart would.
  if (doorType == DoorType::Railing) {
    parts_.push_back({transform(), start, end, kRailOpen, kRailClose, kRailDelay, true, nullptr});
  } else if (doorType == DoorType::Door && doorMoveType == DoorMoveType::Rotation) {
    parts_.push_back({leftDoor, {0, -kSwing, 0}, {0, 0, 0}, kSwingTime, kSwingBack, 0, true, nullptr});
    parts_.push_back({rightDoor, {0, kSwing, 0}, {0, 0, 0}, kSwingTime, kSwingBack, 0, true, nullptr});
  } else if (doorType == DoorType::Door && doorMoveType == DoorMoveType::Position) {
    parts_.push_back({leftDoor, {kSlide, 0, 0}, {0, 0, 0}, kSlideTime, kSlideTime, 0, false, nullptr});
    parts_.push_back({rightDoor, {-kSlide, 0, 0}, {0, 0, 0}, kSlideTime, kSlideTime, 0, false, nullptr});
  }
  for (Part& p : parts_) {
    if (!p.t) continue;
    engine::Tweens::KillTweensOf(p.t.get());
    p.tween = Go(p, p.open, p.openTime);
    p.opening = true;
  }
}

void ReceptionDoor::Update() {
  // Closes once the opening has run to its end and one opening time has passed without contact.
  for (Part& p : parts_) {
    if (!p.opening || !p.t || (p.tween && p.tween->IsActive())) continue;
    if (engine::Time::time() - lastContact_ < p.openTime) continue;
    p.opening = false;
    p.tween = Go(p, p.closed, p.closeTime);
    if (p.tween && p.closeDelay > 0) p.tween->SetDelay(p.closeDelay);
  }
}

engine::TweenPtr ReceptionDoor::Go(Part& p, const engine::Vector3& to, float seconds) {
  return p.turns ? engine::Tweens::LocalRotate(p.t.get(), to, seconds) : engine::Tweens::LocalMove(p.t.get(), to, seconds);
}
