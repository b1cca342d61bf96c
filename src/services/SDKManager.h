#pragma once
// The only code that calls the analytics client; also starts it at start-up.
#include <string>

class SDKManager {
 public:
  SDKManager() = delete;

  static void FBInit() {}
  static void GAInit();
  static void SentEventLog(const std::string& name);
  static void SentEventLog(const std::string& name, float value);
  static void GALogStart(const std::string& curLevel);
  static void GALogComplete(const std::string& curLevel);
  static void GALogFail(const std::string& curLevel);
  static void GALogRewardAd(const std::string& curlevel, const std::string& placement);
  static void GALogRewardAdOnClick(const std::string& curlevel, const std::string& placement);
  static void GALogRewardAdRewardReceived(const std::string& curlevel, const std::string& placement);
  static void GALogInterstitial(const std::string& curlevel, const std::string& placement);
  static void GALogInterstitialOnClick(const std::string& curlevel, const std::string& placement);
  static void AddResourcesEvent(const std::string& currency, float amount, const std::string& itemId);
  static void DeleteResourcesEvent(const std::string& currency, float amount, const std::string& itemId);
  // Analytics-only twins of the facade's retention and milestone reports (same once-flags).
  static void RetainedEvent(int day);
  static void WatchRewardedEvent(int count);

  // The once-flags shared with the facade: true (and the flag set) the first time a day from
  // 0 to 7, or a milestone count of 5, 10 or 15, comes by; false otherwise.
  static bool TakeRetainedFlag(int day);
  static bool TakeWatchRewardedFlag(int count);

  static constexpr const char* CUSTOM_DIMENSION_KEY = "GA_CustomDimension01";
  static constexpr const char* CUSTOM_DIMENSION_VALUE = "NewSDK";
};
