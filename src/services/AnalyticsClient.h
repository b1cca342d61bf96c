#pragma once
// The analytics client of this desktop: design, progression, advertisement and resource events
// written to the analytics journal (sink "analytics"), one custom dimension with its list of
// allowed values, and the registered resource currencies and item types. Its state lasts for
// the process, as a platform client's would.
#include <optional>
#include <string>
#include <vector>

class AnalyticsClient {
 public:
  enum class ProgressionStatus { Start, Complete, Fail };
  enum class AdAction { Show, Clicked, RewardReceived };
  enum class AdType { RewardedVideo, Interstitial };
  enum class ResourceFlow { Source, Sink };

  static void Initialize();
  static bool initialized() { return initialized_; }

  static void AddDesignEvent(const std::string& eventName);
  static void AddDesignEvent(const std::string& eventName, double value);
  static void AddProgressionEvent(ProgressionStatus status, const std::string& progression01);
  static void AddAdEvent(AdAction action, AdType type, const std::string& level, const std::string& placement);
  static void AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                               const std::string& itemType, const std::string& itemId);

  static void SetCustomDimension01(const std::string& value);  // empty clears it
  static const std::string& customDimension01() { return customDimension01_; }
  static std::vector<std::string>& availableCustomDimensions01() { return dimensions01_; }
  static std::vector<std::string>& resourceCurrencies() { return currencies_; }
  static std::vector<std::string>& resourceItemTypes() { return itemTypes_; }

  // Forgets everything (tests).
  static void Reset();

 private:
  inline static bool initialized_ = false;
  inline static std::string customDimension01_;
  inline static std::vector<std::string> dimensions01_;
  inline static std::vector<std::string> currencies_;
  inline static std::vector<std::string> itemTypes_;
};
