/*
 * Turns the cemetery's stored upgrade levels into facility settings, once at scene start and again
 * after a purchase. The start hands over row and column totals worked out from the configured base
 * and the level. Later, a row purchase adds what its level brings one by one, while a column
 * purchase sends the new total. The steps read the stored level again instead of taking the new
 * one, so a purchase must be stored before UnitStep runs.
 */
#include "upgrades/CemeteryBuilding.h"

#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/NumberCast.h"

namespace {
OriginBuildData Origin() {
  // Without loaded configuration a default-made record supplies the base counts, so callers need
  // no null check.
  const GameData* gd = G::dc.gd.get();
  return gd ? gd->originBuildData : OriginBuildData{};
}

// Levels 0 and 1 both give the base. With base 3, level 4 and count 2 the result is 3 + 3 * 2 = 9.
// The 1LL keeps the product in 64 bits, so it cannot overflow int before it is clamped.
int Grown(int base, int level, int count) { return ClampToInt(base + (level > 1 ? (level - 1LL) * count : 0)); }
}  // namespace

CemeteryBuilding::CemeteryBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::Cemetery, MissionConditionType::UpgradeCemetery, "Cemetery",
                       "CemeteryBuilding") {}

int CemeteryBuilding::Rows() {
  const int level = Level(kRows);
  return Grown(Origin().cemeteryRowCount, level, CountOf(kRows, level));
}

int CemeteryBuilding::Columns() {
  const int level = Level(kColumns);
  return Grown(Origin().cemeteryColumnCount, level, CountOf(kColumns, level));
}

bool CemeteryBuilding::ColumnsLeft() {
  auto it = unitDataIDMaxLevelDic.find(kColumns);
  // A data id without an entry counts as having maximum 0, so at level 0 it reads as nothing left
  // to buy.
  const int max = it == unitDataIDMaxLevelDic.end() ? 0 : it->second;
  return Level(kColumns) != max;
}

void CemeteryBuilding::InitShowUnitBuilding() {
  facilities_.InitCemetery(Rows(), Columns(), Charge(kCharge), Time(kResetTime), Level(kBusCount),
                           Time(kDiggingTime), Time(kBuryTime), kResetCost);
  // The fare is sent apart from the values above because it depends on the level: at level 0 it is
  // 0, whatever the charge lookup gives.
  UpdateCemeteryBusCharage(kBusFare);
  ShowSceneAtStart();
  facilities_.SetCemeteryUnlockIcon(ColumnsLeft());
}

void CemeteryBuilding::UnlockUnit(int dataId, bool isInit) {
  // The level is already the new one, so this is the count of the row just reached; a count of 0
  // adds nothing and plays no sound.
  const int n = CountOf(dataId, Level(dataId));
  for (int i = 0; i < n; ++i) {
    facilities_.AddCemetery(isInit);
    PlayUnlockSound();
  }
  facilities_.SetCemeteryUnlockIcon(ColumnsLeft());
}

void CemeteryBuilding::UnlockColumn(int dataId) {
  const int level = Level(dataId);
  facilities_.CemeteryColumnUpgrade(Grown(Origin().cemeteryColumnCount, level, CountOf(dataId, level)));
  facilities_.SetCemeteryUnlockIcon(ColumnsLeft());
  PlayUnlockSound();
}

void CemeteryBuilding::UpdateCemeteryCharage(int dataId) { facilities_.SetCemeteryCharge(Charge(dataId)); }
void CemeteryBuilding::UpdateCemeteryRsetTime(int dataId) { facilities_.SetCemeteryResetTime(Time(dataId)); }

void CemeteryBuilding::UpdateCemeteryBusCount(int dataId) {
  facilities_.SetCemeteryBusCount(Level(dataId));
  PlayUnlockSound();
}

void CemeteryBuilding::UpdateCemeteryBusCharage(int dataId) {
  facilities_.SetCemeteryBusFare(Level(dataId) > 0 ? Charge(dataId) : 0);
}

void CemeteryBuilding::UpdateCemeteryDiggingTime(int dataId) { facilities_.SetCemeteryDiggingTime(Time(dataId)); }
void CemeteryBuilding::UpdateCemeteryBuryTime(int dataId) { facilities_.SetCemeteryBuryTime(Time(dataId)); }

void CemeteryBuilding::UnitStep(int dataId, int unitId, int level, CostStatus /*status*/) {
  // Left unset because the default case returns before it is read; a new case must assign it.
  MissionConditionType mission;
  switch (unitId) {
    case 1401: UnlockUnit(dataId, false); mission = MissionConditionType::UpgradeBuryRow; break;
    case 1402: UnlockColumn(dataId); mission = MissionConditionType::UpgradeBuryColumn; break;
    case 1403: UpdateCemeteryCharage(dataId); mission = MissionConditionType::UpgradeBuryProfit; break;
    case 1404: UpdateCemeteryRsetTime(dataId); mission = MissionConditionType::UpgradeBuryResetTime; break;
    case 1405: UpdateCemeteryBusCount(dataId); mission = MissionConditionType::UpgradeBuryCarCount; break;
    case 1406: UpdateCemeteryBusCharage(dataId); mission = MissionConditionType::UpgradeBuryCarProfit; break;
    case 1407: UpdateCemeteryDiggingTime(dataId); mission = MissionConditionType::UpgradeBuryDiggingTime; break;
    case 1408: UpdateCemeteryBuryTime(dataId); mission = MissionConditionType::UpgradeBuryBuryTime; break;
    default: return;
  }
  SendMission(mission, level);
}
