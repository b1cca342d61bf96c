/*
 * Converts between UTC milliseconds and the stored 64-bit tick value, whose top two bits tell the
 * kind of time and whose lower 62 bits hold the ticks. Text goes through ParseUtcMs into
 * FromBinary, and the local-time readers build on that result by adding the clock's offset for
 * that instant. Failure travels up the chain as nullopt.
 */
#include "core/BinaryDateTime.h"

#include <charconv>

#include "engine/core/Engine.h"

namespace {
constexpr uint64_t kLocalMask = 0x8000000000000000ULL;
constexpr uint64_t kUtcMask = 0x4000000000000000ULL;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFULL;
constexpr int64_t kTicksCeiling = 0x4000000000000000LL;

// Rounds towards negative infinity where plain division rounds towards zero: -1 / 10000 gives 0,
// but FloorDiv gives -1. Moments before 1970 thus land in the millisecond that contains them.
int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
}  // namespace

int64_t BinaryDateTime::ToBinary(int64_t utcMs) {
  int64_t ticks = utcMs * kTicksPerMs + kTicksAtEpoch;
  // A local moment shortly after year 1 can be before year 1 in UTC; it wraps as it does on
  // the platform that first wrote these values.
  if (ticks < 0) ticks += kTicksCeiling;
  // Ticks must stay below 2^62 to leave the kind bits free. For utcMs 0 the result is
  // -8602016068854775808.
  return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kLocalMask);
}

std::optional<int64_t> BinaryDateTime::FromBinary(int64_t binary, const engine::Clock& clock) {
  const uint64_t bits = static_cast<uint64_t>(binary);
  int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
  int64_t utcMs = 0;
  if (bits & kLocalMask) {
    // Undoes the wrap of ToBinary: -10000 ticks were stored as 2^62 - 10000, which lies in the
    // last day below the ceiling. No real date does, since kMaxTicks is far lower.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    utcMs = FloorDiv(ticks - kTicksAtEpoch, kTicksPerMs);
  } else if (bits & kUtcMask) {
    utcMs = FloorDiv(ticks - kTicksAtEpoch, kTicksPerMs);
  } else {
    const int64_t localMs = FloorDiv(ticks - kTicksAtEpoch, kTicksPerMs);
    utcMs = clock.UtcFromLocal(engine::CivilFromMs(localMs));
  }
  // The range is tested on local time, because a valid local moment in the first hours of year 1
  // can have negative UTC ticks.
  const int64_t localTicks =
      (utcMs + int64_t{clock.LocalOffsetSeconds(utcMs)} * 1000) * kTicksPerMs + kTicksAtEpoch;
  if (localTicks < 0 || localTicks > kMaxTicks) return std::nullopt;
  return utcMs;
}

std::string BinaryDateTime::NowText() { return ToText(engine::Engine::Get().clock().UtcNowMs()); }

std::string BinaryDateTime::ToText(int64_t utcMs) { return std::to_string(ToBinary(utcMs)); }

std::optional<int64_t> BinaryDateTime::ParseUtcMs(std::string_view text) {
  int64_t v = 0;
  auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be consumed, so "12a" is refused, as is a number too large for 64 bits.
  if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
  return FromBinary(v, engine::Engine::Get().clock());
}

std::optional<int64_t> BinaryDateTime::ParseLocalMs(std::string_view text) {
  auto utc = ParseUtcMs(text);
  if (!utc) return std::nullopt;
  return LocalMsOf(*utc);
}

std::optional<engine::CivilTime> BinaryDateTime::ParseLocal(std::string_view text) {
  auto local = ParseLocalMs(text);
  if (!local) return std::nullopt;
  return engine::CivilFromMs(*local);
}

int64_t BinaryDateTime::LocalMsOf(int64_t utcMs) {
  return utcMs + int64_t{engine::Engine::Get().clock().LocalOffsetSeconds(utcMs)} * 1000;
}

int64_t BinaryDateTime::LocalNowMs() { return engine::Engine::Get().clock().LocalNowMs(); }
