/*
 * Derives a day index from the stored first-login time and uses it to run the daily refresh at
 * most once per new index. Start checks at once and then every second through GameLinks; the last
 * index handled is kept in PlayerPrefs under GAME_LOGIN_DAY, so a restart does not repeat a
 * refresh. The other methods turn local millisecond times into clamped whole seconds or text.
 */
#include "core/TimeManager.h"

#include <fmt/format.h>

#include <cstdlib>
#include <limits>

#include "core/BinaryDateTime.h"
#include "core/GM.h"
#include "engine/data/PlayerPrefs.h"
#include "core/GameLinks.h"

using engine::PlayerPrefs;

namespace {
constexpr int64_t kMsPerDay = 86400000;

int ClampToInt(int64_t v) {
  if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(v);
}

// Goes through the calendar date rather than a division, which would round times before the epoch
// up to the wrong midnight.
int64_t MidnightOf(int64_t localMs) {
  engine::CivilTime t = engine::CivilFromMs(localMs);
  return engine::DaysFromCivil(t.year, t.month, t.day) * kMsPerDay;
}
}  // namespace

void TimeManager::Start() {
  BeforeDawn();
  // The handler outlives this call, so it holds a Ref and tests it each second instead of using a
  // bare this.
  engine::Ref<TimeManager> self(this);
  GameLinks::AddPerSecondAction([self] {
    if (TimeManager* t = self.get()) t->BeforeDawn();
  });
}

int TimeManager::GetTodayIndex() {
  if (!PlayerPrefs::HasKey("first_login_time")) return 0;
  auto first = BinaryDateTime::ParseLocalMs(PlayerPrefs::GetString("first_login_time"));
  if (!first) return 0;  // unreadable: as if absent
  // Local wall times on both sides, so the count follows the calendar, not elapsed hours.
  const int64_t days = (BinaryDateTime::LocalNowMs() - MidnightOf(*first)) / kMsPerDay;
  return ClampToInt(days + GM::GmDay);
}

void TimeManager::BeforeDawn() {
  const int i = GetTodayIndex();
  // A gap of several days gives one refresh, and a clock set back gives none until the index
  // passes the stored one again.
  if (PlayerPrefs::GetInt(GAME_LOGIN_DAY, 0) < i) {
    // Stored before the refresh runs, so a nested or later check on the same day finds nothing to
    // do.
    PlayerPrefs::SetInt(GAME_LOGIN_DAY, i);
    GameLinks::DailyRefresh();
  }
}

int TimeManager::TimeDistance(std::string_view storedDateTime) {
  auto then = BinaryDateTime::ParseLocalMs(storedDateTime);
  if (!then) return 0;
  // Negative when the stored moment lies ahead of the clock.
  return ClampToInt((BinaryDateTime::LocalNowMs() - *then) / 1000);
}

int TimeManager::GetToNextDayDistanceTime() {
  const int64_t now = BinaryDateTime::LocalNowMs();
  // At 23:59:30 this gives 30, at exactly midnight 86400; part seconds are cut, so the last one
  // reads 0.
  return ClampToInt((MidnightOf(now) + kMsPerDay - now) / 1000);
}

std::string TimeManager::GetTimeWithHours(float seconds) {
  // Converting a float outside the int range is undefined, so the ends are caught first;
  // 2147483520 is the largest float below 2^31.
  const int s = seconds >= 2147483520.0f  ? std::numeric_limits<int>::max()
                : seconds <= -2147483648.0f ? std::numeric_limits<int>::min()
                                            : static_cast<int>(seconds);
  auto two = [](int64_t v) {
    // The width in {:02d} counts the minus sign, so -5 is written from its positive value to get
    // -05.
    return v < 0 ? fmt::format("-{:02d}", -v) : fmt::format("{:02d}", v);
  };
  // 3725 seconds gives 01:02:05, and 90000 gives 25:00:00.
  return two(s / 3600) + ":" + two(s % 3600 / 60) + ":" + two(s % 60);
}
