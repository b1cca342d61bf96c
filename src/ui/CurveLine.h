#pragma once
// The value a show curve stands for between two end values: 0 is the start, 1 the target, and a
// curve that overshoots or dips below carries the line on past either end. Shared by the curve
// animations of panels and items.
#include "engine/core/Math.h"

namespace curveline {

// Past the target the line goes on; below 0 it is the mirrored interpolation, which continues
// the line below a zero start.
inline engine::Vector3 At(const engine::Vector3& from, const engine::Vector3& to, float b) {
  if (b > 1) return to + (to - from) * (b - 1);
  if (b < 0) return -glm::mix(from, to, engine::Mathf::Clamp01(-b));
  return glm::mix(from, to, b);
}

}  // namespace curveline
