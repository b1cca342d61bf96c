#pragma once
// Named run counters (customers spawned, parked, served, fees): the game adds to them as things
// happen, and the headless summary reads them.
#include <cstdint>
#include <map>
#include <string>

class Counters {
 public:
  Counters() = delete;
  // Saturates instead of overflowing.
  static void Add(const std::string& name, int64_t amount);
  static int64_t Get(const std::string& name);
  static const std::map<std::string, int64_t>& All();
  static void Reset();
};
