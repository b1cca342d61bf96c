/*
 * Gives the building models their shared lookups and their shared level-up step. The lookups turn
 * a data id into its stored level, charge, time or count, and fall back to null, 0 or an empty
 * list where the configuration has no row. A level-up reports its mission at once, leaves the
 * scene swap to a delayed step and then runs the handbook test.
 */
#include "upgrades/FacilityBuilding.h"

#include "config/BuildingLevelData.h"
#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"
#include "facilities/arrivals/SeatActor.h"

FacilityBuilding::FacilityBuilding(UpgradeFacilities& facilities, BuildingType building,
                                   MissionConditionType levelMission, std::string handBookWord, std::string modelName)
    : facilities_(facilities),
      building_(building),
      levelMission_(levelMission),
      handBookWord_(std::move(handBookWord)),
      modelName_(std::move(modelName)) {
  // Virtual calls made here do not reach a more derived class, so an InitValue override in a
  // concrete model would be skipped.
  InitValue(static_cast<int>(building));
}

int FacilityBuilding::Level(int dataId) { return BuildingLevelData::GetLevelByDataID(dataId); }
int FacilityBuilding::Charge(int dataId) { return BuildingLevelData::GetChargeByDataID(dataId); }
float FacilityBuilding::Time(int dataId) { return BuildingLevelData::GetTimeByDataID(dataId); }
float FacilityBuilding::Speed(int dataId) { return BuildingLevelData::GetSpeedByDataID(dataId); }

const UnlockCountTableMsg* FacilityBuilding::CountRow(int dataId, int level) {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return nullptr;
  auto it = gd->idUnitDict.find(dataId);
  if (it == gd->idUnitDict.end() || !it->second) return nullptr;
  // The count table is keyed by the unit's upgradeDataID, not by the data id itself, hence the
  // lookup in idUnitDict first.
  return BuildingLevelData::GetUnlockCountTable(it->second->upgradeDataID, level);
}

int FacilityBuilding::CountOf(int dataId, int level) {
  const UnlockCountTableMsg* row = CountRow(dataId, level);
  return row ? row->count : 0;
}

SeatActor FacilityBuilding::SlotRecord(int dataId) {
  SeatActor record;
  record.unitId = dataId;
  record.level = Level(dataId);
  record.charge = Charge(dataId);
  return record;
}

int FacilityBuilding::UnitOf(int dataId) { return BuildingLevelData::GetUnitIDByDataID(dataId); }

// Returns a copy, so a caller's list stays unchanged if the row pointer moves on; past the table
// it is empty and loops do nothing.
std::vector<int> FacilityBuilding::RowDataIds() const {
  return buildingDataTable ? buildingDataTable->unitDataIDList : std::vector<int>{};
}

void FacilityBuilding::ShowSceneAtStart() {
  facilities_.UpgradeScene(building_, BuildingLevelData::GetLevelByID(static_cast<int>(building_), 1), true);
}

void FacilityBuilding::Effect(int unitId, bool placed, const engine::Vector3& position) {
  if (placed) facilities_.ShowUpgradeFx(building_, unitId, position);
}

void FacilityBuilding::BuildingStep(int level) {
  SendMission(levelMission_, level);
  // The lambda captures plain locals rather than this. It takes its level when it runs, so after
  // two level-ups in quick succession it shows the later level, while the mission above got the
  // level of its own step.
  UpgradeFacilities* facilities = &facilities_;
  const BuildingType building = building_;
  // The swap runs only while this model lives, and the facilities live longer than the models.
  DelaySceneSwap([facilities, building](int swapLevel) { facilities->UpgradeScene(building, swapLevel, false); });
  if (!handBookWord_.empty()) facilities_.TestConditions(handBookWord_, level);
}
