/*
 * Keeps the live renovation points in two matching lists, one flat and one per building, and
 * passes game events on to them. Points enter and leave by registering and cancelling; IninValue
 * then numbers them and starts each one. After that, each handled event becomes a limit kind, and
 * only points whose current step waits on that kind re-test themselves, asking back here whether
 * their building is free.
 */
#include "goals/RepairCtrl.h"

#include <algorithm>

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "goals/RestorePoint.h"

void RepairCtrl::Prune() {
  std::erase_if(restorePoints, [](const engine::Ref<RestorePoint>& p) { return !p; });
  for (auto& [building, points] : buildingRepairDic)
    std::erase_if(points, [](const engine::Ref<RestorePoint>& p) { return !p; });
}

void RepairCtrl::IninValue() {
  LogicNodeMgr* bus = LogicNodeMgr::Instance();
  for (uint32_t key : kKeys) bus->AttachListener(key, this);
  // Must come before the numbering, which dereferences each entry and counts places, so a dead one
  // would also shift the points behind it.
  Prune();
  // Records go by each point's place among its building's points, counted before any point
  // without a record switches itself off.
  std::vector<std::pair<engine::Ref<RestorePoint>, size_t>> order;
  for (const auto& point : restorePoints) {
    const auto& same = buildingRepairDic[point->buildingType];
    const auto at = std::find(same.begin(), same.end(), point);
    order.emplace_back(point, static_cast<size_t>(at - same.begin()));
  }
  // InitValue can switch a point's object off, and its OnDisable edits both lists, so this loop
  // walks its own pairs.
  for (auto& [point, index] : order)
    if (RestorePoint* p = point.get()) p->InitValue(index);
}

void RepairCtrl::RegisteredRestorePoint(RestorePoint* point) {
  if (!point) return;
  const engine::Ref<RestorePoint> ref(point);
  if (std::find(restorePoints.begin(), restorePoints.end(), ref) != restorePoints.end()) return;
  restorePoints.push_back(ref);
  buildingRepairDic[point->buildingType].push_back(ref);
}

void RepairCtrl::CancleRestorePoint(RestorePoint* point) {
  const engine::Ref<RestorePoint> ref(point);
  std::erase(restorePoints, ref);
  for (auto& [building, points] : buildingRepairDic) std::erase(points, ref);
}

bool RepairCtrl::IsCanShowRepairPoint(BuildingType buildingType) const {
  auto it = buildingRepairDic.find(buildingType);
  if (it == buildingRepairDic.end()) return true;
  // A point's own visible marker counts as well, so asking for a point already showing gives
  // false.
  return std::none_of(it->second.begin(), it->second.end(),
                      [](const engine::Ref<RestorePoint>& p) { return p && p->IsShowPoint(); });
}

void RepairCtrl::Update(RepairLimitType kind) {
  // A point's test may switch points; walk a copy.
  const std::vector<engine::Ref<RestorePoint>> points = restorePoints;
  for (const auto& ref : points)
    if (RestorePoint* p = ref.get(); p && p->IsNeedUpdate(kind)) p->UpdateStatus();
}

bool RepairCtrl::HandleEvent(uint32_t key, const ParamList*) {
  switch (key) {
    case GameEventKey::MissionFinish: UpdateMissionComplete(); break;
    case GameEventKey::UpgradeValueUpdate: UpdateUpgradeValue(); break;
    case GameEventKey::SceneStarUpdate: UpdateStarStatus(); break;
    default: break;
  }
  return true;
}
