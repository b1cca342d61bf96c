/*
 * Holds four whole-number insets and sums them per axis, so left 4 and right 6 give 10
 * horizontally; Fields() lists the sides for the record system.
 */
#pragma once
#include <tuple>

#include "engine/data/Record.h"

namespace engine {

// Padding inside a rectangle, in pixels.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  bool operator==(const RectOffset&) const = default;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RectOffset, left), SW_FIELD(RectOffset, right), SW_FIELD(RectOffset, top),
                      SW_FIELD(RectOffset, bottom)};
  }
};

}  // namespace engine
