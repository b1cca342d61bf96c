#pragma once
// The mission manager. Declared with the calls of the game hub and the HUD; missions, their save
// and their bus listeners arrive with the goals.
#include <memory>

#include "core/SingletonAutoMono.h"
#include "engine/scene/ComponentRegistry.h"
#include "goals/Mission.h"

class MissionMgr : public SingletonAutoMono<MissionMgr> {
 public:
  // Not built yet: no mission is loaded.
  void InitMissions(int /*worldId*/) {}
  // Not built yet: nothing is saved.
  void SaveMissions() {}
  // Not built yet: there is no save to empty.
  void ClearMission(int /*worldId*/) {}
  // Id 0 always reads as rewarded (a feature that is on from the start); until missions exist
  // every other id reads as unknown.
  virtual std::shared_ptr<Mission> GetMission(int id);
};
