#pragma once
// The reception's queue arithmetic: which lane a visitor joins, how the lanes share out when a
// desk opens, and what a queuing visitor's patience shows.
#include <vector>

namespace reception_lanes {
// The first lane with the fewest visitors (lanes of 100 or more count as full: lane 0).
int Choose(const std::vector<int>& sizes);
// One visitor moving from lane `from` to lane from + 1, at queue position `position`.
struct Move {
  int from;
  int position;
};
// The moves that share the lanes out once a new, empty lane was appended: each lane keeps its
// first T visitors, T = int(sum of size x 0.3) + 1. `sizes` ends as the new lane sizes.
std::vector<Move> Rebalance(std::vector<int>& sizes);
enum class Patience { Calm, Time, Angry, Leave };
// Strictly above 0.5, 0.9 and 1.0 of the limit.
Patience Classify(float waited, float limit);
// The exit side of a lane: 1 past the middle, else 0.
int ExitSide(int lane, int lanes);
}  // namespace reception_lanes
