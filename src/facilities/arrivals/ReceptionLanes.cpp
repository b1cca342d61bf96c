/*
 * Pure arithmetic on lane sizes and waiting times, with no state kept between calls. Rebalance
 * changes the sizes it is given and also returns the moves.
 */
#include "facilities/arrivals/ReceptionLanes.h"

#include <cstddef>

namespace reception_lanes {
int Choose(const std::vector<int>& sizes) {
  int best = 100, index = 0;
  for (int i = 0; i < static_cast<int>(sizes.size()); ++i)
    if (sizes[static_cast<std::size_t>(i)] < best) {
      best = sizes[static_cast<std::size_t>(i)];
      index = i;
    }
  return index;
}

// Sizes {6, 0} sum to 1.8, so t is 2: three moves at position 2 leave {3, 3}, where the
// neighbour's 3 ends the loop.
std::vector<Move> Rebalance(std::vector<int>& sizes) {
  float sum = 0;
  for (int s : sizes) sum += static_cast<float>(s) * 0.3f;
  const int t = static_cast<int>(sum) + 1;
  std::vector<Move> moves;
  for (std::size_t c = 0; c + 1 < sizes.size(); ++c)
    for (int guard = 0; guard < 100 && sizes[c] > t && sizes[c + 1] <= t; ++guard) {
      moves.push_back({static_cast<int>(c), t});
      --sizes[c];
      ++sizes[c + 1];
    }
  return moves;
}

Patience Classify(float waited, float limit) {
  if (waited > limit) return Patience::Leave;
  if (waited > 0.9f * limit) return Patience::Angry;
  if (waited > 0.5f * limit) return Patience::Time;
  return Patience::Calm;
}

// Of 4 lanes the middle is 1.5, so lanes 2 and 3 give 1; of 3 lanes the middle lane gives 0.
int ExitSide(int lane, int lanes) { return static_cast<float>(lane) > static_cast<float>(lanes - 1) * 0.5f ? 1 : 0; }
}  // namespace reception_lanes
