/*
 * Keeps keyframes sorted by time and blends between them with cubic Hermite segments. Every way of
 * building a curve goes through AddKey, which keeps the times finite, ascending and distinct; the
 * binary search in Evaluate depends on that. Times beyond either end are first mapped back by that
 * side's wrap mode.
 */
#include "engine/motion/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero. The slope is then 0, and the second key replaces the first,
  // leaving one key with value v1.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({Keyframe(t0, v0, 0, slope), Keyframe(t1, v1, slope, 0)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

int AnimationCurve::AddKey(const Keyframe& key) {
  // A NaN time compares false with everything and would break the ordering; -1 says that nothing
  // was added.
  if (!std::isfinite(key.time)) return -1;
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) {
    *it = key;
  } else {
    it = keys_.insert(it, key);
  }
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

namespace {
// Maps a time outside [start, end] back inside it by the wrap mode.
float Wrap(float time, float start, float end, WrapMode mode) {
  const float span = end - start;
  if (mode == WrapMode::Clamp || span <= 0.0f) return std::clamp(time, start, end);
  // Ping-pong has a period of two spans, the second mirrored. Over [0, 2], time 2.5 loops to 0.5
  // but folds back to 1.5 in ping-pong.
  float x = std::fmod(time - start, mode == WrapMode::PingPong ? 2.0f * span : span);
  // fmod keeps the sign of its first argument, so a time before the start is shifted up one
  // period: -0.5 looped over [0, 2] becomes 1.5.
  if (x < 0) x += mode == WrapMode::PingPong ? 2.0f * span : span;
  if (mode == WrapMode::PingPong && x > span) x = 2.0f * span - x;
  return start + x;
}
}  // namespace

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (keys_.size() == 1) return keys_.front().value;
  const float start = keys_.front().time, end = keys_.back().time;
  if (time < start) time = Wrap(time, start, end, preWrapMode);
  else if (time > end) time = Wrap(time, start, end, postWrapMode);
  // Catches a NaN argument and the NaN that fmod makes of an infinite time. Under Clamp an
  // infinite time has already become an end key's time.
  if (!std::isfinite(time)) return keys_.front().value;

  // Finds the first key strictly later than `time`; the one before it opens the segment. At the
  // last key's exact time there is none, and the last value is returned.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  if (hi == keys_.begin()) return keys_.front().value;
  if (hi == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(hi - 1);
  const Keyframe& b = *hi;
  const float dt = b.time - a.time;
  if (dt <= 0.0f) return b.value;
  // A key with an infinite tangent steps instead of blending.
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  // Tangents are slopes per unit of time, so they are scaled by `dt` to fit s in 0..1. With flat
  // tangents, s = 0.5 weighs both values by 0.5.
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace engine
