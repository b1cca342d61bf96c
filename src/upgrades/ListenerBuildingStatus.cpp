#include "upgrades/ListenerBuildingStatus.h"

#include <any>

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"

void ListenerBuildingStatus::Awake() {
  LogicNodeMgr::Instance()->AttachListener(GameEventKey::BuildingStatus, this);
  attached_ = true;
}

void ListenerBuildingStatus::OnDestroy() {
  if (attached_ && LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->DetachListener(GameEventKey::BuildingStatus, this);
  attached_ = false;
}

bool ListenerBuildingStatus::HandleEvent(uint32_t key, const ParamList* paramList) {
  if (key != GameEventKey::BuildingStatus || !paramList || paramList->size() < 2) return false;
  const int* building = std::any_cast<int>(&(*paramList)[0]);
  const bool* canBuy = std::any_cast<bool>(&(*paramList)[1]);
  if (!building || !canBuy) return false;
  buildingStatus[*building] = *canBuy;
  return true;
}
