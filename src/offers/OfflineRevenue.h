#pragma once
// The time spent away from the world, measured from the staff lounge's last stamp when a game
// scene comes up. Facilities with running countdowns advance them by it; the hub measures it
// before any facility starts, so no facility reads the previous scene's value.
#include <string>

class OfflineRevenue {
 public:
  static constexpr const char* PlayerOfflineTime = "player_offline_Time";

  // Whole seconds between the last stamp and the start of this scene; 0 without a stamp and
  // never negative (a clock set back counts as no time away).
  inline static float lastQuitTime = 0;

  // Reads "player_offline_Time_" + the preference "World" and measures to now.
  static void MeasureLastQuitTime();
  static std::string StampKey();
};
