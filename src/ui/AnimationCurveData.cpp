/*
 * Converts between the scene record and the engine's curve in both directions, copying time, value
 * and both tangents key by key in list order; an empty list yields no keyframes.
 */
#include "ui/AnimationCurveData.h"

engine::AnimationCurve AnimationCurveData::ToCurve() const {
  std::vector<engine::Keyframe> frames;
  frames.reserve(keys.size());
  for (const Key& k : keys) frames.emplace_back(k.time, k.value, k.inTangent, k.outTangent);
  return engine::AnimationCurve(std::move(frames));
}

AnimationCurveData AnimationCurveData::From(const engine::AnimationCurve& curve) {
  AnimationCurveData data;
  for (const engine::Keyframe& k : curve.keys()) data.keys.push_back({k.time, k.value, k.inTangent, k.outTangent});
  return data;
}
