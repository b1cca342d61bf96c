/*
 * Merges the configured default with the flag stored in PlayerPrefs into one map, which later
 * unlocks update together with the stored flag.
 */
#include "upgrades/UnlockManager.h"

#include "config/G.h"
#include "config/GameData.h"
#include "engine/data/PlayerPrefs.h"

void UnlockManager::InitUnlockInformation() {
  if (G::dc.gd) InitUnlockInformation(*G::dc.gd);
}

void UnlockManager::InitUnlockInformation(const GameData& gameData) {
  // A repeated call leaves the map as it is, including entries unlocked since the first one.
  if (isInit) return;
  isInit = true;
  for (const auto& [id, row] : gameData.unlockDatasDict) {
    const bool stored = engine::PlayerPrefs::GetString(UNLOCK_ + std::to_string(id), "false") == "true";
    unlockDataDict[id] = row->order == 0 || stored;
  }
}

void UnlockManager::SetUnlockData(int id) {
  unlockDataDict[id] = true;
  engine::PlayerPrefs::SetString(UNLOCK_ + std::to_string(id), "true");
}
