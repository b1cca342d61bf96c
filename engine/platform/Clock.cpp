/*
 * Converts between UTC milliseconds, civil dates and local time, and reads the system clock. Dates
 * pass through a day count from 1970-01-01, with the time of day added or split off around it.
 * Local conversion asks the clock for its offset, so it works for any Clock.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <ctime>

namespace engine {

int64_t DaysFromCivil(int y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls last.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153u * static_cast<unsigned>(m > 2 ? m - 3 : m + 9) + 2) / 5 +
                       static_cast<unsigned>(d) - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era is 400 years, or 146097 days. 2000-03-01 gives era 5 and doe 0, so 730485 - 719468 =
  // 11017.
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

int64_t MsFromCivil(const CivilTime& t) {
  int64_t days = DaysFromCivil(t.year, t.month, t.day);
  return ((days * 24 + t.hour) * 60 + t.minute) * 60000 + int64_t{t.second} * 1000 + t.millisecond;
}

CivilTime CivilFromMs(int64_t ms) {
  // Rounds down, not toward zero, so the remainder is never negative: -1 ms is day -1 with
  // 86399999 ms left, 23:59:59.999.
  int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  int64_t rem = ms - days * 86400000;
  CivilTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rem / 3600000);
  t.minute = static_cast<int>(rem / 60000 % 60);
  t.second = static_cast<int>(rem / 1000 % 60);
  t.millisecond = static_cast<int>(rem % 1000);
  return t;
}

int CivilTime::dayOfWeek() const {
  int64_t d = DaysFromCivil(year, month, day);
  // Day 0 was a Thursday, 4. Earlier days need their own form because % keeps the sign: -5 gives 0
  // + 6, Saturday.
  return static_cast<int>(d >= -4 ? (d + 4) % 7 : (d + 5) % 7 + 6);
}

int64_t Clock::UtcFromLocal(const CivilTime& local) const {
  int64_t guess = MsFromCivil(local);
  // Two passes settle the offset around daylight-saving changes.
  int64_t utc = guess - int64_t{LocalOffsetSeconds(guess)} * 1000;
  return guess - int64_t{LocalOffsetSeconds(utc)} * 1000;
}

int64_t SystemClock::UtcNowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemClock::LocalOffsetSeconds(int64_t utcMs) const {
  std::time_t t = static_cast<std::time_t>(utcMs / 1000);
  std::tm local{};
  localtime_r(&t, &local);
  // Seconds east of UTC, with daylight saving included when it applies at that instant.
  return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace engine
