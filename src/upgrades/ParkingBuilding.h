#pragma once
// The parking lot's upgrade model (building 10): each data id of unit 1001 opens a group of
// three spaces and sets their charge.
#include <array>

#include "upgrades/FacilityBuilding.h"

class ParkingBuilding : public FacilityBuilding {
 public:
  static constexpr int kSpaceUnit = 1001;

  int parkingLotCount = 0;  // groups opened since the scene started

  explicit ParkingBuilding(UpgradeFacilities& facilities);

  void InitShowUnitBuilding() override;
  void UnlockUnit(int dataId, bool isInit);
  void UpdateParkingSpaceData(int dataId);
  // The k-th group's spaces: the unit's digits followed by those of 3k-2, 3k-1 and 3k; 0 for
  // a number that names no space.
  static std::array<int, 3> GetThreeSpaceID(int unitId, int dataId);
  static SeatActor GetPakingData(int dataId);

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
};
