#pragma once
// The morgue's upgrade model (building 13): dressing rooms with their charge (unit 1301) and
// the make-up time of every room (unit 1302).
#include "upgrades/FacilityBuilding.h"

class EmbalmingBuilding : public FacilityBuilding {
 public:
  static constexpr int kRoomUnit = 1301;
  static constexpr int kTimeUnit = 1302;
  static constexpr int kFirstRoom = 13011;
  static constexpr int kMakeUpTime = 13021;

  int m_iRoomCount = 0;     // dressing rooms opened since the scene started
  int m_iChargeDataID = 0;  // the row's make-up time data id
  int m_iCharage = 0;

  explicit EmbalmingBuilding(UpgradeFacilities& facilities);

  void InitShowUnitBuilding() override;
  void UnlockUnit(int dataId, bool isInit);
  void UpdateRoomData(int dataId);
  static SeatActor GetRoomData(int dataId);
  // Every dressing room takes the make-up time of the data id; the tutorial restores the
  // normal time through here.
  void UpdateTime(int dataId);

 protected:
  void UnitStep(int dataId, int unitId, int level, CostStatus status) override;
};
