#pragma once
// The cemetery's upgrade model (building 14): grave rows (1401), open plots per row (1402), the
// burial charge (1403), the row reset time (1404), the buses and their fare (1405, 1406), and the
// digging and filling times (1407, 1408).
#include "upgrades/FacilityBuilding.h"

class CemeteryBuilding : public FacilityBuilding {
 public:
  static constexpr int kRowUnit = 1401;
  static constexpr int kRows = 14011;
  static constexpr int kColumns = 14021;
  static constexpr int kCharge = 14031;
  static constexpr int kResetTime = 14041;
  static constexpr int kBusCount = 14051;
  static constexpr int kBusFare = 14061;
  static constexpr int kDiggingTime = 14071;
  static constexpr int kBuryTime = 14081;
  static constexpr int kResetCost = 100;

  explicit CemeteryBuilding(UpgradeFacilities& facilities);

  void InitShowUnitBuilding() override;
  void UnlockUnit(int dataId, bool isInit);
  void UnlockColumn(int dataId);
  void UpdateCemeteryCharage(int dataId);
  void UpdateCemeteryRsetTime(int dataId);
  void UpdateCemeteryBusCount(int dataId);
  void UpdateCemeteryBusCharage(int dataId);
  void UpdateCemeteryDiggingTime(int dataId);
  void UpdateCemeteryBuryTime(int dataId);
  // Base count plus what each level above the first added: (level - 1) x the count of its row.
  static int Rows();
  static int Columns();

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;

 private:
  // The lock marker shows while the plots per row can still be bought on this building level.
  bool ColumnsLeft();
};
