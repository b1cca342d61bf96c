#pragma once
// analytics.jsonl in the data directory: one JSON object per line and per event, with the time
// of the event ("time", milliseconds since 1970-01-01 UTC by the engine's clock). Both sinks of
// the analytics facade write here: "sink" is "analytics" or "sdk". Without a data directory
// (tests that don't ask for one) nothing is written.
#include <filesystem>
#include <nlohmann/json.hpp>

class AnalyticsJournal {
 public:
  static constexpr const char* FILE_NAME = "analytics.jsonl";
  static void Append(nlohmann::ordered_json event);
  static std::filesystem::path Path();
};
