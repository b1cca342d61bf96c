#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace engine {
class Camera;
}
#include "engine/platform/Log.h"

namespace engine {
class Transform;
}

// The ease curves of GetEaseValue, numbered as stored in the UI animation settings.
enum class EaseType {
  easeInQuad = 0, easeOutQuad = 1, easeInOutQuad = 2,
  easeInCubic = 3, easeOutCubic = 4, easeInOutCubic = 5,
  easeInQuart = 6, easeOutQuart = 7, easeInOutQuart = 8,
  easeInQuint = 9, easeOutQuint = 10, easeInOutQuint = 11,
  easeInSine = 12, easeOutSine = 13, easeInOutSine = 14,
  easeInExpo = 15, easeOutExpo = 16, easeInOutExpo = 17,
  easeInCirc = 18, easeOutCirc = 19, easeInOutCirc = 20,
  linear = 21, spring = 22,
  easeInBounce = 23, easeOutBounce = 24, easeInOutBounce = 25,
  easeInBack = 26, easeOutBack = 27, easeInOutBack = 28,
  easeInElastic = 29, easeOutElastic = 30, easeInOutElastic = 31,
};

// Member names of EaseType, for MathUtilLite::TrySwitchStrToEnum. An enumeration takes part by
// offering an EnumEntries(T) function like this one next to it.
const std::array<std::pair<std::string_view, EaseType>, 32>& EnumEntries(EaseType);

// Static helpers: distances and angles, moves at a speed, tolerant comparisons, a chance test,
// epoch time stamps in milliseconds (through the engine's clock), child order, colour text,
// number and time text, and the ease curves.
class MathUtilLite {
 public:
  static inline const engine::Vector3 AxisX{1, 0, 0};
  static inline const engine::Vector3 AxisY{0, 1, 0};
  static inline const engine::Vector3 AxisZ{0, 0, 1};
  static constexpr float ONE_DIV_PI = 0.31830987f;
  static constexpr float COS_35 = 0.81915206f;
  static constexpr float COS_45 = 0.70710677f;
  static constexpr float COS_75 = 0.25881907f;
  static constexpr float COS_60 = 0.49999997f;
  static constexpr float COS_30 = 0.8660254f;
  static constexpr float COS_20 = 0.9396926f;
  static inline const engine::Vector2 AxisX2D{1, 0};
  static inline const engine::Vector2 AxisY2D{0, 1};
  static constexpr float EPSILON = 0.001f;

  // ---- geometry ----
  static float Distance(const engine::Vector3& p1, const engine::Vector3& p2);
  static float Distance(const engine::Vector2& p1, const engine::Vector2& p2);
  static float DistancePow(const engine::Vector3& a, const engine::Vector3& b);
  static float DistancePow(const engine::Vector2& a, const engine::Vector2& b);
  static float DistanceXZ(const engine::Vector3& p1, const engine::Vector3& p2);
  static float DistanceXY(const engine::Vector3& p1, const engine::Vector3& p2);
  static float GetAngleXZ(const engine::Vector3& from, const engine::Vector3& to);
  static float GetAngleXY(const engine::Vector3& from, const engine::Vector3& to);
  // Returns the length; scales the vector to length 1 when the length is above 0.
  static float Normalize(engine::Vector3& v);
  static engine::Vector3 TryToMoveToPosWithSpeed(const engine::Vector3& dest,
                                                 const engine::Vector3& cur, float speed,
                                                 float time, bool& isarrive);
  static bool IsEqualFloat(float a, float b, float e);
  static bool IsEqualVector3(const engine::Vector3& a, const engine::Vector3& b, float e);
  // Moves the child under parent (keeping its world placement) to sibling position
  // min(index, children - 1); a negative index does nothing.
  static void SetChildIndexInParent(engine::Transform* parent, engine::Transform* child, int index);

  // True with the given probability: a random float in [0, 1] above 1 - probability.
  static bool Guess(float probability);
  // The point's screen position in pixels as `camera` sees it (origin bottom left).
  static engine::Vector2 ProjectToScreen(const engine::Camera* camera, const engine::Vector3& point);

  // ---- time stamps: milliseconds since 1970-01-01 UTC ----
  static int64_t GetTimeStamp();
  static int64_t GetTimeStamp(int year, int month, int day, int hour, int minute, int second,
                              int millisecond);
  static int64_t GetTodayTimeStamp(int hour, int minute, int second, int millisecond);

  // ---- colours and text ----
  // "#RRGGBB", "#RRGGBBAA" or a colour name; all components 0 when it does not parse.
  static engine::Color Color16ToColor(std::string_view text);
  // Six upper-case hexadecimal digits, red, green, blue, without a hash sign.
  static std::string ColorToColor16(const engine::Color& color);
  static std::string FormatNum(int num);
  static std::string FormatTime(int seconds);
  // False for an empty text; a name the enumeration does not have is logged and gives false.
  template <class T>
  static bool TrySwitchStrToEnum(std::string_view text, T& value) {
    if (text.empty()) return false;
    for (const auto& [name, member] : EnumEntries(T{})) {
      if (name == text) {
        value = member;
        return true;
      }
    }
    engine::Log::Error("MathUtilLite::TrySwitchStrToEnum: no member named {}", text);
    return false;
  }

  // ---- easing: value 0..1 between start and end ----
  // 0 for a number that is not an EaseType.
  static float GetEaseValue(EaseType easeType, float start, float end, float value);
  static float linear(float start, float end, float value);
  static float clerp(float start, float end, float value);
  static float spring(float start, float end, float value);
  static float easeInQuad(float start, float end, float value);
  static float easeOutQuad(float start, float end, float value);
  static float easeInOutQuad(float start, float end, float value);
  static float easeInCubic(float start, float end, float value);
  static float easeOutCubic(float start, float end, float value);
  static float easeInOutCubic(float start, float end, float value);
  static float easeInQuart(float start, float end, float value);
  static float easeOutQuart(float start, float end, float value);
  static float easeInOutQuart(float start, float end, float value);
  static float easeInQuint(float start, float end, float value);
  static float easeOutQuint(float start, float end, float value);
  static float easeInOutQuint(float start, float end, float value);
  static float easeInSine(float start, float end, float value);
  static float easeOutSine(float start, float end, float value);
  static float easeInOutSine(float start, float end, float value);
  static float easeInExpo(float start, float end, float value);
  static float easeOutExpo(float start, float end, float value);
  static float easeInOutExpo(float start, float end, float value);
  static float easeInCirc(float start, float end, float value);
  static float easeOutCirc(float start, float end, float value);
  static float easeInOutCirc(float start, float end, float value);
  static float easeInBounce(float start, float end, float value);
  static float easeOutBounce(float start, float end, float value);
  static float easeInOutBounce(float start, float end, float value);
  static float easeInBack(float start, float end, float value);
  static float easeOutBack(float start, float end, float value);
  static float easeInOutBack(float start, float end, float value);
  static float punch(float amplitude, float value);
  static float easeInElastic(float start, float end, float value);
  static float easeOutElastic(float start, float end, float value);
  static float easeInOutElastic(float start, float end, float value);
};
