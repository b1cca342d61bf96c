/*
 * Walks one building point through its configured steps. InitValue picks the record and the saved
 * position, and a short delay later UpdateRepairPointStatus loads the current step. UpdateStatus
 * then asks the registry whether the building is free and tests the requirement, both at that
 * moment and on later events. FinishCurEvent saves, advances and runs the same load again, so the
 * next step can show at once.
 */
#include "goals/RestorePoint.h"

#include "config/G.h"
#include "config/GameData.h"
#include "core/Log.h"
#include "core/UIServices.h"
#include "engine/data/PlayerPrefs.h"
#include "goals/MissionMgr.h"
#include "goals/RepairCtrl.h"

namespace {
// The building's record at `index` in table order: points take their building's records by their
// own order, the same at every start.
const RepairPointData* RecordAt(const RepairTable& table, int buildingId, size_t index) {
  auto it = table.typeRepairPointDic.find(buildingId);
  return it != table.typeRepairPointDic.end() && index < it->second.size() ? it->second[index] : nullptr;
}

// A step by id; the id index is built on the first lookup.
const RepairEvent* StepOf(RepairEventTable& table, int id) {
  // The index holds pointers into repairEvents, so it is valid only while that vector stays
  // unchanged; isInit must be cleared when the vector is refilled. If an id occurs twice, the
  // later entry wins.
  if (!table.isInit) {
    table.idRepairEventsDic.clear();
    for (RepairEvent& e : table.repairEvents) table.idRepairEventsDic[e.id] = &e;
    table.isInit = true;
  }
  auto it = table.idRepairEventsDic.find(id);
  return it != table.idRepairEventsDic.end() ? it->second : nullptr;
}
}  // namespace

void RestorePoint::OnEnable() { RepairCtrl::Instance().RegisteredRestorePoint(this); }

void RestorePoint::OnDisable() {
  if (RepairCtrl::IsInitialized()) RepairCtrl::Instance().CancleRestorePoint(this);
}

bool RestorePoint::IsShowPoint() const {
  const engine::GameObject* marker = showPoint.get();
  return marker && marker->activeSelf();
}

void RestorePoint::ShowMarker(bool on) {
  if (engine::GameObject* marker = showPoint.get()) marker->SetActive(on);
}

void RestorePoint::InitValue(size_t index) {
  ShowMarker(false);
  // With no current step IsNeedUpdate is false, so events arriving before the delayed first test
  // leave this point alone.
  repairEvent.reset();
  GameData* gd = G::dc.gd.get();
  const RepairPointData* record = gd ? RecordAt(gd->repairTable, static_cast<int>(buildingType), index) : nullptr;
  if (!record) {
    Log::Error("建筑修复点找不到数据，请检查配置数据！");
    msgSaveKey.clear();
    gameObject()->SetActive(false);
    return;
  }
  pointData = *record;
  msgSaveKey = SaveKey(UIServices::Current().WorldID(), pointData.id);
  // The key stores the last finished step, so the current one is one higher: nothing saved gives
  // -1 + 1 = 0, and a saved 0 resumes at step 1.
  repairIndex = engine::PlayerPrefs::GetInt(msgSaveKey, -1) + 1;
  isRepairFinish = false;
  engine::Ref<RestorePoint> self(this);
  // RepairCtrl starts its points in one pass, so by the time this fires the others have hidden
  // their old markers too, and the one-marker test sees no leftovers.
  Invoke("UpdateRepairPointStatus", kEvaluateDelay, [self] {
    if (RestorePoint* p = self.get()) p->UpdateRepairPointStatus();
  });
}

void RestorePoint::UpdateRepairPointStatus() {
  repairEvent.reset();
  // With three step ids, indexes 0 to 2 are steps and 3 means the point is done.
  isRepairFinish = repairIndex < 0 || repairIndex >= static_cast<int>(pointData.repairEventsId.size());
  // Must precede UpdateStatus: the building test counts this point's own marker and would refuse
  // while it is on.
  ShowMarker(false);
  if (isRepairFinish) return;
  const int stepId = pointData.repairEventsId[static_cast<size_t>(repairIndex)];
  GameData* gd = G::dc.gd.get();
  const RepairEvent* step = gd ? StepOf(gd->repairEventTable, stepId) : nullptr;
  if (!step) {
    Log::Error("id {}的修理点中不存在 id : {}的修理事件，请检查配置！", pointData.id, stepId);
    isRepairFinish = true;
    return;
  }
  repairEvent = *step;
  UpdateStatus();
}

void RestorePoint::UpdateStatus() {
  // While a marker of this building is on, its own included, nothing is re-tested, so a shown
  // marker stays even if the requirement stops holding.
  if (RepairCtrl::Instance().IsCanShowRepairPoint(buildingType)) UpdateRepairEvent(GetMsg());
}

bool RestorePoint::RequirementMet(const RepairEvent& step) const {
  switch (step.m_limitType) {
    case RepairLimitType::Star:
      // Stars are read from the current world's saved count: a limit of 3 fails at 2 and passes at
      // 3.
      return engine::PlayerPrefs::GetInt(std::string(G::SCENE_STAR) + std::to_string(UIServices::Current().WorldID()),
                                         0) >= step.limitValue;
    case RepairLimitType::UpgradeValue:
      return UIServices::Current().SumOfAllUnits() >= static_cast<float>(step.limitValue);
    case RepairLimitType::Mission: {
      std::shared_ptr<Mission> m =
          MissionMgr::IsInitialized() ? MissionMgr::Instance()->GetMission(step.limitValue) : nullptr;
      // A mission the table lacks is logged by the lookup and never counts.
      return m && m->m_missionState == MissionState::HasGotRewards;
    }
    default: return false;
  }
}

void RestorePoint::UpdateRepairEvent(const RepairEvent* step) {
  if (!step || isRepairFinish) return;
  ShowMarker(RequirementMet(*step));
}

void RestorePoint::FinishCurEvent() {
  repairEvent.reset();
  ShowMarker(false);
  if (!msgSaveKey.empty()) {
    // Saved before the increment, since loading adds the one back.
    engine::PlayerPrefs::SetInt(msgSaveKey, repairIndex);
    engine::PlayerPrefs::Save();
  }
  ++repairIndex;
  UpdateRepairPointStatus();
}
