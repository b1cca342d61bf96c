/*
 * Drives the reception: counters, their service times, two parking billboards and the flower
 * seller. A counter and its service time are separate data ids, joined by receptionistTimeDic,
 * which must be filled before a counter's record is built. At start the bought counters are opened
 * first, then the tutorial's counter is handled, then the billboards and flowers. Later purchases
 * arrive through UnitStep, which picks the facility call, the mission and the effect by unit.
 */
#include "upgrades/HallBuilding.h"

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "facilities/arrivals/SeatActor.h"

namespace {
constexpr const char* kNoServiceTime = "接待员不存在唯一匹配的时间数据，请检查数据表!";

// The service time of the tutorial's counter: the first row of the first time table.
float TutorialServiceTime() {
  const GameData* gd = G::dc.gd.get();
  // Falls back to one second when the configuration or its first table is missing, so the tutorial
  // counter still gets a usable time.
  if (!gd || gd->upgradeTimeTables.empty() || gd->upgradeTimeTables[0].timeTables.empty()) return 1.0f;
  return gd->upgradeTimeTables[0].timeTables[0].time;
}
}  // namespace

HallBuilding::HallBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::Hall, MissionConditionType::UpgradeHall, "Hall", "HallBuilding") {}

// Turns the link round: a service time names its counter as its preceding data id, while the map
// leads from the counter to the time. Entries are only added here, so pairs found on an earlier
// row remain.
void HallBuilding::UpdateTimeDic() {
  for (int dataId : RowDataIds()) {
    if (UnitOf(dataId) != kServiceTimeUnit) continue;
    // The first service time naming a counter is its own.
    receptionistTimeDic.try_emplace(BuildingLevelData::GetPreDataIDByDataID(dataId), dataId);
  }
}

void HallBuilding::InitShowUnitBuilding() {
  ShowSceneAtStart();
  // Must precede the loop below, because UnlockUnit looks up each counter's time in this map and
  // would otherwise log an error and use kMissingServiceTime.
  UpdateTimeDic();
  for (int dataId : RowDataIds())
    if (UnitOf(dataId) == kCounterUnit && Level(dataId) > 0) UnlockUnit(dataId, false);
  const std::vector<int> row = RowDataIds();
  // Past the table the row is empty, and front() on an empty vector is undefined.
  if (GameLinks::IsNewbieGuide() && !row.empty()) {
    const int first = row.front();
    if (UIServices::Current().WorldID() == 2) {
      // Runs after the loop that opens bought counters; the gift opens its counter through
      // UnitStep, so the earlier loop has not seen it as bought.
      UpgardeUnit(first, CostStatus::BuyFree);
    } else {
      // World 1's tutorial serves at a counter of its own, bought by nobody; where that counter
      // is open already (a free first unit), it only takes the tutorial's service time.
      SeatActor record = SlotRecord(first);
      record.waitTime = TutorialServiceTime();
      if (Level(first) > 0) {
        facilities_.ReceptionistUpgrade(record);
      } else {
        // The stored level is 0 on this branch, so the record is given level 1 by hand. Nothing is
        // stored, and neither receptionistCount nor the unlock mission is touched.
        record.level = 1;
        facilities_.AddReceptionistCount(record, false);
      }
    }
  }
  // The unlock calls do nothing at level 0. They come before the updates so that a bought
  // billboard or flower seller is added before its time or charge is set.
  UnlockParkingBillboard(kBillboard, true);
  UnlockParkingBillboard(kBillboard2, true);
  UpdateParkingBillboard(kBillboard);
  UpdateParkingBillboard(kBillboard2);
  UnlockFlowers(kFlowers, true);
  UpdateFlowers(kFlowers);
}

SeatActor HallBuilding::GetReceptionistData(int dataId) const {
  SeatActor record = SlotRecord(dataId);
  if (auto it = receptionistTimeDic.find(dataId); it != receptionistTimeDic.end()) {
    record.waitTime = Time(it->second);
  } else {
    Log::Warn("HallBuilding::GetReceptionistData -> counter {}", dataId);
    Log::Error(kNoServiceTime);
    // The record is still returned, so a counter without a time row opens with this substitute
    // instead of not at all.
    record.waitTime = kMissingServiceTime;
  }
  return record;
}

void HallBuilding::UnlockUnit(int dataId, bool /*isInit*/) {
  // Counts the counters opened through this method, so two reopened at start report 1 and 2; the
  // one World 1's tutorial adds directly is not included.
  ++receptionistCount;
  facilities_.AddReceptionistCount(GetReceptionistData(dataId), true);
  SendMission(MissionConditionType::UnlockReceptionist, receptionistCount);
}

void HallBuilding::UpdateReceptionist(int dataId) { facilities_.ReceptionistUpgrade(GetReceptionistData(dataId)); }

void HallBuilding::UpdateTime(int dataId) {
  const int counter = BuildingLevelData::GetPreDataIDByDataID(dataId);
  if (counter <= 0) {
    Log::Error(kNoServiceTime);
    return;
  }
  // The purchase concerns the time, but the facility takes a whole counter record. Level and
  // charge therefore come from the counter's data id, and only the wait time from the one just
  // bought.
  SeatActor record = SlotRecord(counter);
  record.waitTime = Time(dataId);
  facilities_.ReceptionistUpgrade(record);
}

void HallBuilding::UnlockParkingBillboard(int dataId, bool init) {
  if (Level(dataId) <= 0) return;
  if (dataId == kBillboard2)
    facilities_.AddParkingBillboard2();
  else if (dataId == kBillboard)
    facilities_.AddParkingBillboard(init);
}

void HallBuilding::UpdateParkingBillboard(int dataId) {
  // Unlike the flower update, this has no level check, so at start the time is sent for billboards
  // not yet bought as well.
  const float seconds = Time(dataId);
  if (dataId == kBillboard2)
    facilities_.UpgreateParkingBillboard2(seconds);
  else if (dataId == kBillboard)
    facilities_.UpgreateParkingBillboard(seconds);
}

void HallBuilding::UnlockFlowers(int dataId, bool init) {
  if (Level(dataId) > 0) facilities_.AddFlowersNpc(init);
}

void HallBuilding::UpdateFlowers(int dataId) {
  if (Level(dataId) > 0) facilities_.SetFlowerCharge(Charge(dataId));
}

// The position in `at` counts only when the facility reports it as placed; Effect shows nothing
// otherwise.
void HallBuilding::UnitStep(int dataId, int unitId, int level, CostStatus status) {
  engine::Vector3 at;
  switch (unitId) {
    case kCounterUnit: {
      // A gift to a counter that is open already (level above 1) raises it, never opens it twice.
      if ((status == CostStatus::Buy || status == CostStatus::BuyFree) && level <= 1)
        UnlockUnit(dataId, false);
      else
        UpdateReceptionist(dataId);
      SendMission(MissionConditionType::UpgradeReceptionist, level);
      const bool placed = facilities_.ReceptionFxPosition(kCounterUnit, dataId, at);
      Effect(kCounterUnit, placed, at);
      return;
    }
    case kServiceTimeUnit: {
      UpdateTime(dataId);
      SendMission(MissionConditionType::UpgradeReceptionTime, level);
      const bool placed =
          facilities_.ReceptionFxPosition(kServiceTimeUnit, BuildingLevelData::GetPreDataIDByDataID(dataId), at);
      // The position is looked up by the time unit and the counter's data id, but the effect shown
      // is the counter's own.
      Effect(kCounterUnit, placed, at);
      return;
    }
    case kBillboardUnit:
    case kBillboard2Unit: {
      if (status == CostStatus::Buy)
        UnlockParkingBillboard(dataId, false);
      else
        UpdateParkingBillboard(dataId);
      SendMission(unitId == kBillboardUnit ? MissionConditionType::UpgradePassengerFlowTime
                                           : MissionConditionType::UpgradeNewCustomerCD,
                  level);
      // Both billboards share the first one's unit for position and effect; the data id tells them
      // apart.
      const bool placed = facilities_.ReceptionFxPosition(kBillboardUnit, dataId, at);
      Effect(kBillboardUnit, placed, at);
      return;
    }
    case kFlowerUnit: {
      if (status == CostStatus::Buy)
        UnlockFlowers(dataId, false);
      else
        UpdateFlowers(dataId);
      SendMission(MissionConditionType::UpgradeFlowers, level);
      const bool placed = facilities_.ReceptionFxPosition(kFlowerUnit, dataId, at);
      Effect(kFlowerUnit, placed, at);
      return;
    }
    default: return;
  }
}

void HallBuilding::BuildingStep(int level) {
  // Extends the map from the current row before the shared step, so that counters bought later
  // find their service time.
  UpdateTimeDic();
  FacilityBuilding::BuildingStep(level);
}
