#pragma once
// A door or railing of the halls that opens while a person or a worker stands in its trigger and
// closes by itself about one opening time after the last of them has left.
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

enum class DoorMoveType { Position = 0, Rotation = 1 };
enum class DoorType { Door = 0, Railing = 1 };

class ReceptionDoor : public engine::Behaviour {
 public:
  DoorMoveType doorMoveType = DoorMoveType::Position;
  DoorType doorType = DoorType::Door;
  engine::Ref<engine::Transform> leftDoor, rightDoor;  // closed at local zero
  engine::Vector3 start{0};  // a railing's open local rotation (Euler degrees)
  engine::Vector3 end{0};    // and its closed one

  static constexpr float kSlide = 2.5f;                            // units each leaf slides
  static constexpr float kSlideTime = 0.5f;                        // seconds, out and back
  static constexpr float kSwing = 90, kSwingTime = 0.3f, kSwingBack = 0.4f;   // degrees, seconds
  static constexpr float kRailOpen = 0.2f, kRailDelay = 1, kRailClose = 1;    // seconds

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ReceptionDoor, doorMoveType), SW_FIELD(ReceptionDoor, doorType),
                      SW_FIELD(ReceptionDoor, leftDoor),     SW_FIELD(ReceptionDoor, rightDoor),
                      SW_FIELD(ReceptionDoor, start),        SW_FIELD(ReceptionDoor, end)};
  }

 protected:
  void Start() override;
  void Update() override;
  void OnTriggerStay(engine::Collider* other) override;

 private:
  // One moving part: a leaf or the railing itself.
  struct Part {
    engine::Ref<engine::Transform> t;
    engine::Vector3 open, closed;
    float openTime, closeTime, closeDelay;
    bool turns;
    engine::TweenPtr tween;
    bool opening = false;
  };
  std::vector<Part> parts_;
  double lastContact_ = -1e9;  // game seconds
  void Open();
  static engine::TweenPtr Go(Part& p, const engine::Vector3& to, float seconds);
};
