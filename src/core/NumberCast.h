#pragma once
// Float-to-int truncation toward zero, and wide sums brought back to int, that saturate instead
// of overflowing.
#include <climits>

inline int ClampToInt(long long v) { return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : static_cast<int>(v); }

inline int TruncateToInt(float v) {
  if (!(v > -2147483648.0f)) return v != v ? 0 : INT_MIN;  // NaN reads 0
  if (v >= 2147483647.0f) return INT_MAX;
  return static_cast<int>(v);
}
