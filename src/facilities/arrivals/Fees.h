#pragma once
// Paying one fee of the customer road: the rising number, the money and the run's counters.
#include <string>

#include "engine/core/Math.h"

namespace fees {
// Shows `amount` at `at`, pays it on `channel` (doubling allowed) and counts it.
void Pay(int amount, const std::string& channel, const engine::Vector3& at, bool vip);
}  // namespace fees
