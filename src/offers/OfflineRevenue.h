#pragma once
// The time spent away from the world, measured from the staff lounge's last stamp when a game
// scene comes up. Facilities with running countdowns advance them by it; the hub measures it
// before any facility starts, so no facility reads the previous scene's value. As a component
// it also stamps the moment the game loses focus.
#include <string>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class OfflineRevenue : public engine::Behaviour {
 public:
  static constexpr const char* OFFLINE_REVENUE = "offline_revenue";
  static constexpr const char* LAST_OFFLINE = "last_offline";
  static constexpr const char* PlayerOfflineTime = "player_offline_Time";

  // Whole seconds between the last stamp and the start of this scene; 0 without a stamp or with
  // one that does not read as a moment, and never negative (a clock set back counts as no time
  // away).
  inline static float lastQuitTime = 0;

  // Reads "player_offline_Time_" + the preference "World" and measures to now.
  static void MeasureLastQuitTime();
  static std::string StampKey();

 protected:
  void OnApplicationFocus(bool focus) override;
};
