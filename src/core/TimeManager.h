#pragma once
// The day clock: the day index since the first login, the daily refresh once per new day, and
// small duration helpers. It reads only the device clock (the engine's, so tests can move it).
#include <string>
#include <string_view>

#include "core/SingleInstance.h"

class TimeManager : public SingleInstance<TimeManager> {
 public:
  inline static float speed = 1;
  // Today is the day of the first login (set when the first-login time is stored).
  inline static bool isFirstLogin = false;
  static constexpr const char* GAME_LOGIN_DAY = "game_login_day";

  static float Speed() { return speed; }
  static void SetSpeed(float s) { speed = s; }

  // 0 on the day of the first login, 1 on the next calendar day, ...; plus the developer offset.
  static int GetTodayIndex();
  // Fires the hub's daily refresh when the day index passed the last one seen.
  void BeforeDawn();
  // Whole seconds from a stored moment to now (0 when the text does not parse).
  static int TimeDistance(std::string_view storedDateTime);
  // Whole seconds from now to the next local midnight.
  int GetToNextDayDistanceTime();
  // "HH:MM:SS", hours not wrapped at 24.
  static std::string GetTimeWithHours(float seconds);

 protected:
  void Start() override;
};
