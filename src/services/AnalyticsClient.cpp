/*
 * Turns each analytics call into one JSON object and hands it to AnalyticsJournal, which adds the
 * time and writes it. Enum values are stored as text through the Name overloads, and a "kind"
 * field tells the event types apart. Apart from those events, the class only holds static state:
 * the start flag, the custom dimension and the registered lists.
 */
#include "services/AnalyticsClient.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "services/AnalyticsJournal.h"

namespace {
const char* Name(AnalyticsClient::ProgressionStatus s) {
  switch (s) {
    case AnalyticsClient::ProgressionStatus::Start: return "Start";
    case AnalyticsClient::ProgressionStatus::Complete: return "Complete";
    case AnalyticsClient::ProgressionStatus::Fail: return "Fail";
  }
  // Reached only by a value outside the enum, such as one made by a cast; the event then carries
  // an empty status.
  return "";
}
const char* Name(AnalyticsClient::AdAction a) {
  switch (a) {
    case AnalyticsClient::AdAction::Show: return "Show";
    case AnalyticsClient::AdAction::Clicked: return "Clicked";
    case AnalyticsClient::AdAction::RewardReceived: return "RewardReceived";
  }
  return "";
}
const char* Name(AnalyticsClient::AdType t) {
  return t == AnalyticsClient::AdType::RewardedVideo ? "RewardedVideo" : "Interstitial";
}
}  // namespace

void AnalyticsClient::Initialize() {
  // Repeated calls are harmless: the start is logged once, until Reset clears the flag.
  if (!initialized_) engine::Log::Info("Analytics client started");
  initialized_ = true;
}

void AnalyticsClient::AddDesignEvent(const std::string& eventName) {
  AnalyticsJournal::Append({{"sink", "analytics"}, {"kind", "design"}, {"event", eventName}});
}

void AnalyticsClient::AddDesignEvent(const std::string& eventName, double value) {
  nlohmann::ordered_json e = {{"sink", "analytics"}, {"kind", "design"}, {"event", eventName}};
  // JSON has no infinities or NaN; such a value goes as null.
  e["value"] = std::isfinite(value) ? nlohmann::ordered_json(value) : nlohmann::ordered_json();
  AnalyticsJournal::Append(std::move(e));
}

void AnalyticsClient::AddProgressionEvent(ProgressionStatus status, const std::string& progression01) {
  AnalyticsJournal::Append(
      {{"sink", "analytics"}, {"kind", "progression"}, {"status", Name(status)}, {"progression01", progression01}});
}

void AnalyticsClient::AddAdEvent(AdAction action, AdType type, const std::string& level, const std::string& placement) {
  AnalyticsJournal::Append({{"sink", "analytics"},
                            {"kind", "ad"},
                            {"action", Name(action)},
                            {"type", Name(type)},
                            {"level", level},
                            {"placement", placement}});
}

void AnalyticsClient::AddResourceEvent(ResourceFlow flow, const std::string& currency, float amount,
                                       const std::string& itemType, const std::string& itemId) {
  nlohmann::ordered_json e = {{"sink", "analytics"},
                              {"kind", "resource"},
                              {"flow", flow == ResourceFlow::Source ? "Source" : "Sink"},
                              {"currency", currency}};
  // Needs the same finite check as a design value. Amount, item type and item id are added
  // afterwards, and the ordered JSON keeps that order in the written line.
  e["amount"] = std::isfinite(amount) ? nlohmann::ordered_json(amount) : nlohmann::ordered_json();
  e["itemType"] = itemType;
  e["itemId"] = itemId;
  AnalyticsJournal::Append(std::move(e));
}

void AnalyticsClient::SetCustomDimension01(const std::string& value) {
  customDimension01_ = value;
  engine::Log::Debug("Analytics custom dimension 01 = '{}'", value);
}

// The lists are emptied in place, so references obtained earlier from the accessors stay valid and
// see empty lists.
void AnalyticsClient::Reset() {
  initialized_ = false;
  customDimension01_.clear();
  dimensions01_.clear();
  currencies_.clear();
  itemTypes_.clear();
}
