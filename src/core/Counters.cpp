/*
 * Keeps the totals in one process-wide map, built on first use; All exposes that live map, not a
 * snapshot.
 */
#include "core/Counters.h"

#include <limits>

namespace {
std::map<std::string, int64_t>& Store() {
  static std::map<std::string, int64_t> store;
  return store;
}
}  // namespace

void Counters::Add(const std::string& name, int64_t amount) {
  int64_t& v = Store()[name];
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
  // The room left is compared before adding, because signed overflow is undefined; the subtraction
  // itself cannot overflow for that sign.
  if (amount > 0 && v > kMax - amount) v = kMax;
  else if (amount < 0 && v < kMin - amount) v = kMin;
  else v += amount;
}

int64_t Counters::Get(const std::string& name) {
  auto it = Store().find(name);
  return it == Store().end() ? 0 : it->second;
}

const std::map<std::string, int64_t>& Counters::All() { return Store(); }
void Counters::Reset() { Store().clear(); }
