#include "offers/OfflineRevenue.h"

#include <algorithm>

#include "core/BinaryDateTime.h"
#include "core/Log.h"
#include "core/TimeManager.h"
#include "core/UIServices.h"
#include "engine/data/PlayerPrefs.h"

namespace {
// The running scene's world: during a world switch the saved "World" already names the next one
// while this scene still stamps its own time away.
std::string WorldSuffix() { return "_" + std::to_string(UIServices::Current().WorldID()); }
}  // namespace

std::string OfflineRevenue::StampKey() { return PlayerOfflineTime + WorldSuffix(); }

void OfflineRevenue::MeasureLastQuitTime() {
  lastQuitTime = 0;
  const std::string key = StampKey();
  if (!engine::PlayerPrefs::HasKey(key)) return;
  lastQuitTime = static_cast<float>(std::max(0, TimeManager::TimeDistance(engine::PlayerPrefs::GetString(key))));
  Log::Debug("距离上次退出游戏的时间间隔为：" + std::to_string(static_cast<int>(lastQuitTime)) + "s");
}

void OfflineRevenue::OnApplicationFocus(bool focus) {
  if (focus) return;
  const std::string now = BinaryDateTime::NowText();
  engine::PlayerPrefs::SetString(OFFLINE_REVENUE + WorldSuffix(), now);
  engine::PlayerPrefs::SetString(LAST_OFFLINE, now);
  Log::Debug("失去焦点");
}
