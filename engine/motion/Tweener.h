#pragma once
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

namespace engine {

// How a value type is interpolated (unclamped: eases overshoot) and how far apart two values are
// (for speed-based tweens).
template <class T>
struct TweenValue;

template <>
struct TweenValue<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Distance(float a, float b) { return std::fabs(b - a); }
};
template <>
struct TweenValue<Vector2> {
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
  static float Distance(const Vector2& a, const Vector2& b) { return glm::length(b - a); }
};
template <>
struct TweenValue<Vector3> {
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
  static float Distance(const Vector3& a, const Vector3& b) { return glm::length(b - a); }
};
template <>
struct TweenValue<Vector4> {
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) { return a + (b - a) * t; }
  static float Distance(const Vector4& a, const Vector4& b) { return glm::length(b - a); }
};
template <>
struct TweenValue<Color> {
  static Color Lerp(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static float Distance(const Color& a, const Color& b) {
    return glm::length(Vector4(b.r - a.r, b.g - a.g, b.b - a.b, b.a - a.a));
  }
};
// Rotations take the shortest way; t beyond [0, 1] keeps turning about the same axis (overshooting
// eases, incremental loops).
template <>
struct TweenValue<Quaternion> {
  // The turn from one end to the other, worked out from the ends alone.
  struct Path {
    Vector3 axis{0, 0, 0};
    float angle = 0;
    bool direct = true;  // no turn worth the name: the end value at once
    Path() = default;
    Path(const Quaternion& a, const Quaternion& b) {
      Quaternion rel = glm::normalize(glm::inverse(a) * b);
      if (rel.w < 0) rel = -rel;
      angle = 2.0f * std::acos(std::fmin(1.0f, rel.w));
      float s = std::sqrt(std::fmax(0.0f, 1.0f - rel.w * rel.w));
      direct = angle < 1e-6f || s < 1e-6f;
      if (!direct) axis = Vector3(rel.x / s, rel.y / s, rel.z / s);
    }
    Quaternion At(const Quaternion& a, const Quaternion& b, float t) const {
      return direct ? b : glm::normalize(a * glm::angleAxis(angle * t, axis));
    }
  };
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) { return Path(a, b).At(a, b, t); }
  static float Distance(const Quaternion& a, const Quaternion& b) { return Angle(a, b); }
};

// What a tween keeps of its two ends once it starts: for a rotation the turn between them, which
// every frame would otherwise work out again (the same numbers); other types need nothing.
template <class T>
struct TweenPath {
  TweenPath() = default;
  TweenPath(const T&, const T&) {}
  T At(const T& a, const T& b, float t) const { return TweenValue<T>::Lerp(a, b, t); }
};
template <>
struct TweenPath<Quaternion> : TweenValue<Quaternion>::Path {
  using Path::Path;
};

// A tween of one value of type T, read and written through a getter and a setter. Both are only
// called while the target (if any) is alive.
template <class T>
class Tweener final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Works out the end value from the start value when the tween starts (look-at, relative ends).
  using EndFromStart = std::function<T(const T&)>;

  Tweener(Getter getter, Setter setter, const T& endValue, float duration)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {
    duration_ = std::max(0.0f, duration);
  }

  void SetEndFromStart(EndFromStart fn) { endFromStart_ = std::move(fn); }
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  bool Startup() override {
    start_ = getter_();
    if (endFromStart_) end_ = endFromStart_(start_);
    if (speedBased_) duration_ = speed_ > 0 ? TweenValue<T>::Distance(start_, end_) / speed_ : 0.0;
    path_ = TweenPath<T>(start_, end_);
    return true;
  }

  bool Render(int loop, double t, bool) override {
    float e = duration_ > 0 ? Easing::Evaluate(ease_, static_cast<float>(t / duration_)) : 1.0f;
    float x = loopType_ == LoopType::Incremental ? static_cast<float>(loop) + e : e;
    setter_(path_.At(start_, end_, x));
    return true;
  }

 private:
  Getter getter_;
  Setter setter_;
  EndFromStart endFromStart_;
  T start_{};
  T end_;
  TweenPath<T> path_;
};

}  // namespace engine
