/*
 * Sums waiting seconds per facility name in one process-wide map, which Add fills, Get reads and
 * Reset empties.
 */
#include "core/RoadWaits.h"

#include <map>

namespace {
std::map<std::string, double>& Store() {
  static std::map<std::string, double> store;
  return store;
}
}  // namespace

const std::vector<std::string>& RoadWaits::Facilities() {
  static const std::vector<std::string> names{"parking",  "reception", "church",  "morgue_door",
                                              "bearers",  "graves",    "buses",   "memorial",
                                              "furnaces", "waiting_room", "buggies"};
  return names;
}

void RoadWaits::Add(const std::string& facility, double seconds) {
  // Zero and negative durations are dropped, so a total never shrinks.
  if (seconds > 0) Store()[facility] += seconds;
}

double RoadWaits::Get(const std::string& facility) {
  // Using find keeps a query from creating an entry; an unrecorded facility reads as 0.
  auto it = Store().find(facility);
  return it == Store().end() ? 0.0 : it->second;
}

void RoadWaits::Reset() { Store().clear(); }
