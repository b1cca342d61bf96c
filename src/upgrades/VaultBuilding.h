#pragma once
// The vault's upgrade model (building 16): the cap of tips it holds (unit 1601) and the cap of
// offline earnings (unit 1602).
#include "upgrades/FacilityBuilding.h"

class VaultBuilding : public FacilityBuilding {
 public:
  static constexpr int kTipUnit = 1601;
  static constexpr int kOfflineUnit = 1602;
  static constexpr int kTips = 16011;
  static constexpr int kOffline = 16021;

  explicit VaultBuilding(UpgradeFacilities& facilities);

  void InitShowUnitBuilding() override;
  void UpdateGratuity(int dataId);
  void UpdateOfflineRevenue(int dataId);
  // The starting cap plus what each level below the data id's own added.
  static float GratuityCap(int dataId);

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
};
