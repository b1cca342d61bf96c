#include "config/G.h"

#include <fmt/format.h>

#include <cstdint>

namespace {

// `x` (positive) with `decimals` digits after the point. Like the number formats the game was
// tuned with, a single-precision value counts with its 7 significant digits and a 5 rounds away
// from zero: 10.25 gives "10.3", 999.999 gives "1000.0".
std::string FormatDecimals(float x, int decimals) {
  const std::string e = fmt::format("{:.6e}", x);  // d.dddddde+XX
  int64_t digits = e[0] - '0';
  for (size_t i = 2; i < 8; ++i) digits = digits * 10 + (e[i] - '0');
  const int exponent = std::stoi(e.substr(e.find('e') + 1));
  int shift = exponent - 6 + decimals;  // value x 10^decimals = digits x 10^shift
  int64_t scaled = digits;
  if (shift >= 0) {
    for (; shift > 0; --shift) scaled *= 10;
  } else {
    int64_t div = 1;
    for (; shift < 0; ++shift) div *= 10;
    scaled = digits / div;
    if ((digits % div) * 2 >= div) ++scaled;
  }
  int64_t unit = 1;
  for (int i = 0; i < decimals; ++i) unit *= 10;
  return fmt::format("{}.{:0{}}", scaled / unit, scaled % unit, decimals);
}

}  // namespace

std::string G::FormatNum(int num) {
  float x = 0;
  const char* suffix = "";
  if (num >= 1000000000) {
    x = static_cast<float>(num) / 1e9f;
    suffix = "B";
  } else if (num >= 1000000) {
    x = static_cast<float>(num) / 1e6f;
    suffix = "M";
  } else if (num >= 10000) {
    x = static_cast<float>(num) / 1000.0f;
    suffix = "K";
  } else {
    return std::to_string(num);
  }
  return FormatDecimals(x, x < 10 ? 2 : 1) + suffix;
}
