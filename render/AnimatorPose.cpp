#include "render/AnimatorPose.h"

#include <cmath>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/core/Math.h"

namespace render {

namespace {
struct StatePose {
  std::string_view state;
  float bob;   // height of each step's rise
  float lift;  // constant offset; negative sits lower
};
// The character controllers' walking and seated states.
constexpr StatePose kPoses[] = {
    {"Walk", 0.08f, 0.0f},
    {"LiftCoffinWalkRight", 0.08f, 0.0f},
    {"LiftCoffinWalkLeft", 0.08f, 0.0f},
    {"Stroll", 0.05f, 0.0f},
    {"CrySit", 0.0f, -0.35f},
    {"Sit", 0.0f, -0.35f},
    {"sitting", 0.0f, -0.35f},
};
}  // namespace

float PoseLift(const engine::Animator& animator) {
  const std::string& state = animator.GetCurrentStateName();
  if (state.empty()) return 0;
  for (const StatePose& p : kPoses) {
    if (p.state != state) continue;
    // Two steps per clip loop: the body rises on each and comes down between them.
    const float step = p.bob > 0 ? p.bob * std::abs(std::sin(2 * engine::Mathf::PI * animator.normalizedTime())) : 0;
    return p.lift + step;
  }
  return 0;
}

}  // namespace render
