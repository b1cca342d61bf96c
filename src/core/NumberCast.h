#pragma once
// Float-to-int truncation toward zero that saturates instead of overflowing.
#include <climits>

inline int TruncateToInt(float v) {
  if (!(v > -2147483648.0f)) return v != v ? 0 : INT_MIN;  // NaN reads 0
  if (v >= 2147483647.0f) return INT_MAX;
  return static_cast<int>(v);
}
