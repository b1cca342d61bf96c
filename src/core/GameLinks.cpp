/*
 * Forwards each call to the std::function its owner has put in the matching static link, and
 * supplies the fallback while that link is empty. Each forwarder tests its link first, because
 * calling an empty std::function throws std::bad_function_call. The links are looked up at call
 * time, so an owner may fill or replace one at any moment.
 */
#include "core/GameLinks.h"

#include <limits>

#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"

void GameLinks::ShowToast(const std::string& text, float seconds) {
  if (showToast) {
    showToast(text, seconds);
    return;
  }
  engine::Log::Info("Toast: {} ({} s)", text, seconds);
}

void GameLinks::DailyRefresh() {
  if (dailyRefresh) dailyRefresh();
}

// With an empty link the action is dropped, not kept for later, so register only after the link
// has been filled.
void GameLinks::AddPerSecondAction(std::function<void()> action) {
  if (addPerSecondAction) addPerSecondAction(std::move(action));
}

int GameLinks::CurLevel() {
  return curLevel ? curLevel() : engine::PlayerPrefs::GetIntIn("Level", 1, 1, std::numeric_limits<int>::max());
}

void GameLinks::RewardAdSucceeded() {
  if (rewardAdSucceeded) rewardAdSucceeded();
}

bool GameLinks::IsNewbieGuide() { return isNewbieGuide && isNewbieGuide(); }

bool GameLinks::IsCrematoriumUnlocked() { return isCrematoriumUnlocked && isCrematoriumUnlocked(); }

// Callers see one nullopt for two cases: no link, or a link that itself reports no vault.
std::optional<float> GameLinks::VaultSecondsToFull() {
  if (!vaultSecondsToFull) return std::nullopt;
  return vaultSecondsToFull();
}

float GameLinks::VaultOfflineGratuity(int number) { return vaultOfflineGratuity ? vaultOfflineGratuity(number) : 0; }

void GameLinks::SetPopUpShow(bool show, const void* panel) {
  if (setPopUpShow) setPopUpShow(show, panel);
}

void GameLinks::OpenStartupGate() {
  if (openStartupGate) openStartupGate();
}

void GameLinks::TablesLoaded(const GameData& gameData) {
  if (tablesLoaded) tablesLoaded(gameData);
}

int GameLinks::VipGraveCount() { return vipGraveCount ? vipGraveCount() : 0; }

// The links are static and outlive any one owner; a link added to the class must be cleared here
// too, or its callable and captures survive the reset.
void GameLinks::Reset() {
  showToast = {};
  dailyRefresh = {};
  addPerSecondAction = {};
  curLevel = {};
  rewardAdSucceeded = {};
  isNewbieGuide = {};
  isCrematoriumUnlocked = {};
  vaultSecondsToFull = {};
  vaultOfflineGratuity = {};
  setPopUpShow = {};
  openStartupGate = {};
  tablesLoaded = {};
  vipGraveCount = {};
}
