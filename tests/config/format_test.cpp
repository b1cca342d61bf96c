// The on-screen amount format.
#include <gtest/gtest.h>

#include <climits>

#include "config/G.h"

namespace {

// Runs G::FormatNum over a list of amounts, each paired with the exact text expected.
struct FormatCase {
  int num;
  const char* text;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.num; }
class FormatNumTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumTest, Formats) { EXPECT_EQ(G::FormatNum(GetParam().num), GetParam().text); }

// The unit and number of decimals are chosen before rounding: 999999 stays in K as 1000.0K and
// 9999999 keeps two decimals, while 99950000 gets one. Negative amounts stay plain digits, INT_MIN
// included.
INSTANTIATE_TEST_SUITE_P(
    Amounts, FormatNumTest,
    ::testing::Values(FormatCase{0, "0"}, FormatCase{9999, "9999"}, FormatCase{10000, "10.0K"},
                      FormatCase{12345, "12.3K"}, FormatCase{999999, "1000.0K"}, FormatCase{1000000, "1.00M"},
                      FormatCase{9999999, "10.00M"}, FormatCase{1500000000, "1.50B"}, FormatCase{-20000, "-20000"},
                      // A 5 in the last place rounds away from zero.
                      FormatCase{10250, "10.3K"}, FormatCase{1005000, "1.01M"}, FormatCase{1234567, "1.23M"},
                      FormatCase{99950000, "100.0M"}, FormatCase{INT_MAX, "2.15B"}, FormatCase{INT_MIN, "-2147483648"}));

}  // namespace
