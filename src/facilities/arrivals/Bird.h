#pragma once
// A bird of the scene's decoration: perched, it idles, now and then hops, and after a random
// while flies a curved arc to another perch. The component sits on the bird's model; the
// model's parent is the root that moves and carries the heading.
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

enum class BirdStatus { Idle = 0, Fly = 1, KeepFlying = 2 };

class BirdAnimationName {
 public:
  static constexpr const char* Idle = "idle";
  static constexpr const char* Idle2 = "idle_2";
  static constexpr const char* TakeOff = "take off";
  static constexpr const char* Fly = "fly_1";
  static constexpr const char* Landing = "landing";
};

class Bird : public engine::Behaviour {
 public:
  BirdStatus birdStatus = BirdStatus::KeepFlying;  // KeepFlying: moved by someone else
  float flySpeed = 10;  // units per frame towards the arc's current point
  engine::Ref<engine::Transform> self;
  std::vector<engine::Ref<engine::Transform>> path;  // the perches
  engine::Ref<engine::Animator> animator;
  engine::Vector3 start{}, startTop{}, endTopPoint{}, endPoint{}, targetPos{};
  float flyRatio = 0;
  float flyHeight = 0;

  static constexpr float kMinHop = 5;       // a new perch this near is drawn again
  static constexpr int kPerchDraws = 100;
  static constexpr float kHopAfter = 5;     // seconds; only when the wait is longer than 10
  static constexpr float kHopWait = 10;

  void Fly(const engine::Vector3& perch);
  static engine::Vector3 Bezier(const engine::Vector3& p0, const engine::Vector3& p1, const engine::Vector3& p2,
                                const engine::Vector3& p3, float t);
  // The end of the idle clip: a wait of 3 to 20 s before the next flight.
  void IdleEnd();
  // The same with the wait given (seconds).
  void ScheduleFlight(float wait);
  void Idle2();
  void ChangePath();
  void Idle();
  void Idle2End() {}
  void SetPath(const std::vector<engine::Ref<engine::Transform>>& perches) { path = perches; }
  void PlayIdleAnimation();
  void PlayIdle2Animation();
  void PlayFlyAnimation();
  engine::Transform* Root() const;

  static constexpr auto Fields() { return std::tuple{SW_FIELD(Bird, flySpeed)}; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Play(const char* state);
};
