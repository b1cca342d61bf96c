#pragma once
// A keyframed curve as scene data: {"keys": [{"time": 0, "value": 0, "inTangent": 0,
// "outTangent": 2}, ...]}; tangents may be left out (flat).
#include <tuple>
#include <vector>

#include "engine/data/Record.h"
#include "engine/motion/AnimationCurve.h"

struct AnimationCurveData {
  struct Key {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    static constexpr auto Fields() {
      return std::tuple{SW_FIELD(Key, time), SW_FIELD(Key, value), SW_FIELD(Key, inTangent),
                        SW_FIELD(Key, outTangent)};
    }
  };
  std::vector<Key> keys;

  engine::AnimationCurve ToCurve() const;
  static AnimationCurveData From(const engine::AnimationCurve& curve);

  static constexpr auto Fields() { return std::tuple{SW_FIELD(AnimationCurveData, keys)}; }
};
