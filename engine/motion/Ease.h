#pragma once
#include <optional>
#include <string_view>

namespace engine {

// The classic easing equations (Robert Penner's set). Tweens default to OutQuad.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

namespace Easing {
inline constexpr Ease kDefault = Ease::OutQuad;
// Eased progress for t in [0, 1]; 0 at 0 and 1 at 1 (Back and Elastic overshoot in between).
float Evaluate(Ease ease, float t);
// "OutQuad", "outQuad", "easeOutQuad", "out-quad" and "OUT_QUAD" all name Ease::OutQuad.
std::optional<Ease> FromName(std::string_view name);
std::string_view Name(Ease ease);
inline constexpr int kCount = static_cast<int>(Ease::InOutBounce) + 1;
}  // namespace Easing

}  // namespace engine
