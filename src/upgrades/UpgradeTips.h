#pragma once
// The scene's next-upgrade pointers and the pooled upgrade effect. The upgrade panel shows the
// pointer of the selected unit at the spot its next purchase fills; the building models play the
// effect where a unit was bought, turned and sized as that unit's effect anchor says.
#include <map>
#include <tuple>
#include <vector>

#include "core/BuildingType.h"
#include "core/SingletonAutoMono.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "upgrades/UpgradeTipItem.h"

class UpgradeTips : public SingletonAutoMono<UpgradeTips> {
 public:
  static constexpr const char* FX_POOL_NAME = "upgradeFxPool";
  static constexpr int kFxPoolMax = 20;
  static constexpr float kFxLifetime = 1.2f;  // seconds until an effect returns to the pool

  // None at all: no pointers and no effect.
  std::vector<engine::Ref<UpgradeTipItem>> upgradeTipItems;
  // The first one's object is also the effect's template.
  std::vector<engine::Ref<UpgradeTipItem>> upgradeFxItems;
  std::map<BuildingType, std::vector<engine::Ref<UpgradeTipItem>>> buildingTipDic;
  std::map<BuildingType, std::vector<engine::Ref<UpgradeTipItem>>> buildingUpgradeFxDic;
  std::map<BuildingType, std::map<int, engine::Vector3>> fxRotatesDic;  // world Euler angles by unit
  std::map<BuildingType, std::map<int, engine::Vector3>> fxScaleDic;    // local scale by unit

  void ShowNextUpgradeTip(BuildingType building, int unitId, const engine::Vector3& position);
  void HideNextUpgradeTip(BuildingType building);
  void ShowUpgradeFx(BuildingType building, int unitId, const engine::Vector3& position);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UpgradeTips, upgradeTipItems), SW_FIELD(UpgradeTips, upgradeFxItems)};
  }

 protected:
  void Start() override;

 private:
  bool ready_ = false;  // set up with pointers
};
