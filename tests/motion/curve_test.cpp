#include <gtest/gtest.h>

#include "engine/motion/AnimationCurve.h"

using namespace engine;

TEST(AnimationCurve, HermiteSegmentsThroughTheirKeys) {
  AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 3.0f);

  AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // 3s^2 - 2s^3

  // Tangents shape the segment: a steep start overshoots the straight line early on.
  AnimationCurve steep({Keyframe(0, 0, 0, 4), Keyframe(1, 1, 0, 0)});
  EXPECT_GT(steep.Evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(steep.Evaluate(1.0f), 1.0f);

  // Keys are kept in time order; a key at an existing time replaces it.
  AnimationCurve c;
  c.AddKey(1, 10);
  c.AddKey(0, 0);
  c.AddKey(1, 20);
  ASSERT_EQ(c.length(), 2);
  EXPECT_FLOAT_EQ(c.keys()[1].value, 20.0f);
  EXPECT_FLOAT_EQ(c.lastKeyTime(), 1.0f);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(3), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve({Keyframe(2, 7)}).Evaluate(-5), 7.0f);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  struct Case {
    WrapMode mode;
    float time;
    float expect;
  };
  // A straight line from (1, 0) to (3, 2).
  const Case cases[] = {
      {WrapMode::Clamp, 5.0f, 2.0f},    {WrapMode::Clamp, -1.0f, 0.0f},   {WrapMode::Loop, 3.5f, 0.5f},
      {WrapMode::Loop, 6.0f, 1.0f},     {WrapMode::Loop, 0.5f, 1.5f},     {WrapMode::PingPong, 3.5f, 1.5f},
      {WrapMode::PingPong, 5.5f, 0.5f}, {WrapMode::PingPong, 0.0f, 1.0f},
  };
  for (const Case& c : cases) {
    AnimationCurve curve = AnimationCurve::Linear(1, 0, 3, 2);
    curve.preWrapMode = curve.postWrapMode = c.mode;
    EXPECT_NEAR(curve.Evaluate(c.time), c.expect, 1e-5f) << "mode " << static_cast<int>(c.mode) << " t " << c.time;
  }
}
