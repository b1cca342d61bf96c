/*
 * Opens the dressing rooms that are already bought when the scene starts, and passes later
 * purchases on to the morgue. A room purchase either opens a room or refreshes its record, while a
 * time purchase sends one value that is tied to no single room. Rooms go to the facility as slot
 * records built from the stored level and charge.
 */
#include "upgrades/EmbalmingBuilding.h"

#include "core/GameLinks.h"
#include "core/UIServices.h"
#include "facilities/arrivals/SeatActor.h"

EmbalmingBuilding::EmbalmingBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::Embalming, MissionConditionType::UpgradeEmbalming, "Embalming",
                       "EmbalmingBuilding") {}

void EmbalmingBuilding::InitShowUnitBuilding() {
  ShowSceneAtStart();
  // This loop has to come before the tutorial's gift. The gift raises the stored level and opens
  // the room through UnitStep, so a loop run afterwards would open the same room a second time.
  for (int dataId : RowDataIds()) {
    const int unit = UnitOf(dataId);
    if (unit == kRoomUnit && Level(dataId) > 0)
      UnlockUnit(dataId, true);
    else if (unit == kTimeUnit)
      m_iChargeDataID = dataId;
  }
  // World 2's tutorial hands the first dressing room over for nothing.
  if (GameLinks::IsNewbieGuide() && UIServices::Current().WorldID() == 2) UpgardeUnit(kFirstRoom, CostStatus::BuyFree);
  UpdateTime(kMakeUpTime);
}

SeatActor EmbalmingBuilding::GetRoomData(int dataId) { return SlotRecord(dataId); }

void EmbalmingBuilding::UnlockUnit(int dataId, bool isInit) {
  // The mission receives the running total: three rooms reopened at start report 1, 2 and 3.
  ++m_iRoomCount;
  facilities_.AddMorgueRoom(GetRoomData(dataId), isInit);
  SendMission(MissionConditionType::UnlockDressingRoom, m_iRoomCount);
}

void EmbalmingBuilding::UpdateRoomData(int dataId) { facilities_.MorgueRoomUpgrade(GetRoomData(dataId)); }

void EmbalmingBuilding::UpdateTime(int dataId) { facilities_.MorgueRoomUpdataCharge(Time(dataId)); }

void EmbalmingBuilding::UnitStep(int dataId, int unitId, int level, CostStatus status) {
  if (unitId == kTimeUnit) {
    UpdateTime(dataId);
    SendMission(MissionConditionType::UpgradeUsedRoomTime, level);
  } else if (unitId == kRoomUnit) {
    // A gift to a room that is open already (level above 1) raises it, never opens it twice.
    if ((status == CostStatus::Buy || status == CostStatus::BuyFree) && level <= 1)
      UnlockUnit(dataId, false);
    else
      UpdateRoomData(dataId);
    // Sent for an opening too, so a first purchase reports both the room total and level 1.
    SendMission(MissionConditionType::UpgradeDressingRoom, level);
    engine::Vector3 at;
    const bool placed = facilities_.MorgueFxPosition(dataId, at);
    Effect(kRoomUnit, placed, at);
  }
}
