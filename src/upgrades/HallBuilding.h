#pragma once
// The reception's upgrade model (building 11): receptionist counters (unit 1101) with their
// service times (unit 1102, one per counter, naming its counter as predecessor), the two
// passenger-flow billboards (1103, 1104) and the flower stand (1105).
#include <map>

#include "upgrades/FacilityBuilding.h"

class HallBuilding : public FacilityBuilding {
 public:
  static constexpr int kCounterUnit = 1101;
  static constexpr int kServiceTimeUnit = 1102;
  static constexpr int kBillboardUnit = 1103;
  static constexpr int kBillboard2Unit = 1104;
  static constexpr int kFlowerUnit = 1105;
  static constexpr int kBillboard = 11031;
  static constexpr int kBillboard2 = 11041;
  static constexpr int kFlowers = 11051;
  // A counter whose service time the tables do not give serves in this many seconds.
  static constexpr float kMissingServiceTime = 20;

  int receptionistCount = 0;                 // counters opened since the scene started
  std::map<int, int> receptionistTimeDic;   // counter data id -> its service-time data id

  explicit HallBuilding(UpgradeFacilities& facilities);

  void InitShowUnitBuilding() override;
  void UnlockUnit(int dataId, bool isInit);
  void UpdateReceptionist(int dataId);
  // `dataId` is a service time (unit 1102): it goes to the counter it names.
  void UpdateTime(int dataId);
  void UnlockParkingBillboard(int dataId, bool init);
  void UpdateParkingBillboard(int dataId);
  void UnlockFlowers(int dataId, bool init);
  void UpdateFlowers(int dataId);
  // Takes in the row's service times of counters not known yet (all of them at start).
  void UpdateTimeDic();
  SeatActor GetReceptionistData(int dataId) const;

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
  void BuildingStep(int level) override;
};
