/*
 * Passes the lounge's upgrade values on to the facilities. At start the bench total is set in one
 * call, followed by rest time, fee and walking speed. After a level-up UnitStep applies only the
 * unit that changed and then reports the new level to the missions.
 */
#include "upgrades/StaffBuilding.h"

#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"

StaffBuilding::StaffBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::Staff, MissionConditionType::UpgradeStaff, "Staff", "StaffBuilding") {}

void StaffBuilding::InitShowUnitBuilding() {
  const GameData* gd = G::dc.gd.get();
  // Without loaded tables the base count is the default member value of OriginBuildData.
  int benches = gd ? gd->originBuildData.staffLoungeCount : OriginBuildData{}.staffLoungeCount;
  const std::vector<int> row = RowDataIds();
  // The count row's curLevelCount comes on top of the base: a base of 2 and a row with 3 would set
  // up 5 benches. No row leaves the base alone.
  if (!row.empty())
    if (const UnlockCountTableMsg* counted = CountRow(row.front(), Level(kBenches))) benches += counted->curLevelCount;
  facilities_.InitStaffLounge(benches);
  UpgardeIdleTime(kRest);
  UpdateStaffProfit(kFee);
  UpgardeWalkSpeed(kSpeed);
  ShowSceneAtStart();
}

void StaffBuilding::UnlockStaffStool(int dataId) {
  const int added = CountOf(dataId, Level(dataId));
  // A count of zero adds no bench and plays no sound.
  for (int i = 0; i < added; ++i) {
    facilities_.AddLoungeSeat();
    PlayUnlockSound();
  }
}

void StaffBuilding::UpgardeIdleTime(int dataId) { facilities_.SetBlackMenIdleTime(Time(dataId)); }

void StaffBuilding::UpgardeWalkSpeed(int dataId) { facilities_.SetBlackMenWalkSpeed(Speed(dataId)); }

void StaffBuilding::UpdateStaffProfit(int dataId) {
  // Before the first purchase the fee is set to 0 and no charge is looked up.
  facilities_.SetStaffCharge(Level(dataId) <= 0 ? 0 : Charge(dataId));
}

void StaffBuilding::UnitStep(int dataId, int unitId, int level, CostStatus /*status*/) {
  switch (unitId) {
    case kBenchUnit:
      UnlockStaffStool(dataId);
      SendMission(MissionConditionType::UpgradeStaffCount, level);
      return;
    case kRestUnit:
      UpgardeIdleTime(dataId);
      SendMission(MissionConditionType::UpgradeStaffIdleTime, level);
      return;
    case kSpeedUnit:
      UpgardeWalkSpeed(dataId);
      SendMission(MissionConditionType::UpgradeStaffSpeed, level);
      return;
    case kFeeUnit:
      UpdateStaffProfit(kFee);
      SendMission(MissionConditionType::UpgradeStaffProfit, level);
      return;
    default: return;
  }
}
