#pragma once
#include <vector>

#include "engine/data/FieldCodec.h"

namespace engine {

// One key of a curve: a value at a time, with the slopes leaving it to the left and right.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
  Keyframe() = default;
  Keyframe(float t, float v, float in = 0, float out = 0) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// What a curve does before its first key and after its last.
enum class WrapMode {
  Clamp,     // holds the end value (also "once")
  Loop,      // repeats from the first key
  PingPong,  // runs back and forth
};

// A keyframed curve evaluated with cubic Hermite segments between keys.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  // A straight line through two keys (tangents set to its slope) and a flat one.
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  // Smooth in and out between two keys (flat tangents).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;
  // Keeps keys ordered by time; a key at an existing time replaces it. Returns its index.
  int AddKey(const Keyframe& key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void RemoveKey(int index);
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  float firstKeyTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float lastKeyTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  WrapMode preWrapMode = WrapMode::Clamp;
  WrapMode postWrapMode = WrapMode::Clamp;

 private:
  std::vector<Keyframe> keys_;
};

// {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...], "preWrapMode": "Clamp",
//  "postWrapMode": "Loop"}: every key needs its time and value (tangents default to flat, no two
// keys share a time); the wrap modes are "Clamp", "Loop" or "PingPong" (default "Clamp").
template <>
struct FieldCodec<AnimationCurve> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, AnimationCurve& v, JsonReader& r);
  static void Write(Json& j, const AnimationCurve& v);
};

}  // namespace engine
