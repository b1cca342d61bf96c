#pragma once
// One mission as the rest of the game sees it: its id and where it stands. The conditions,
// rewards and progress arrive with the goals.
#include "goals/MissionState.h"

struct Mission {
  int id = 0;
  MissionState m_missionState = MissionState::NotUnLock;
};
