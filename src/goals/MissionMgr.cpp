#include "goals/MissionMgr.h"

std::shared_ptr<Mission> MissionMgr::GetMission(int id) {
  if (id != 0) return nullptr;
  auto m = std::make_shared<Mission>();
  m->m_missionState = MissionState::HasGotRewards;
  return m;
}

