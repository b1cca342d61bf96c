#pragma once
// The stored form of a moment ("first_login_time", "login_time", "day_login_time"): the decimal
// text of a signed 64-bit value holding the moment as UTC in 100-nanosecond ticks since
// 0001-01-01 00:00, with the top bit set to mark a local time (so the text is negative).
// Values the game did not write itself (the store is a file the player can edit) are checked:
// a text that is not a number, or a moment outside the years 1 to 9999, reads as absent.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/Clock.h"

class BinaryDateTime {
 public:
  static constexpr int64_t kTicksPerMs = 10000;
  static constexpr int64_t kTicksPerDay = 864000000000LL;
  static constexpr int64_t kTicksAtEpoch = 621355968000000000LL;   // 1970-01-01 00:00
  static constexpr int64_t kMaxTicks = 3155378975999999999LL;      // 9999-12-31 23:59:59.9999999

  // The local-kind value of a UTC instant (milliseconds since 1970-01-01 UTC).
  static int64_t ToBinary(int64_t utcMs);
  // The UTC instant of a stored value, whatever its kind bits say; nullopt when out of range.
  // A value without the local or UTC bit holds local ticks and is placed with `clock`.
  static std::optional<int64_t> FromBinary(int64_t binary, const engine::Clock& clock);

  // The text of the current moment of the engine's clock.
  static std::string NowText();
  static std::string ToText(int64_t utcMs);
  // The UTC instant of a stored text; nullopt when it is empty or does not parse.
  static std::optional<int64_t> ParseUtcMs(std::string_view text);
  // The same moment as local wall time in milliseconds since 1970-01-01 (UTC plus the offset).
  static std::optional<int64_t> ParseLocalMs(std::string_view text);
  static std::optional<engine::CivilTime> ParseLocal(std::string_view text);

  // Local wall time of an instant, in milliseconds since 1970-01-01, by the engine's clock.
  static int64_t LocalMsOf(int64_t utcMs);
  static int64_t LocalNowMs();
};
