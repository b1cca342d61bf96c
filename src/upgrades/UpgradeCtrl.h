#pragma once
// The upgrade controller the game hub owns. Declared with the calls of the hub; the building
// upgrade models and their bus listeners arrive with the upgrades.
class UpgradeCtrl {
 public:
  // Not built yet: no building model is made and nothing listens on the bus.
  void InitValue() {}
  // Not built yet: no unit of the crematorium wing is placed.
  void InitCrematorium() {}
  // Not built yet: nothing is re-evaluated after a balance change.
  void UpdateBuildingStatus() {}
  void UpdateView() {}
  // Not built yet: there is nothing to detach.
  void OnDestroy() {}
};
