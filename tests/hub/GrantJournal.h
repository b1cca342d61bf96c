#pragma once
// The resource events a run wrote to the analytics journal of its data directory: what each gain
// reported, with the channel it named.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct GrantEvent {
  std::string currency, channel;
  double amount = 0;
  bool operator==(const GrantEvent&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const GrantEvent& e) {
  return out << e.currency << " " << e.amount << " (" << e.channel << ")";
}

// The gains (resource events of the Source flow) in the journal of `dataDir`, in order.
inline std::vector<GrantEvent> GrantsIn(const std::filesystem::path& dataDir) {
  std::vector<GrantEvent> out;
  std::ifstream in(dataDir / "analytics.jsonl");
  for (std::string line; std::getline(in, line);) {
    const nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
    if (e.is_discarded() || e.value("kind", "") != "resource" || e.value("flow", "") != "Source") continue;
    if (e.value("itemType", "") != "Earn") continue;
    out.push_back({e.value("currency", ""), e.value("itemId", ""), e.value("amount", 0.0)});
  }
  return out;
}
