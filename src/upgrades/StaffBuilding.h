#pragma once
// The staff lounge's upgrade model (building 15): benches of bearer crews (unit 1501), a crew's
// rest between jobs (1502), its walking speed (1503) and the lounge's fee (1504).
#include "upgrades/FacilityBuilding.h"

class StaffBuilding : public FacilityBuilding {
 public:
  static constexpr int kBenchUnit = 1501;
  static constexpr int kRestUnit = 1502;
  static constexpr int kSpeedUnit = 1503;
  static constexpr int kFeeUnit = 1504;
  static constexpr int kBenches = 15011;
  static constexpr int kRest = 15021;
  static constexpr int kSpeed = 15031;
  static constexpr int kFee = 15041;

  explicit StaffBuilding(UpgradeFacilities& facilities);

  void InitShowUnitBuilding() override;
  // The benches the row of the data id's new level adds, one at a time.
  void UnlockStaffStool(int dataId);
  void UpgardeIdleTime(int dataId);
  void UpgardeWalkSpeed(int dataId);
  void UpdateStaffProfit(int dataId);

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
};
