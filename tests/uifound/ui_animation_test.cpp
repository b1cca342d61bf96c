/*
 * Plays UIAnimation on a bare element and samples its scale, position or alpha at chosen times.
 * The fixture builds the element inactive, fills in the fields and then activates it, which starts
 * the play. Covered are plays that stop at the end, loop, overshoot, run in reverse, wait for a
 * delay or stand still with the game clock, and a curve read from scene data.
 */
#include "UiFoundSupport.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "ui/UIAnimation.h"

namespace uifound {
namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Vector3;

class UIAnimationTest : public UiTest {
 protected:
  // An element that plays on enabling once it is activated.
  UIAnimation* Make(AnimationType type, AnimationMoveType move, AnimationCurve curve, Vector3 from, Vector3 to,
                    bool active = true) {
    engine::RectTransform* rect = engine::RectTransform::Create("Element");
    // Must come before the component is added: enabling starts the play, and it would start with
    // fields not yet set.
    rect->gameObject()->SetActive(false);
    rect->gameObject()->AddComponent<engine::Image>();
    auto* a = rect->gameObject()->AddComponent<UIAnimation>();
    a->animationType = type;
    a->animationMoveType = move;
    a->animationCurveShow = std::move(curve);
    a->initialV3 = from;
    a->targetV3 = to;
    // Used by the Alpha type, which ignores the two vectors; the alpha test passes zeros for them.
    a->initialAlpha = 0;
    a->targetAlpha = 1;
    Step();
    // No frame follows, so a caller can look at the value right after activation.
    if (active) rect->gameObject()->SetActive(true);
    return a;
  }
  static Vector3 Scale(UIAnimation* a) { return a->transform()->localScale(); }
};

TEST_F(UIAnimationTest, ClampPlayReachesItsTargetAndStops) {
  UIAnimation* a = Make(AnimationType::LocalScale, AnimationMoveType::Clamp, AnimationCurve::Linear(0, 0, 0.3f, 1),
                        Vector3(0), Vector3(1));
  EXPECT_LT(Scale(a).x, 0.2f);
  // Half of the 0.3 s curve gives half the way, 0.5; the next 0.2 s carry it past the end.
  Run(0.15);
  EXPECT_NEAR(Scale(a).x, 0.5f, 0.1f);
  Run(0.2);
  EXPECT_EQ(Scale(a), Vector3(1));
  // The play has ended: nothing writes the property any more.
  a->transform()->SetLocalScale(Vector3(3));
  // A play that was still running would pull the scale of 3 back to 1 during these frames.
  Run(0.2);
  EXPECT_EQ(Scale(a), Vector3(3));
}

TEST_F(UIAnimationTest, OvershootingCurveExtrapolatesAndSettles) {
  AnimationCurve pop({Keyframe(0, 0), Keyframe(0.2f, 1.1f), Keyframe(0.3f, 1)});
  UIAnimation* a = Make(AnimationType::LocalScale, AnimationMoveType::Clamp, pop, Vector3(0), Vector3(1));
  float peak = 0;
  // 30 frames are half a second, longer than the curve. A value of 1.1 between 0 and 1 has to give
  // a scale of 1.1, so the interpolation may not be clamped; the peak is sampled by frame, hence
  // the tolerance.
  for (int i = 0; i < 30; ++i) {
    Step();
    peak = std::max(peak, Scale(a).x);
  }
  EXPECT_NEAR(peak, 1.1f, 0.02f);
  EXPECT_FLOAT_EQ(Scale(a).x, 1.0f);
}

TEST_F(UIAnimationTest, ReversePlaysBackToTheStartAndDeactivates) {
  UIAnimation* a = Make(AnimationType::LocalScale, AnimationMoveType::Clamp, AnimationCurve::Linear(0, 0, 0.3f, 1),
                        Vector3(0.5f), Vector3(1));
  Run(0.5);
  ASSERT_EQ(Scale(a), Vector3(1));
  // Starts from the finished show. After 0.15 s the scale is halfway from 1 to 0.5, so 0.75, and
  // the element is still active; it deactivates itself when the way back is done.
  a->InvertedUIAnimation();
  Run(0.15);
  EXPECT_NEAR(Scale(a).x, 0.75f, 0.05f);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  Run(0.25);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_NEAR(Scale(a).x, 0.5f, 0.02f);

  // Enabled again, it shows from the beginning.
  a->gameObject()->SetActive(true);
  // Checked with no frame since enabling: the show starts at 0.5 again, not where an earlier play
  // stood.
  EXPECT_LT(Scale(a).x, 0.6f);
  Run(0.4);
  EXPECT_EQ(Scale(a), Vector3(1));
}

TEST_F(UIAnimationTest, ReverseOfALoopingPlayIsRefused) {
  UIAnimation* a = Make(AnimationType::LocalScale, AnimationMoveType::Loop, AnimationCurve::Linear(0, 0, 1, 1),
                        Vector3(0), Vector3(1));
  engine::LogCapture log;
  // A reversed play would end by deactivating the element. Here a message is logged, and the
  // element stays active and keeps looping.
  a->InvertedUIAnimation();
  EXPECT_TRUE(log.Contains("AnimationType类型不对"));
  // 1.5 s into a loop of 1 s is the middle of the second round, and one second later the middle of
  // the third.
  Run(1.5);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  // The loop repeats every second until the element goes.
  EXPECT_NEAR(Scale(a).x, 0.5f, 0.05f);
  Run(1);
  EXPECT_NEAR(Scale(a).x, 0.5f, 0.05f);
}

TEST_F(UIAnimationTest, PausedGameHoldsTheShowAndWaitsDelayInGameTime) {
  UIAnimation* a = Make(AnimationType::Alpha, AnimationMoveType::Clamp, AnimationCurve::Linear(0, 0, 1, 1),
                        Vector3(0), Vector3(0));
  Run(0.5);
  const float half = a->GetComponent<engine::Image>()->color().a;
  EXPECT_NEAR(half, 0.5f, 0.05f);
  // A full second of frames at scale 0 must leave the alpha exactly where it was. The scale is set
  // back before the next part, whose delay counts game time.
  engine::Time::SetTimeScale(0);
  Run(1);
  EXPECT_FLOAT_EQ(a->GetComponent<engine::Image>()->color().a, half);
  engine::Time::SetTimeScale(1);

  UIAnimation* late = Make(AnimationType::LocalPositon, AnimationMoveType::Clamp, AnimationCurve::Linear(0, 0, 0.1f, 1),
                           Vector3(0), Vector3(0, 10, 0), false);
  // Keeps activation from starting the play, so ShowAnimation alone does.
  late->enable = false;
  late->gameObject()->SetActive(true);
  late->ShowAnimation(0.06f);
  // 0.05 s is still inside the delay of 0.06 s; the following 0.3 s cover its rest and the 0.1 s
  // curve.
  Run(0.05);
  EXPECT_EQ(late->transform()->localPosition(), Vector3(0));
  Run(0.3);
  EXPECT_EQ(late->transform()->localPosition(), Vector3(0, 10, 0));

  late->gameObject()->SetActive(false);
  late->transform()->SetLocalPosition(Vector3(0));
  late->ShowAnimation(0);  // inactive: nothing
  // The call made while inactive is dropped, not kept for later: activation does not bring it
  // back.
  late->gameObject()->SetActive(true);
  Run(0.3);
  EXPECT_EQ(late->transform()->localPosition(), Vector3(0));
}

TEST_F(UIAnimationTest, CurvesComeFromSceneData) {
  engine::GameObject* result = Load("UI/ResultUI");
  auto* a = result->transform()->Find("Window")->gameObject()->GetComponent<UIAnimation>();
  ASSERT_TRUE(a);
  EXPECT_EQ(a->animationType, AnimationType::LocalScale);
  // Three keys ending at 0.2 s come from the loaded object; no field is set by the test.
  EXPECT_EQ(a->animationCurveShow.length(), 3);
  EXPECT_FLOAT_EQ(a->animationCurveShow.lastKeyTime(), 0.2f);
  result->SetActive(true);
  Step();
  EXPECT_LT(Scale(a).x, 1.0f);
  Run(0.4);
  EXPECT_EQ(Scale(a), Vector3(1));
}

}  // namespace
}  // namespace uifound
