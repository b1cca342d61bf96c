#pragma once
// One cell of the daily-login week: its reward, its button and where it stands in the whole
// table (week x 7 + cell).
#include "config/ConfigRecords.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

struct DailyLoginItemUI : DailyReward {
  engine::Ref<engine::Transform> receiveButton;  // the cell
  bool receive = false;                          // its reward has been claimed
  int day = 0;

  DailyLoginItemUI() = default;
  explicit DailyLoginItemUI(const DailyReward& record) : DailyReward(record) {}
};
