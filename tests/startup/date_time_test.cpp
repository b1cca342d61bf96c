#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "core/BinaryDateTime.h"

using namespace startuptest;

namespace {

int64_t UtcMs(int y, int mo, int d, int h = 0, int mi = 0) { return engine::MsFromCivil(At(y, mo, d, h, mi)); }

TEST(BinaryDateTime, WritesUtcTicksWithTheLocalBit) {
  struct Case {
    int64_t utcMs;
    const char* text;
  };
  const Case cases[] = {
      {UtcMs(1970, 1, 1), "-8602016068854775808"},
      {UtcMs(2024, 1, 1), "-8584975396854775808"},
      {UtcMs(2026, 3, 5, 23, 50), "-8584288522854775808"},
      // An hour before year 1 in UTC wraps below the ticks ceiling.
      {UtcMs(1, 1, 1) - 3600000, "-4611686054427387904"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BinaryDateTime::ToText(c.utcMs), c.text);
    engine::ManualClock clock(0, 2 * 3600);
    EXPECT_EQ(BinaryDateTime::FromBinary(std::stoll(c.text), clock), c.utcMs) << c.text;
  }
}

TEST_F(StartupTest, StoredTextsReadBackAsLocalTime) {
  const std::string text = BinaryDateTime::NowText();
  auto local = BinaryDateTime::ParseLocal(text);
  ASSERT_TRUE(local);
  EXPECT_EQ(*local, At(2026, 3, 5, 10, 0, 0));
  EXPECT_EQ(BinaryDateTime::ParseUtcMs(text), clock->UtcNowMs());
}

TEST_F(StartupTest, OtherKindsAndBadTexts) {
  const int64_t ticks = 638396640000000000LL;  // 2024-01-01 00:00
  // UTC kind: the ticks are UTC.
  EXPECT_EQ(BinaryDateTime::ParseUtcMs(std::to_string(ticks | 0x4000000000000000LL)), UtcMs(2024, 1, 1));
  // No kind: the ticks are local wall time.
  EXPECT_EQ(BinaryDateTime::ParseUtcMs(std::to_string(ticks)), UtcMs(2024, 1, 1) - kOffset * 1000LL);
  for (const char* bad : {"", "abc", "-86020160688547758080", "12 ", " 12", "1.5", "-0x10"})
    EXPECT_FALSE(BinaryDateTime::ParseUtcMs(bad)) << bad;
  // Past year 9999 (unspecified kind, top of the 62-bit range).
  EXPECT_FALSE(BinaryDateTime::ParseUtcMs(std::to_string(0x3FFFFFFFFFFFFFFFLL)));
}

}  // namespace
