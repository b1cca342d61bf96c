/*
 * Computes easing curves and converts between their enum values and names. Evaluate settles
 * progress at or beyond either end first, then picks a formula by enum value. The name table is
 * indexed by the same values, so its order and the enum must stay in step. Lookups fold both the
 * given and the stored name, which makes them ignore case and punctuation.
 */
#include "engine/motion/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979323846f;
constexpr float kBack = 1.70158f;
// With kBack the curve dips about 0.1 below 0. This larger factor dips about 0.2, which the
// halving in InOutBack brings back to about 0.1.
constexpr float kBackInOut = kBack * 1.525f;
// Inside a sine of 10t this gives one oscillation per 0.3 of the run; the constant below, used
// with 20t, gives one per 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

// Four parabolas of equal curvature that meet at height 1. At t = 1/2.75 the first gives 7.5625 /
// 7.5625 = 1, and the second starts from a shifted t of -0.5/2.75, giving 0.25 + 0.75 = 1.
// Changing one constant alone would open a jump at a border.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Entry i must name enum value i, because FromName casts the index to Ease and Name indexes with
// the enum. A new curve needs its name at the matching position.
constexpr std::array<std::string_view, Easing::kCount> kNames = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// "In-Out_Quad" and "inOutQuad" both become "inoutquad". The unsigned char casts matter because
// the cctype functions are undefined for negative character values.
std::string Fold(std::string_view s) {
  std::string out;
  for (char c : s)
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

float Easing::Evaluate(Ease ease, float t) {
  // The ends are returned exactly because some formulas miss them: InExpo at 0 would give 2^-10,
  // about 0.001. The limits also keep the square roots of the Circ curves from going negative.
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  using std::pow;
  using std::sin;
  using std::cos;
  using std::sqrt;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - cos(t * kPi / 2.0f);
    case Ease::OutSine: return sin(t * kPi / 2.0f);
    case Ease::InOutSine: return -(cos(kPi * t) - 1.0f) / 2.0f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1.0f - (1.0f - t) * (1.0f - t);
    // The in-out curves play the "in" shape at half height up to 0.5 and its mirror image after
    // that: here 0.25 gives 0.125 and 0.75 gives 0.875.
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1.0f - pow(1.0f - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4.0f * t * t * t : 1.0f - pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1.0f - pow(1.0f - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8.0f * pow(t, 4.0f) : 1.0f - pow(-2.0f * t + 2.0f, 4.0f) / 2.0f;
    case Ease::InQuint: return pow(t, 5.0f);
    case Ease::OutQuint: return 1.0f - pow(1.0f - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16.0f * pow(t, 5.0f) : 1.0f - pow(-2.0f * t + 2.0f, 5.0f) / 2.0f;
    case Ease::InExpo: return pow(2.0f, 10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? pow(2.0f, 20.0f * t - 10.0f) / 2.0f : (2.0f - pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - sqrt(1.0f - t * t);
    case Ease::OutCirc: return sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      return t < 0.5f ? (1.0f - sqrt(1.0f - 4.0f * t * t)) / 2.0f
                      : (sqrt(1.0f - pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      // `u` runs from -1 to 0, which makes this InBack turned around: it passes 1 by about 0.1 and
      // then settles back.
      float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack:
      return t < 0.5f
                 ? (pow(2.0f * t, 2.0f) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
                 : (pow(2.0f * t - 2.0f, 2.0f) * ((kBackInOut + 1.0f) * (t * 2.0f - 2.0f) + kBackInOut) + 2.0f) / 2.0f;
    case Ease::InElastic: return -pow(2.0f, 10.0f * t - 10.0f) * sin((t * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic: return pow(2.0f, -10.0f * t) * sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    case Ease::InOutElastic:
      return t < 0.5f ? -(pow(2.0f, 20.0f * t - 10.0f) * sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
                      : (pow(2.0f, -20.0f * t + 10.0f) * sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f + 1.0f;
    // The out-bounce played backwards and upside down. InOutBounce joins both kinds at half
    // height: at 0.25 it takes OutBounce(0.5) = 0.765625 and returns about 0.117.
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
  }
  // Reached only by a value without a case, which then behaves as Linear.
  return t;
}

std::optional<Ease> Easing::FromName(std::string_view name) {
  std::string key = Fold(name);
  // "EaseInQuad" is thus found as "InQuad". The length test leaves a bare "ease" whole; it matches
  // no entry and gives nullopt.
  if (key.rfind("ease", 0) == 0 && key.size() > 4) key.erase(0, 4);
  for (int i = 0; i < kCount; ++i)
    if (Fold(kNames[static_cast<size_t>(i)]) == key) return static_cast<Ease>(i);
  return std::nullopt;
}

std::string_view Easing::Name(Ease ease) {
  int i = static_cast<int>(ease);
  // The range check guards the table access; a value outside it gets the name that fits the linear
  // result of Evaluate.
  return i >= 0 && i < kCount ? kNames[static_cast<size_t>(i)] : std::string_view("Linear");
}

}  // namespace engine
