/*
 * VisitorRegisterOne advances the counter and looks it up in the list RandomDouble drew for the
 * current block; the constructor draws the first list and each tenth count draws the next.
 */
#include "facilities/arrivals/VisitorRegister.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Random.h"

// Reads through Ratio() because the parameter has been moved from; an empty function counts as 0.
VisitorRegister::VisitorRegister(std::function<float()> ratio) : ratio_(std::move(ratio)) { RandomDouble(Ratio()); }

void VisitorRegister::RandomDouble(float ratio) {
  auto& rnd = engine::Random::Global();
  for (size_t i = 0; i < range.size(); ++i)
    std::swap(range[i], range[static_cast<size_t>(rnd.Range(0, static_cast<int>(range.size())))]);
  // More than one block's worth would repeat counts; the table caps it.
  const int n = std::clamp(static_cast<int>(std::ceil(ratio * 10.0f)), 0, static_cast<int>(range.size()));
  // A ratio of 0.25 gives ceil(2.5) = 3 picks. At count 10 an offset of 4 marks count 15.
  visitorDoubleIndex.clear();
  for (int i = 0; i < n; ++i) visitorDoubleIndex.push_back(visitorCount + range[static_cast<size_t>(i)] + 1);
}

bool VisitorRegister::VisitorDouble() const {
  return std::find(visitorDoubleIndex.begin(), visitorDoubleIndex.end(), visitorCount) != visitorDoubleIndex.end();
}

bool VisitorRegister::VisitorRegisterOne() {
  ++visitorCount;
  const bool extra = VisitorDouble();
  // Redrawn after the lookup, since the new list drops the tenth count's own mark.
  if (visitorCount % 10 == 0) RandomDouble(Ratio());
  return extra;
}
