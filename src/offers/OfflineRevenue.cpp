#include "offers/OfflineRevenue.h"

#include <algorithm>

#include "core/Log.h"
#include "core/TimeManager.h"
#include "engine/data/PlayerPrefs.h"

std::string OfflineRevenue::StampKey() {
  return std::string(PlayerOfflineTime) + "_" + std::to_string(engine::PlayerPrefs::GetInt("World", 1));
}

void OfflineRevenue::MeasureLastQuitTime() {
  lastQuitTime = 0;
  const std::string key = StampKey();
  if (!engine::PlayerPrefs::HasKey(key)) return;
  lastQuitTime = static_cast<float>(std::max(0, TimeManager::TimeDistance(engine::PlayerPrefs::GetString(key))));
  Log::Debug("距离上次退出游戏的时间间隔为：" + std::to_string(static_cast<int>(lastQuitTime)) + "s");
}
