#pragma once
// The facade through which gameplay reports what the player does: to the analytics client
// (through SDKManager), to the publisher SDK (through MyZorvikSDK), or to both.
#include <string>

class GameGAEvent {
 public:
  GameGAEvent() = delete;

  static constexpr const char* ADD_DIRECTOR = "add_directorCard";
  static constexpr const char* UNLOCK_DIRECTOR = "unlock_director";
  static constexpr const char* UPGRADE_DIRECTOR = "upgrade_director";
  static constexpr const char* MISSION = "mission";
  static constexpr const char* DIRECTOR_PANEL = "director_panel";
  static constexpr const char* CHEST = "chest";
  static constexpr const char* MUNICIPAL = "municipal";

  static void Event(const std::string& name);
  static void Event(int world, const std::string& name);
  static void Event(const std::string& name, float value);
  static void Event(const std::string& /*name1*/, const std::string& /*name2*/) {}
  static void GALogStart(int curLevel);
  static void GALogComplete(int curLevel);
  static void GALogFail(const std::string& /*curLevel*/) {}
  static void WatchRewardedAdEvent();
  static void RetainedEvent(int day);
  static void LevelComplete(int worldId);

  // Reports that reach nobody; the advertisement reports that do go through SDKManager.
  static void AddResourcesEvent(const std::string& /*currency*/, float /*amount*/, const std::string& /*itemId*/) {}
  static void DeleteResourcesEvent(const std::string& /*currency*/, float /*amount*/, const std::string& /*itemId*/) {}
  static void GALogRewardAd(const std::string& /*curlevel*/, const std::string& /*placement*/) {}
  static void GALogRewardAdOnClick(const std::string& /*curlevel*/, const std::string& /*placement*/) {}
  static void GALogRewardAdRewardReceived(const std::string& /*curlevel*/, const std::string& /*placement*/) {}
  static void GALogInterstitial(const std::string& /*curlevel*/, const std::string& /*placement*/) {}
  static void GALogInterstitialOnClick(const std::string& /*curlevel*/, const std::string& /*placement*/) {}

  // The value text of a valued SDK event: one decimal, a point, no digit before it for a whole
  // part of 0 (0 gives ".0", 12 gives "12.0").
  static std::string ValueText(float value);
};
