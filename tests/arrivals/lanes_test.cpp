// The reception's queue arithmetic: lane choice, sharing out on a new desk, patience, exit side.
#include <gtest/gtest.h>

#include <vector>

#include "facilities/arrivals/ReceptionLanes.h"

namespace rl = reception_lanes;

namespace {

TEST(ReceptionLanes, ChoiceTakesTheFirstShortest) {
  struct Row {
    std::vector<int> sizes;
    int want;
  } rows[] = {{{}, 0}, {{3, 3}, 0}, {{4, 2}, 1}, {{2, 1, 1}, 1}, {{100, 100}, 0}, {{120, 99}, 1}};
  // On a tie the lowest index wins, so {2, 1, 1} gives 1, and no lanes at all give 0. Long queues
  // compare like short ones: {120, 99} gives 1.
  for (const Row& r : rows) EXPECT_EQ(rl::Choose(r.sizes), r.want);
}

TEST(ReceptionLanes, NewDeskSharesTheQueues) {
  struct Row {
    std::vector<int> before, after;
    int moved;
  } rows[] = {{{6, 2, 0}, {4, 3, 1}, 3}, {{1, 1, 0}, {1, 1, 0}, 0}, {{2, 1, 0}, {1, 1, 1}, 2},
              {{3, 0}, {1, 2}, 2}, {{0}, {0}, 0}};
  for (Row r : rows) {
    std::vector<int> sizes = r.before;
    // Works on the sizes in place and returns the single moves, which can exceed the net change:
    // {2, 1, 0} becomes {1, 1, 1} in two moves.
    const auto moves = rl::Rebalance(sizes);
    EXPECT_EQ(sizes, r.after);
    EXPECT_EQ(static_cast<int>(moves.size()), r.moved);
  }
}

TEST(ReceptionLanes, PatienceAtAThirtySecondLimit) {
  struct Row {
    float waited;
    rl::Patience want;
  } rows[] = {{15.0f, rl::Patience::Calm}, {15.01f, rl::Patience::Time}, {27.0f, rl::Patience::Time},
              {27.01f, rl::Patience::Angry}, {30.0f, rl::Patience::Angry}, {30.01f, rl::Patience::Leave}};
  // The steps lie at half and nine tenths of the limit, 15 and 27 of 30, and a wait exactly on a
  // step still has the milder mood.
  for (const Row& r : rows) EXPECT_EQ(rl::Classify(r.waited, 30), r.want) << r.waited;
}

TEST(ReceptionLanes, ExitSide) {
  EXPECT_EQ(rl::ExitSide(0, 1), 0);
  EXPECT_EQ(rl::ExitSide(0, 2), 0);
  EXPECT_EQ(rl::ExitSide(1, 2), 1);
  // The middle lane of three leaves by side 0, although lane 1 of two leaves by side 1.
  EXPECT_EQ(rl::ExitSide(1, 3), 0);
  EXPECT_EQ(rl::ExitSide(2, 3), 1);
}

}  // namespace
