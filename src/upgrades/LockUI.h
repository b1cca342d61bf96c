#pragma once
// A sign on a locked part of a building naming the building level it needs. Declared with the
// calls of the upgrade models and the tutorial; the signs arrive with the upgrade panel.
#include "engine/core/Component.h"

class LockUI : public engine::Behaviour {
 public:
  // Not built yet: there are no signs to hide when a building reaches a level.
  static void UpdateStatus(int /*buildingId*/, int /*buildingLevel*/) {}
  // Not built yet: there are no signs to switch out of tutorial mode.
  static void NewbieGuideAfter() {}
};
