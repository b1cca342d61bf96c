/*
 * Five upgrade models share one pattern. InitShowUnitBuilding shows the scene, replays the units
 * already owned and then pushes the building-wide values such as times and fees. UnitStep handles
 * one purchase: it picks the setter by unit id, the same setters the start uses, and reports the
 * new level as mission progress. Results go out through facilities_; the models with rooms also
 * keep a running room count for their unlock missions.
 */
#include "upgrades/WingBuildings.h"

#include "config/BuildingLevelData.h"
#include "config/ConfigRecords.h"
#include "config/G.h"
#include "config/GameData.h"
#include "upgrades/CostStatus.h"

namespace {
// Without game data the defaults of OriginBuildData stand in, so the totals below still have a
// starting value.
OriginBuildData Origin() {
  const GameData* gd = G::dc.gd.get();
  return gd ? gd->originBuildData : OriginBuildData{};
}

// Tells a first purchase, paid or free, from the other statuses. Room units open a new room for it
// and otherwise only refresh the charge of an existing one.
bool BuyLike(CostStatus status) { return status == CostStatus::Buy || status == CostStatus::BuyFree; }

// A missing row counts as 0, which leaves just the starting value in the sums that use it.
int CurLevelCount(const UnlockCountTableMsg* row) { return row ? row->curLevelCount : 0; }
}  // namespace

// ---- memorial (17) --------------------------------------------------------------------------------

MemorialBuilding::MemorialBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::Memorial, MissionConditionType::UpgradeMemorial, "Memorial",
                       "MemorialBuilding") {}

void MemorialBuilding::InitShowUnitBuilding() {
  ShowSceneAtStart();
  // Each data id of unit 1701 is a room of its own, and a level above 0 means it is owned. The
  // count is not reset here, so this must run once per model or the same rooms are counted again.
  for (int dataId : RowDataIds())
    if (UnitOf(dataId) == 1701 && Level(dataId) > 0) UnlockUnit(dataId, true);
  UpdateTime(17021);
}

void MemorialBuilding::UnlockUnit(int dataId, bool isInit) {
  // The charge goes in together with the room, so a new room needs no separate UpdateRoomData
  // call.
  facilities_.AddMemorialRoom(dataId, Charge(dataId), isInit);
  ++m_iRoomCount;
  // The mission receives the running total, not 1 per room: with two rooms restored at start it
  // gets 1 and then 2, and the next purchase sends 3.
  SendMission(MissionConditionType::UnlockMemorialRoom, m_iRoomCount);
}

void MemorialBuilding::UpdateRoomData(int dataId) { facilities_.SetMemorialRoomCharge(dataId, Charge(dataId)); }
void MemorialBuilding::UpdateTime(int dataId) { facilities_.SetMemorialTime(Time(dataId)); }

// Unit 1702 changes one time for the whole building, while unit 1701 concerns only the room named
// by the data id.
void MemorialBuilding::UnitStep(int dataId, int unitId, int level, CostStatus status) {
  if (unitId == 1702) {
    UpdateTime(dataId);
    SendMission(MissionConditionType::UpgradeMemorialefficiency, level);
  } else if (unitId == 1701) {
    if (BuyLike(status)) UnlockUnit(dataId, false);
    else UpdateRoomData(dataId);
    SendMission(MissionConditionType::UpgradeMemorialRoom, level);
    engine::Vector3 at;
    // Asked for after the branch above, so a room bought just now has already been added when its
    // position is looked up.
    const bool placed = facilities_.MemorialFxPosition(dataId, at);
    Effect(1701, placed, at);
  }
}

// ---- furnaces (18) --------------------------------------------------------------------------------

CremationBuilding::CremationBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::Cremation, MissionConditionType::UpgradeCremation, "",
                       "CremationBuilding") {}

void CremationBuilding::InitShowUnitBuilding() {
  ShowSceneAtStart();
  // Only the furnace rows open something here. The three times below are set once for the
  // building, whatever number of furnaces is owned.
  for (int dataId : RowDataIds())
    if (UnitOf(dataId) == 1801 && Level(dataId) > 0) UnlockUnit(dataId, true);
  UpdateWaitTime(18021);
  UpdataCremationRoomTidyCorpseTime(18031);
  UpdataCremationRoomCoolTime(18041);
}

// Serves both the start and a purchase; isInit is passed on so the facilities can tell them apart,
// while the count and the mission are the same for both.
void CremationBuilding::UnlockUnit(int dataId, bool isInit) {
  facilities_.AddCremationRoom(dataId, Charge(dataId), isInit);
  ++m_iRoomCount;
  SendMission(MissionConditionType::UnlockCremationStove, m_iRoomCount);
}

void CremationBuilding::UpdateRoomData(int dataId) { facilities_.SetCremationCharge(dataId, Charge(dataId)); }
void CremationBuilding::UpdateWaitTime(int dataId) { facilities_.SetCremationBurnTime(Time(dataId)); }
void CremationBuilding::UpdataCremationRoomTidyCorpseTime(int dataId) { facilities_.SetCremationTidyTime(Time(dataId)); }
void CremationBuilding::UpdataCremationRoomCoolTime(int dataId) { facilities_.SetCremationCoolTime(Time(dataId)); }

void CremationBuilding::UnitStep(int dataId, int unitId, int level, CostStatus status) {
  // Only unit 1801 looks at the status and plays the effect. The other three replace a shared time
  // with the one of the new level, so a repeated call changes nothing further.
  switch (unitId) {
    case 1801: {
      if (BuyLike(status)) UnlockUnit(dataId, false);
      else UpdateRoomData(dataId);
      SendMission(MissionConditionType::UpgradeCremationStove, level);
      engine::Vector3 at;
      const bool placed = facilities_.CremationFxPosition(dataId, at);
      Effect(1801, placed, at);
      break;
    }
    case 1802: UpdateWaitTime(dataId); SendMission(MissionConditionType::UpgradeCremationTime, level); break;
    case 1803: UpdataCremationRoomTidyCorpseTime(dataId); SendMission(MissionConditionType::UpgradePickupAshes, level); break;
    case 1804: UpdataCremationRoomCoolTime(dataId); SendMission(MissionConditionType::UpgradeCremationCD, level); break;
    default: break;
  }
}

// ---- waiting room (19) ----------------------------------------------------------------------------

CremationIdleBuilding::CremationIdleBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::CremationIdle, MissionConditionType::UpgradeCremationIdle, "",
                       "CremationIdleBuilding") {}

void CremationIdleBuilding::InitShowUnitBuilding() {
  ShowSceneAtStart();
  // Unlock sets a total instead of adding to it, so if several rows qualified, the last one would
  // decide.
  for (int dataId : RowDataIds())
    if (UnitOf(dataId) == 1901 && Level(dataId) > 0) Unlock(dataId);
  UpdateCharge(19021);
}

void CremationIdleBuilding::Unlock(int dataId) {
  // The row's count is added to the starting seats as one absolute number: a start of 2 and a
  // count of 3 give 5 groups. Calling it again at the same level gives the same result.
  facilities_.SetWaitingGroups(CurLevelCount(CountRow(dataId, Level(dataId))) + Origin().cremationIdleSeat);
}

void CremationIdleBuilding::UpdateCharge(int dataId) { facilities_.SetWaitingCharge(Charge(dataId)); }

void CremationIdleBuilding::UnitStep(int dataId, int unitId, int level, CostStatus /*status*/) {
  if (unitId == 1902) {
    UpdateCharge(dataId);
    SendMission(MissionConditionType::UpgradeIdleSeatIncome, level);
  } else if (unitId == 1901) {
    // First purchase and later levels take the same path, since the total follows from the level
    // alone. The sound is played here and not in Unlock, which also runs at start.
    Unlock(dataId);
    PlayUnlockSound();
    SendMission(MissionConditionType::UpgradeCremationIdleSeat, level);
  }
}

// ---- columbarium (20) -----------------------------------------------------------------------------

BoneAshBuilding::BoneAshBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::BoneAsh, MissionConditionType::UpgradeBoneAsh, "", "BoneAshBuilding") {}

void BoneAshBuilding::InitShowUnitBuilding() {
  ShowSceneAtStart();
  for (int dataId : RowDataIds())
    if (UnitOf(dataId) == 2001 && Level(dataId) > 0) UnlockUnit(dataId, true);
  // The ids of these two units are looked up for index 1 instead of being written out as in the
  // other models.
  UpdateTime(BuildingLevelData::GetDataIDByUnitID(2003, 1));
  UpdateSize(BuildingLevelData::GetDataIDByUnitID(2002, 1), true);
}

// Adds one hall with its charge and moves the count on, so it must be called once per hall; later
// levels go through UpdateRoomData.
void BoneAshBuilding::UnlockUnit(int dataId, bool isInit) {
  facilities_.AddBoneAshRoom(dataId, Charge(dataId), isInit);
  ++m_iRoomCount;
  SendMission(MissionConditionType::UnlockBoneAshRoom, m_iRoomCount);
}

void BoneAshBuilding::UpdateRoomData(int dataId) { facilities_.SetBoneAshCharge(dataId, Charge(dataId)); }
void BoneAshBuilding::UpdateTime(int dataId) { facilities_.SetBoneAshCoolTime(Time(dataId)); }

void BoneAshBuilding::UpdateSize(int dataId, bool isInit) {
  // Each counted step is worth two places: a start of 10 and a count of 3 give 16. The whole size
  // is computed each time, so nothing builds up between calls.
  facilities_.SetBoneAshSize(Origin().boneAshSize + 2 * CurLevelCount(CountRow(dataId, Level(dataId))), isInit);
}

void BoneAshBuilding::UnitStep(int dataId, int unitId, int level, CostStatus status) {
  switch (unitId) {
    case 2001: {
      // A purchase adds the hall, and any other status only renews the charge of the hall with
      // this data id.
      if (BuyLike(status)) UnlockUnit(dataId, false);
      else UpdateRoomData(dataId);
      SendMission(MissionConditionType::UpgradeBoneAshRoom, level);
      engine::Vector3 at;
      const bool placed = facilities_.BoneAshFxPosition(dataId, at);
      Effect(2001, placed, at);
      break;
    }
    // Passing false marks this as a change during play, unlike the call at start.
    case 2002: UpdateSize(dataId, false); SendMission(MissionConditionType::UpgradeBoneAshRoomCapacity, level); break;
    case 2003: UpdateTime(dataId); SendMission(MissionConditionType::UpgradeBoneAshRoomCD, level); break;
    default: break;
  }
}

// ---- buggies (21) ---------------------------------------------------------------------------------

WhiteCarBuilding::WhiteCarBuilding(UpgradeFacilities& facilities)
    : FacilityBuilding(facilities, BuildingType::WhiteCar, MissionConditionType::UpgradeWhiteCar, "",
                       "WhiteCarBuilding") {}

int WhiteCarBuilding::BuggyTotal(int dataId) {
  return Origin().whiteCar + CurLevelCount(CountRow(dataId, Level(dataId)));
}

void WhiteCarBuilding::InitShowUnitBuilding() {
  ShowSceneAtStart();
  for (int dataId : RowDataIds())
    if (UnitOf(dataId) == 2101 && Level(dataId) > 0) Unlock(dataId, true);
  UpdateCharge(21021);
}

void WhiteCarBuilding::Unlock(int dataId, bool /*init*/) {
  // Open buggies are read once and then counted locally. With 2 open and a total of 5 it adds
  // three; with the total already reached it adds none, and it never removes one.
  for (int open = facilities_.OpenBuggies(), total = BuggyTotal(dataId); open < total; ++open) facilities_.AddBuggy();
}

void WhiteCarBuilding::UpdateCharge(int dataId) { facilities_.SetBuggyFare(Charge(dataId)); }

void WhiteCarBuilding::BuildingStep(int level) { SendMission(MissionConditionType::UpgradeWhiteCar, level); }

// The fare applies to all buggies through one setter, while unit 2101 only tops up their number,
// so the status makes no difference to either.
void WhiteCarBuilding::UnitStep(int dataId, int unitId, int level, CostStatus /*status*/) {
  if (unitId == 2102) {
    UpdateCharge(dataId);
    SendMission(MissionConditionType::UpgradeWhiteCarIncome, level);
  } else if (unitId == 2101) {
    Unlock(dataId, false);
    PlayUnlockSound();
    SendMission(MissionConditionType::UpgradeWhiteCarCount, level);
  }
}
