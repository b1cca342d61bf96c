#pragma once
// The spawners of tappable reward pick-ups. Declared with the switch the HUD throws; the
// spawners arrive with the pick-ups.
#include "core/SingletonAutoMono.h"
#include "engine/scene/ComponentRegistry.h"

class SceneItemRandomManager : public SingletonAutoMono<SceneItemRandomManager> {
 public:
  bool isStartGrowAdsItems = false;

  // From now on the spawners may grow pick-ups (they arrive with the pick-ups).
  void StartRandomGrow() { isStartGrowAdsItems = true; }
};
