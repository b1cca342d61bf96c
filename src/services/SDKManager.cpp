/*
 * Turns the game's reports into analytics client calls. GAInit starts the client and registers the
 * dimension, currencies and item types; the logging methods then forward their arguments with a
 * fixed status, action or flow. The retention and rewarded-video reports must first win a flag
 * kept in PlayerPrefs, which stops repeats across sessions as well as within one.
 */
#include "services/SDKManager.h"

#include <algorithm>
#include <vector>

#include "engine/data/PlayerPrefs.h"
#include "services/AnalyticsClient.h"

using engine::PlayerPrefs;
using AC = AnalyticsClient;

namespace {
// The search before the push keeps the list free of repeats, so running GAInit again adds nothing
// to it.
void AddIfMissing(std::vector<std::string>& list, const std::string& v) {
  if (std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
}
}  // namespace

void SDKManager::GAInit() {
  AC::Initialize();
  // The stored copy records that the dimension was set; a later start that finds the same value
  // skips this block.
  if (PlayerPrefs::GetString(CUSTOM_DIMENSION_KEY) != CUSTOM_DIMENSION_VALUE) {
    AC::SetCustomDimension01("");
    AC::SetCustomDimension01(CUSTOM_DIMENSION_VALUE);
    PlayerPrefs::SetString(CUSTOM_DIMENSION_KEY, CUSTOM_DIMENSION_VALUE);
  }
  AddIfMissing(AC::availableCustomDimensions01(), CUSTOM_DIMENSION_VALUE);
  for (const char* c : {"Money", "Diamond", "Ticket", "Coin"}) AddIfMissing(AC::resourceCurrencies(), c);
  // AddResourcesEvent and DeleteResourcesEvent pass these same two strings as item types, so the
  // spellings must stay in step.
  for (const char* t : {"Earn", "Consume"}) AddIfMissing(AC::resourceItemTypes(), t);
}

void SDKManager::SentEventLog(const std::string& name) { AC::AddDesignEvent(name); }
void SDKManager::SentEventLog(const std::string& name, float value) { AC::AddDesignEvent(name, value); }

void SDKManager::GALogStart(const std::string& curLevel) {
  AC::AddProgressionEvent(AC::ProgressionStatus::Start, curLevel);
}
void SDKManager::GALogComplete(const std::string& curLevel) {
  AC::AddProgressionEvent(AC::ProgressionStatus::Complete, curLevel);
}
void SDKManager::GALogFail(const std::string& curLevel) {
  AC::AddProgressionEvent(AC::ProgressionStatus::Fail, curLevel);
}

void SDKManager::GALogRewardAd(const std::string& curlevel, const std::string& placement) {
  AC::AddAdEvent(AC::AdAction::Show, AC::AdType::RewardedVideo, curlevel, placement);
}
void SDKManager::GALogRewardAdOnClick(const std::string& curlevel, const std::string& placement) {
  AC::AddAdEvent(AC::AdAction::Clicked, AC::AdType::RewardedVideo, curlevel, placement);
}
void SDKManager::GALogRewardAdRewardReceived(const std::string& curlevel, const std::string& placement) {
  AC::AddAdEvent(AC::AdAction::RewardReceived, AC::AdType::RewardedVideo, curlevel, placement);
}
void SDKManager::GALogInterstitial(const std::string& curlevel, const std::string& placement) {
  AC::AddAdEvent(AC::AdAction::Show, AC::AdType::Interstitial, curlevel, placement);
}
void SDKManager::GALogInterstitialOnClick(const std::string& curlevel, const std::string& placement) {
  AC::AddAdEvent(AC::AdAction::Clicked, AC::AdType::Interstitial, curlevel, placement);
}

void SDKManager::AddResourcesEvent(const std::string& currency, float amount, const std::string& itemId) {
  AC::AddResourceEvent(AC::ResourceFlow::Source, currency, amount, "Earn", itemId);
}
void SDKManager::DeleteResourcesEvent(const std::string& currency, float amount, const std::string& itemId) {
  // The amount goes on with its sign unchanged; the Sink flow, not a negative number, marks the
  // spending.
  AC::AddResourceEvent(AC::ResourceFlow::Sink, currency, amount, "Consume", itemId);
}

namespace {
// Tests and claims in one call: the first call for a key stores 1 and returns true, and later
// calls return false while that 1 stays stored.
bool TakeFlag(const std::string& key) {
  if (PlayerPrefs::GetInt(key, 0) == 1) return false;
  PlayerPrefs::SetInt(key, 1);
  return true;
}
}  // namespace

bool SDKManager::TakeRetainedFlag(int day) {
  // The range test comes first, so day 8 returns false without touching PlayerPrefs, while day 3
  // uses the key "RetainedEvent_3".
  return day >= 0 && day <= 7 && TakeFlag("RetainedEvent_" + std::to_string(day));
}

bool SDKManager::TakeWatchRewardedFlag(int count) {
  // Only the exact counts match: 5 can claim its flag, while 6 returns false and stores nothing.
  return (count == 5 || count == 10 || count == 15) && TakeFlag("WatchRewardedEvent_" + std::to_string(count));
}

void SDKManager::RetainedEvent(int day) {
  // The flag is already set when the event goes out. If another caller took day 3 earlier, nothing
  // is sent here; otherwise the event is "d3__retained".
  if (TakeRetainedFlag(day)) AC::AddDesignEvent("d" + std::to_string(day) + "__retained");
}

void SDKManager::WatchRewardedEvent(int count) {
  if (TakeWatchRewardedFlag(count)) AC::AddDesignEvent("watch_rewarded_" + std::to_string(count));
}
