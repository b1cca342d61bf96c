#pragma once
// The church's upgrade model (building 12): the number of pews (unit 1201) and the church's
// charge (unit 1202).
#include "upgrades/FacilityBuilding.h"

class FarewellBuilding : public FacilityBuilding {
 public:
  static constexpr int kPewUnit = 1201;
  static constexpr int kChargeUnit = 1202;
  static constexpr int kCharge = 12021;

  explicit FarewellBuilding(UpgradeFacilities& facilities);

  void InitShowUnitBuilding() override;
  // The starting pews and, from level 2, the count of the level's row once per level above 1.
  void Unlock(int dataId);
  void UpdateCharge(int dataId);
  static int PewCount(int dataId);

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
};
