/*
 * Turns one data id of unit 1001 into three numbered spaces in the scene. At start the groups
 * already above level 0 are opened again; later UnitStep opens a group on purchase or refreshes
 * its spaces on a level-up. Both routes take the numbers from GetThreeSpaceID and hand over the
 * same record three times with only its unitId changed.
 */
#include "upgrades/ParkingBuilding.h"

#include <cstdint>
#include <limits>

#include "core/Log.h"
#include "facilities/arrivals/SeatActor.h"

ParkingBuilding::ParkingBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::Parking, MissionConditionType::UpgradeParking, "Parking",
                       "ParkingBuilding") {}

void ParkingBuilding::InitShowUnitBuilding() {
  ShowSceneAtStart();
  for (int dataId : RowDataIds())
    if (UnitOf(dataId) == kSpaceUnit && Level(dataId) > 0) UnlockUnit(dataId, true);
}

std::array<int, 3> ParkingBuilding::GetThreeSpaceID(int unitId, int dataId) {
  std::array<int, 3> ids{};
  // Keeps the modulo below from dividing by zero; the three zeros returned are skipped by the
  // callers.
  if (unitId <= 0) return ids;
  // Data id 10012 gives 10012 % 1001 = 2, so the numbers are 4, 5 and 6 and the ids 10014, 10015
  // and 10016.
  const int k = dataId % unitId;
  for (int i = 0; i < 3; ++i) {
    const int64_t n = 3 * static_cast<int64_t>(k) - 2 + i;
    // Written side by side: the unit's digits, then the space number's.
    int64_t id = unitId;
    // One factor of ten for each digit of n: 1001 becomes 10010 for n = 4, but 100100 for n = 10.
    for (int64_t rest = n; rest > 0; rest /= 10) id *= 10;
    id += n;
    // With k = 0 the numbers are -2, -1 and 0, and all three are refused. The sum is kept in 64
    // bits so that an id too large for int is caught before the cast.
    if (n < 1 || id > std::numeric_limits<int>::max()) {
      Log::Error("ParkingBuilding::GetThreeSpaceID -> data id {} names no space", dataId);
      continue;
    }
    ids[static_cast<size_t>(i)] = static_cast<int>(id);
  }
  return ids;
}

SeatActor ParkingBuilding::GetPakingData(int dataId) { return SlotRecord(dataId); }

void ParkingBuilding::UnlockUnit(int dataId, bool isInit) {
  // Groups opened again at start count too, so the mission is told the total and not just this
  // session's purchases.
  ++parkingLotCount;
  SeatActor record = GetPakingData(dataId);
  for (int spaceId : GetThreeSpaceID(kSpaceUnit, dataId)) {
    if (spaceId == 0) continue;
    record.unitId = spaceId;
    facilities_.AddParking(record, isInit);
  }
  SendMission(MissionConditionType::UnlockParkingLot, parkingLotCount);
}

void ParkingBuilding::UpdateParkingSpaceData(int dataId) {
  SeatActor record = GetPakingData(dataId);
  for (int spaceId : GetThreeSpaceID(kSpaceUnit, dataId)) {
    if (spaceId == 0) continue;
    record.unitId = spaceId;
    facilities_.ParkingUpgrade(record);
  }
}

void ParkingBuilding::UnitStep(int dataId, int unitId, int level, CostStatus status) {
  if (unitId != kSpaceUnit) return;
  if (status == CostStatus::Buy)
    UnlockUnit(dataId, false);
  else
    UpdateParkingSpaceData(dataId);
  SendMission(MissionConditionType::UpgradeParkingLotSpace, level);
  engine::Vector3 at;
  const bool placed = facilities_.ParkingFxPosition(dataId, at);
  Effect(kSpaceUnit, placed, at);
}
