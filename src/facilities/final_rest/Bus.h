#pragma once
// One shuttle in its bay: the driver worker is the moving vehicle, the model and the seats ride
// on it. A rider walks to it at a stop and boards (the cemetery's bus line) or boards at once
// (the crematorium's buggies); the line decides where the bus goes and when it is free.
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Actor;
class NPC;
class BusStation;

class Bus : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> seat;  // the bay: home position and heading
  engine::Ref<NPC> driver;              // on the child "Bus"
  engine::Ref<engine::Transform> busModel;
  std::vector<engine::Ref<engine::Transform>> busSeat;  // 0 the rider, i + 1 family member i
  engine::Ref<BusStation> busStation;
  engine::Ref<Actor> actor;  // on board or on the way to board; empty while free
  bool unlock = false;
  bool IsPerform = false;  // parked at the first stop after the first bus's drive
  engine::Ref<engine::GameObject> lockIcon;
  int peopleNumber = 0;
  int peopleNumberMax = 6;
  int speed = 8;  // units per second, the driver's drive and walk speed

  void UnlockBus();
  // The rider walks to the bus standing at a stop and boards when he gets there.
  void AddActor(Actor* rider, const engine::Vector3& busStationPos);
  // The rider and the family take their seats now.
  void AddActor(Actor* rider);
  // The driver's points are queued now; it stands still for `delay` seconds, then drives them.
  void BusDepart(std::span<const engine::Vector3> points, float delay);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(Bus, peopleNumberMax), SW_FIELD(Bus, speed)}; }

 protected:
  void Awake() override;
  void Start() override;
};
