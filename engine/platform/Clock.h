#pragma once
#include <cstdint>
#include <memory>

namespace engine {

// A civil date and time of day, without a zone.
struct CivilTime {
  int year = 1970, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek() const;  // 0 = Sunday
  bool operator==(const CivilTime&) const = default;
};

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int& year, int& month, int& day);
int64_t MsFromCivil(const CivilTime& t);
CivilTime CivilFromMs(int64_t ms);

// The wall clock. Everything that reads the date or time of day goes through the engine's
// clock so that tests can move days and hours without waiting.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual int64_t UtcNowMs() const = 0;
  // Offset of local time from UTC at the given instant, in seconds.
  virtual int32_t LocalOffsetSeconds(int64_t utcMs) const = 0;

  int64_t LocalNowMs() const {
    int64_t u = UtcNowMs();
    return u + int64_t{LocalOffsetSeconds(u)} * 1000;
  }
  CivilTime UtcNow() const { return CivilFromMs(UtcNowMs()); }
  CivilTime LocalNow() const { return CivilFromMs(LocalNowMs()); }
  // The UTC instant of a local civil time.
  int64_t UtcFromLocal(const CivilTime& local) const;
};

class SystemClock final : public Clock {
 public:
  int64_t UtcNowMs() const override;
  int32_t LocalOffsetSeconds(int64_t utcMs) const override;
};

// A clock that only moves when told to. Local time is UTC plus a fixed offset.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(int64_t utcMs = 0, int32_t offsetSeconds = 0)
      : now_(utcMs), offset_(offsetSeconds) {}
  int64_t UtcNowMs() const override { return now_; }
  int32_t LocalOffsetSeconds(int64_t) const override { return offset_; }
  void SetUtcMs(int64_t ms) { now_ = ms; }
  void SetLocal(const CivilTime& local) { now_ = MsFromCivil(local) - int64_t{offset_} * 1000; }
  void AdvanceMs(int64_t ms) { now_ += ms; }
  void AdvanceSeconds(double s) { now_ += static_cast<int64_t>(s * 1000.0); }
  void SetOffsetSeconds(int32_t s) { offset_ = s; }

 private:
  int64_t now_;
  int32_t offset_;
};

}  // namespace engine
