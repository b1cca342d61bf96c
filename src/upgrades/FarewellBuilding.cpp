/*
 * Keeps the church's pew total and charge in line with the stored levels. Start and pew purchases
 * share one path, which sends the whole total rather than an increment.
 */
#include "upgrades/FarewellBuilding.h"

#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/NumberCast.h"

FarewellBuilding::FarewellBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::Farewell, MissionConditionType::UpgradeFarewell, "Farewell",
                       "FarewellBuilding") {}

void FarewellBuilding::InitShowUnitBuilding() {
  ShowSceneAtStart();
  for (int dataId : RowDataIds())
    if (UnitOf(dataId) == kPewUnit && Level(dataId) > 0) Unlock(dataId);
}

int FarewellBuilding::PewCount(int dataId) {
  const GameData* gd = G::dc.gd.get();
  const int base = gd ? gd->originBuildData.churchSeatCount : OriginBuildData{}.churchSeatCount;
  const int level = Level(dataId);
  if (level < 2) return base;
  // With a base of 4, level 3 and a count of 2 this gives 4 + 2 * 2 = 8. The 64-bit product is
  // clamped only after the sum.
  return ClampToInt(base + (level - 1LL) * CountOf(dataId, level));
}

// The data id is that of the pews, so the charge has to be read through kCharge.
void FarewellBuilding::Unlock(int dataId) { facilities_.SetChurchSeat(PewCount(dataId), Charge(kCharge)); }

void FarewellBuilding::UpdateCharge(int dataId) { facilities_.UpdateChurchCharge(Charge(dataId)); }

void FarewellBuilding::UnitStep(int dataId, int unitId, int level, CostStatus /*status*/) {
  if (unitId == kChargeUnit) {
    UpdateCharge(dataId);
    SendMission(MissionConditionType::UpgradeChurchChargeTable, level);
  } else if (unitId == kPewUnit) {
    Unlock(dataId);
    PlayUnlockSound();
    SendMission(MissionConditionType::UpgradeChurchTable, level);
  }
}
