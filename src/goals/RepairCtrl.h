#pragma once
// The registry of renovation points: points register while enabled; at each start of a world's
// scene the upgrade controller has it hand every registered point its record (by the point's
// place among its building's points) and its saved step, and it re-tests the points whose step
// waits on stars (event 123), a rewarded mission (109) or the upgrade value (125). A building
// shows at most one marker.
#include <cstdint>
#include <map>
#include <vector>

#include "config/ConfigEnums.h"
#include "core/BuildingType.h"
#include "core/IEventListener.h"
#include "core/Singleton.h"
#include "engine/core/Object.h"

class RestorePoint;

class RepairCtrl : public Singleton<RepairCtrl>, public IEventListener {
 public:
  std::vector<engine::Ref<RestorePoint>> restorePoints;  // registration order, no duplicates
  std::map<BuildingType, std::vector<engine::Ref<RestorePoint>>> buildingRepairDic;

  void IninValue();
  void RegisteredRestorePoint(RestorePoint* point);
  void CancleRestorePoint(RestorePoint* point);
  void UpdateStarStatus() { Update(RepairLimitType::Star); }
  void UpdateMissionComplete() { Update(RepairLimitType::Mission); }
  void UpdateUpgradeValue() { Update(RepairLimitType::UpgradeValue); }
  bool IsCanShowRepairPoint(BuildingType buildingType) const;

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

 private:
  static constexpr uint32_t kKeys[] = {123, 109, 125};
  void Update(RepairLimitType kind);
  // Drops the points whose objects are gone (a scene unloaded without disabling them).
  void Prune();
};
