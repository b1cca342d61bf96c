#pragma once
// The day clock. Only its first-login flag is here so far; the day clock itself follows.
class TimeManager {
 public:
  // Today is the day of the first login (set when the first-login time is stored).
  inline static bool isFirstLogin = false;
};
