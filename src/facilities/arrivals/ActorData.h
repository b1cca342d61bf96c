#pragma once
// The moving record shared by the people of the customer road and the staff: speeds, the turn
// time, the contact weight, the yield clock and the one-shot arrival callbacks. Every speed is
// read through the global actor factor, so one number freezes or hurries every mover.
#include <deque>
#include <functional>
#include <vector>

#include "core/SpeedManager.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/TurnMemo.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

class ActorData : public engine::Behaviour {
 public:
  // Layers of the movers: on kMeetLayer they touch each other; kQuietLayer touches nothing.
  static constexpr int kMeetLayer = 9;
  static constexpr int kQuietLayer = 11;
  static constexpr float kHideEmojiDelay = 3.0f;  // seconds a bubble stays after the last show

  engine::Transform* self = nullptr;
  std::vector<std::function<void()>> action;     // pending arrival callbacks
  std::vector<std::function<void()>> nowAction;  // the ones being fired
  float speed = 5;          // units per second, before the global factor
  float rotateTime = 0.15f; // seconds a turn takes
  float animatorSpeed = 1;
  float meetWeight = 0;     // the heavier of two touching movers stops; negative: never involved
  engine::Vector3 moveDirction{0, 0, 0};
  float moveDistance = 0;
  float originSpeed = 0;    // restored when a yield ends
  float dazeTime = 0.2f;    // seconds a yield lasts
  float cueDazeTime = 0.2f; // seconds left of it
  float driveSpeed = 10;
  float walkSpeed = 2;
  float runSpeed = 5;
  float clickSpeed = 6;

  // Read by every mover every frame: inline, not a call.
  float Speed() const { return speed * SpeedManager::ActorSpeed; }
  float AnimatorSpeed() const { return animatorSpeed * SpeedManager::ActorSpeed; }
  void SetAnimatorSpeed(float value) { animatorSpeed = value; }
  float RotateSpeedRatio() const {
    // A frozen world turns nobody (the ratio is then "infinitely slow", read as not positive).
    return SpeedManager::ActorSpeed > 0 ? rotateTime / SpeedManager::ActorSpeed : 0.0f;
  }

  // The fields a mover template may carry, for the field lists of Actor and NPC.
  template <class T>
  static constexpr auto MoverFields() {
    return std::tuple{SW_FIELD(T, speed),      SW_FIELD(T, rotateTime), SW_FIELD(T, animatorSpeed),
                      SW_FIELD(T, meetWeight), SW_FIELD(T, dazeTime),   SW_FIELD(T, driveSpeed),
                      SW_FIELD(T, walkSpeed),  SW_FIELD(T, runSpeed),   SW_FIELD(T, clickSpeed)};
  }

 protected:
  void Awake() override;
  // Fires the pending callbacks once the queue is empty; a callback may append more, which then
  // wait for the end of whatever path it queued. Asked every frame by every standing mover,
  // mostly with nothing pending: the test is inline.
  void FireArrival() {
    if (!action.empty()) FirePending();
  }
  // Turns toward a point with a look-at tween of rotateTime (when turning is not frozen).
  void TurnToward(const engine::Vector3& point);
  // Puts the mover's object on a layer of movers and makes sure the quiet layer meets nobody.
  void SetMoverLayer(int layer);
  // Keeps a shown bubble `offset` above the mover, facing the camera.
  void CarryBubble(engine::GameObject* bubble, TurnMemo<engine::Vector3>& turn, PlaceMemo& place,
                   const engine::Vector3& offset);

 private:
  void FirePending();
};
