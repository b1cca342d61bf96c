#pragma once
// The mission manager. Declared with the calls of the game hub; missions, their save and their
// bus listeners arrive with the goals.
#include "core/SingletonAutoMono.h"
#include "engine/scene/ComponentRegistry.h"

class MissionMgr : public SingletonAutoMono<MissionMgr> {
 public:
  // Not built yet: no mission is loaded.
  void InitMissions(int /*worldId*/) {}
  // Not built yet: nothing is saved.
  void SaveMissions() {}
  // Not built yet: there is no save to empty.
  void ClearMission(int /*worldId*/) {}
};
SW_COMPONENT(MissionMgr);
