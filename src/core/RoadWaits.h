#pragma once
// Seconds families spent waiting for each facility of the road, summed over families, for the
// headless summary: the facility with the most waiting is where the road is blocked.
#include <string>
#include <vector>

class RoadWaits {
 public:
  RoadWaits() = delete;
  // The facilities in road order, as the summary names them ("wait_" + name).
  static const std::vector<std::string>& Facilities();
  static void Add(const std::string& facility, double seconds);
  static double Get(const std::string& facility);
  static void Reset();
};
