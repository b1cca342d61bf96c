#pragma once
// The cemetery's bus line: buses in bays at a depot and one stop per grave row. A family leader
// registers at his row's stop; once a second the oldest request goes to the first free bus,
// which fetches that one family, brings it back into its bay, charges the fare and lets it walk
// on to its car. The first bus ever bought makes one drive out to the first stop and waits there.
#include <tuple>
#include <vector>

#include "core/Listed.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/BuildId.h"
#include "facilities/arrivals/SceneBuildBase.h"

namespace engine {
class Transform;
}  // namespace engine
class Actor;
class Bus;
class BusStation;
class SeatActor;

class ElectricVehicle : public SceneBuildBase, public Listed<ElectricVehicle> {
 public:
  static constexpr const char* FirstBusPerform = "first_bus_perform";

  std::vector<BuildId> builds;
  engine::Ref<engine::Transform> busInPath;     // into the depot: children 0 and 1
  engine::Ref<engine::Transform> busOutPath;    // out of the depot: children 0 and 1
  engine::Ref<engine::Transform> actorOutPath;  // the riders' walk towards the parking lot
  std::vector<engine::Ref<Bus>> buses;          // child 0's children, in order
  std::vector<engine::Ref<BusStation>> busStations;  // child 1's children that are stops
  std::vector<engine::Ref<BusStation>> applyByBus;   // one entry per waiting rider, oldest first
  float maxWaitTIme = 30;  // seconds; taken from the tables, not consulted
  bool haveCar = false;
  int profit = 0;  // base fare per family
  int carCount = 0;

  // Unlocks the first `count` buses (the ones bought before).
  void InitElectricVehicle(int count);
  // Unlocks the next bus; its index, -1 when every bus is unlocked.
  int AddBus();
  // The first bus's one drive out to the first stop, once per installation.
  void BusPerform();
  void SetProfit(int value) { profit = value; }
  // The stop of grave row `index` (from 0); none when the line has fewer stops (logged).
  BusStation* GetBusStation(int index);
  bool IsHaveCar() const { return haveCar; }
  // Where the next bus to buy stands; false when none is left.
  bool GetNextCarPosition(engine::Vector3& position) const;
  int GetEleccticCharge() const { return ElectricVehicleCharge(profit); }
  static int ElectricVehicleCharge(int baseCharge);
  // Once a second: the oldest request gets a bus when one is free.
  void ApplyByBus();
  // Sends the first free bus to the stop; false when none is free (the request stays).
  bool ApplyByBus(BusStation* busStation);
  // Once a second: the waiting counters and the bus bubble over a leader at his stop.
  void CheckElectricVehicle();
  std::vector<engine::Vector3> GetBusOutPath(const Bus& bus, const BusStation& busStation) const;
  std::vector<engine::Vector3> GetBusInPath(const Bus& bus) const;
  std::vector<engine::Vector3> GetGoParkingLogPath(const Bus& bus) const;
  void AddElectricVehicle(const SeatActor& /*seat*/) {}

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<ElectricVehicle>(),
                          std::tuple{SW_FIELD(ElectricVehicle, builds), SW_FIELD(ElectricVehicle, busInPath),
                                     SW_FIELD(ElectricVehicle, busOutPath),
                                     SW_FIELD(ElectricVehicle, actorOutPath)});
  }

 protected:
  void Awake() override;
  void Start() override;

 private:
  int YieldWeightInBay() const { return static_cast<int>(busStations.size()) + 1; }
  void Fetch(Bus* bus, BusStation* busStation, engine::Ref<Actor> rider);
  void DropOff(Bus* bus);
  bool perSecondHooked_ = false;
};
