#pragma once
// The bus stop of one grave row: the family leaders who wait here for the bus, in the order
// they registered, and how long the open requests have waited. Each registration asks the line
// for one trip.
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class Transform;
}  // namespace engine
class Actor;
class ElectricVehicle;

class BusStation : public engine::Behaviour {
 public:
  // The line, found in the parents by the first stop that comes up.
  inline static engine::Ref<ElectricVehicle> electricVehicle;
  int cemeteryUnitId = 0;
  std::vector<engine::Ref<Actor>> actors;  // registered leaders, oldest first
  int index = 0;                           // in the line's stops, from 1
  float waitTime = 0;                      // seconds of open requests, raised once a second per request
  engine::Ref<engine::Transform> gotoBusStationPath;

  // Registers the leader and asks the line for a bus.
  void ActorArrivalBusStation(Actor* leader);
  void ApplyByBus();
  // The first registered leader, removed; none when nobody waits.
  Actor* ActorByBus();
  // The walk to the stop; the last point stands one unit to the stop's left.
  std::vector<engine::Vector3> GetGotoBusStationPath() const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BusStation, cemeteryUnitId), SW_FIELD(BusStation, gotoBusStationPath)};
  }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  ElectricVehicle* Line();
};
