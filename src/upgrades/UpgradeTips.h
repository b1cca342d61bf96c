#pragma once
// The scene's upgrade pointers and the pooled upgrade effect. Declared with the call of the
// building models; the pointers and the effect arrive with the upgrade panel.
#include "core/BuildingType.h"
#include "core/SingletonAutoMono.h"
#include "engine/core/Math.h"

class UpgradeTips : public SingletonAutoMono<UpgradeTips> {
 public:
  // Not built yet: no effect plays where a unit was upgraded.
  void ShowUpgradeFx(BuildingType /*building*/, int /*unitId*/, const engine::Vector3& /*position*/) {}
};
