/*
 * Converts colours to and from hex text: parsing reads each pair of digits as one channel from 0
 * to 1, and formatting clamps each channel and rounds it back to a byte.
 */
#include "engine/core/ColorUtility.h"

#include <fmt/format.h>

namespace engine {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
int ToByte(float v) { return Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f); }
}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha keeps this 1 when the text has only six digits.
  float channel[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size(); i += 2) {
    int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return false;
    // "80" gives 8 * 16 + 0 = 128, stored as 128 / 255, about 0.502.
    channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = Color(channel[0], channel[1], channel[2], channel[3]);
  return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& c) {
  return fmt::format("{:02X}{:02X}{:02X}", ToByte(c.r), ToByte(c.g), ToByte(c.b));
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& c) {
  return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a));
}

}  // namespace engine
