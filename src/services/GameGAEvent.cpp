/*
 * Turns gameplay reports into event names and forwards them. Plain, valued and level
 * start/complete reports go to SDKManager first and then to the publisher SDK; the retention and
 * per-world completion reports are sent as events to the publisher SDK alone. Each event is pushed
 * with the media flag off.
 */
#include "services/GameGAEvent.h"

#include <fmt/format.h>

#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "services/MyZorvikSDK.h"
#include "services/SDKManager.h"

using engine::PlayerPrefs;

namespace {
MyZorvikSDK& Sdk() { return *MyZorvikSDK::Instance(); }
}  // namespace

std::string GameGAEvent::ValueText(float value) {
  std::string s = fmt::format("{:.1f}", value);
  // Rounding comes first, so 0.96 is already "1.0" here and stays whole, while 0.5 becomes ".5"
  // and -0.5 becomes "-.5".
  if (s.starts_with("0.")) return s.substr(1);
  if (s.starts_with("-0.")) return "-" + s.substr(2);
  return s;
}

void GameGAEvent::Event(const std::string& name) {
  SDKManager::SentEventLog(name);
  Sdk().ZorvikEvent(name, false);
}

void GameGAEvent::Event(int world, const std::string& name) {
  Event("World_" + std::to_string(world) + ":" + name);
}

void GameGAEvent::Event(const std::string& name, float value) {
  SDKManager::SentEventLog(name, value);
  Sdk().ZorvikEvent(name, ValueText(value), false);
}

void GameGAEvent::GALogStart(int curLevel) {
  SDKManager::GALogStart(std::to_string(curLevel));
  Sdk().ZorvikEvent("Level_Start_" + std::to_string(curLevel), false);
}

void GameGAEvent::GALogComplete(int curLevel) {
  SDKManager::GALogComplete(std::to_string(curLevel));
  Sdk().ZorvikEvent("Level_Complete_" + std::to_string(curLevel), false);
}

void GameGAEvent::WatchRewardedAdEvent() {
  // The stored count goes up on each call, even when the flag then refuses the event.
  const int count = PlayerPrefs::AddInt("WatchRewardedAdCount", 1);
  if (SDKManager::TakeWatchRewardedFlag(count)) Event("watch_rewarded_" + std::to_string(count));
}

void GameGAEvent::RetainedEvent(int day) {
  // Asked before anything else, so a refused day is neither logged nor sent; day 1 gives
  // "d1__retained".
  if (!SDKManager::TakeRetainedFlag(day)) return;
  const std::string name = "d" + std::to_string(day) + "__retained";
  engine::Log::Info("Event =========> RetainedEvent:: {}", name);
  Sdk().ZorvikEvent(name, false);
}

void GameGAEvent::LevelComplete(int worldId) {
  Sdk().ZorvikEvent("world_" + std::to_string(worldId) + ":level_complete", false);
}
