#include "uifound/UiFoundSupport.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/UI_Animation.h"

namespace uifound {
namespace {

using engine::AnimationCurve;
using engine::Vector3;
using Kind = UI_Animation::AnimationType;
using Wrap = UI_Animation::WrapMode;

class UIAnimationPlayTest : public UiTest {
 protected:
  // An element whose animation plays once it is activated; the game is paused throughout
  // unless a test says otherwise, since the play runs on unscaled time.
  UI_Animation* Make(Kind kind, Wrap wrap, AnimationCurve curve, Vector3 from, Vector3 to, bool activate = true) {
    engine::RectTransform* rect = engine::RectTransform::Create("Element");
    rect->gameObject()->SetActive(false);
    rect->gameObject()->AddComponent<engine::Image>();
    auto* a = rect->gameObject()->AddComponent<UI_Animation>();
    a->animationType = kind;
    a->animationMode = wrap;
    a->animationCurveShow = std::move(curve);
    a->startVector3 = from;
    a->targetVector3 = to;
    a->SetCallBack([this] { ++ends; });
    if (activate) rect->gameObject()->SetActive(true);
    return a;
  }
  static float X(UI_Animation* a) { return a->transform()->localPosition().x; }
  int ends = 0;
};

// The ends of a play in each wrap mode, with the game paused: the play runs on unscaled time.
TEST_F(UIAnimationPlayTest, EachWrapModeEndsAsItShouldWhileTheGameIsPaused) {
  struct Case {
    const char* name;
    Wrap wrap;
    float at;        // seconds after enabling
    float x;         // local x then, curve 0..1 over 1 s from 0 to 10
    bool stillRuns;  // the routine is still writing afterwards
    int ends;        // callbacks so far
  };
  const Case cases[] = {
      {"once reaches the target and calls back", Wrap::Once, 1.2f, 10, false, 1},
      {"once is half way at half time", Wrap::Once, 0.5f, 5, true, 0},
      {"loop starts over after its length", Wrap::Loop, 1.5f, 5, true, 0},
      {"ping-pong comes back over a second length", Wrap::PingPong, 1.5f, 5, true, 0},
      {"ping-pong is back at the start after two lengths", Wrap::PingPong, 2.0f, 0, true, 0},
      {"an unknown wrap number plays once", static_cast<Wrap>(8), 1.2f, 10, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Time::SetTimeScale(0);
    ends = 0;
    UI_Animation* a = Make(Kind::LocalPosition, c.wrap, AnimationCurve::Linear(0, 0, 1, 1), Vector3(0),
                           Vector3(10, 0, 0));
    Run(c.at);
    EXPECT_NEAR(X(a), c.x, 0.35f);
    EXPECT_EQ(ends, c.ends);
    a->transform()->SetLocalPosition(Vector3(-99, 0, 0));
    Run(0.1);
    EXPECT_EQ(X(a) != -99, c.stillRuns);
    engine::Destroy(a->gameObject());
    Step();
  }
  engine::Time::SetTimeScale(1);
}

TEST_F(UIAnimationPlayTest, StoppingEndsOnlyALoopAndNeverCallsBack) {
  UI_Animation* loop = Make(Kind::LocalPosition, Wrap::Loop, AnimationCurve::Linear(0, 0, 1, 1), Vector3(0),
                            Vector3(10, 0, 0));
  UI_Animation* pingPong = Make(Kind::LocalPosition, Wrap::PingPong, AnimationCurve::Linear(0, 0, 1, 1), Vector3(0),
                                Vector3(10, 0, 0));
  Run(0.5);
  loop->StopUIAnimation();
  pingPong->StopUIAnimation();
  // Disabling the component is a stop request too: it ends a loop, not a ping-pong.
  pingPong->SetEnabled(false);
  Step();
  const float held = X(loop);
  Run(3);
  EXPECT_FLOAT_EQ(X(loop), held);
  EXPECT_GT(X(pingPong), 0.0f);
  pingPong->transform()->SetLocalPosition(Vector3(-99, 0, 0));
  Step();
  EXPECT_NE(X(pingPong), -99.0f);
  // Deactivating the element ends every play.
  pingPong->gameObject()->SetActive(false);
  pingPong->transform()->SetLocalPosition(Vector3(-99, 0, 0));
  Run(0.5);
  EXPECT_EQ(X(pingPong), -99.0f);
  EXPECT_EQ(ends, 0);
}

TEST_F(UIAnimationPlayTest, CallbackComesOnceInTheStepAfterTheEnd) {
  UI_Animation* a = Make(Kind::LocalScale, Wrap::Once, AnimationCurve::Linear(0, 0, 0.5f, 1), Vector3(1),
                         Vector3(2), false);
  a->SetCallBack([&] { ends += 10; });  // added after the first: runs after it
  std::vector<int> seen;
  a->SetCallBack([&] { seen.push_back(ends); });
  a->gameObject()->SetActive(true);
  int frameReached = -1, frameCalled = -1;
  for (int f = 0; f < 60; ++f) {
    Step();
    if (frameReached < 0 && a->transform()->localScale().x >= 2.0f) frameReached = f;
    if (frameCalled < 0 && ends > 0) frameCalled = f;
  }
  EXPECT_EQ(frameCalled, frameReached + 1);
  EXPECT_EQ(ends, 11);
  EXPECT_EQ(seen, std::vector<int>{11});

  // Re-targeting replaces every callback with its own.
  int replaced = 0;
  a->ResetVector3UIAniamtion(Wrap::Once, Kind::LocalScale, Vector3(1), Vector3(3), [&] { ++replaced; });
  a->ShowCurveAnimation();
  Run(1);
  EXPECT_EQ(a->transform()->localScale(), Vector3(3));
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(ends, 11);

  engine::LogCapture log;
  a->ResetVector3UIAniamtion(Wrap::Loop, Kind::ImgColor, Vector3(0), Vector3(0), nullptr);
  EXPECT_TRUE(log.Contains("ResetVector3UIAniamtion is Error"));
  EXPECT_EQ(a->animationType, Kind::LocalScale);
  EXPECT_EQ(a->animationMode, Wrap::Once);
}

TEST_F(UIAnimationPlayTest, ValuesOffsetsLengthsAndFlips) {
  // A curve past its ends carries the line on: 1.2 gives 12 and -0.2 gives -2 from 0 to 10.
  UI_Animation* line = Make(Kind::LocalPosition, Wrap::Once, AnimationCurve::Linear(0, 0, 1, 1), Vector3(0),
                            Vector3(10, 0, 0), false);
  line->InitValue();
  EXPECT_FLOAT_EQ(line->VectorAt(1.2f).x, 12.0f);
  EXPECT_FLOAT_EQ(line->VectorAt(-0.2f).x, -2.0f);

  // Offsets start from where the element stands when enabled.
  UI_Animation* offset = Make(Kind::LocalPosition, Wrap::Once, AnimationCurve::Linear(0, 0, 0.5f, 1),
                              Vector3(0, -100, 0), Vector3(0), false);
  offset->valueType = UI_Animation::ValueType::Offset;
  offset->transform()->SetLocalPosition(Vector3(10, 50, 0));
  offset->gameObject()->SetActive(true);
  EXPECT_LT(offset->transform()->localPosition().y, -40.0f);
  EXPECT_FLOAT_EQ(offset->transform()->localPosition().x, 10.0f);
  Run(1);
  EXPECT_EQ(offset->transform()->localPosition(), Vector3(10, 50, 0));

  // A set duration stretches a 0.5 s curve over 2 s of unscaled time.
  engine::Time::SetTimeScale(0);
  UI_Animation* slow = Make(Kind::LocalPosition, Wrap::Once, AnimationCurve::Linear(0, 0, 0.5f, 1), Vector3(0),
                            Vector3(10, 0, 0), false);
  slow->selfSetTime = true;
  slow->duration = 2;
  slow->gameObject()->SetActive(true);
  Run(1);
  EXPECT_NEAR(X(slow), 5, 0.2f);
  Run(1.1);
  EXPECT_FLOAT_EQ(X(slow), 10);

  // The delay is game time: a paused game holds it.
  UI_Animation* late = Make(Kind::LocalPosition, Wrap::Once, AnimationCurve::Linear(0, 0, 0.1f, 1), Vector3(0),
                            Vector3(10, 0, 0), false);
  late->delay = 0.5f;
  late->gameObject()->SetActive(true);
  Run(1);
  EXPECT_FLOAT_EQ(X(late), 0);
  engine::Time::SetTimeScale(1);
  Run(0.7);
  EXPECT_FLOAT_EQ(X(late), 10);

  // A flip plays back from the target to the start, and the next enabling keeps the new way.
  UI_Animation* pop = Make(Kind::LocalScale, Wrap::Once, AnimationCurve::Linear(0, 0, 0.3f, 1), Vector3(1),
                           Vector3(2));
  Run(0.5);
  ASSERT_EQ(pop->transform()->localScale(), Vector3(2));
  pop->FlipShowAniamtion();
  Run(0.5);
  EXPECT_EQ(pop->transform()->localScale(), Vector3(1));
  pop->gameObject()->SetActive(false);
  pop->gameObject()->SetActive(true);
  EXPECT_NEAR(pop->transform()->localScale().x, 2.0f, 0.1f);
}

TEST_F(UIAnimationPlayTest, ColourAndOpacityNeverCallBackNorExtrapolate) {
  AnimationCurve overshoot({engine::Keyframe(0, 0), engine::Keyframe(0.25f, 1.5f), engine::Keyframe(0.5f, 1)});
  UI_Animation* colour = Make(Kind::ImgColor, Wrap::Once, overshoot, Vector3(0), Vector3(0), false);
  colour->startColor = engine::Color(1, 0, 0, 0);
  colour->targetColor = engine::Color(0, 0, 1, 1);
  UI_Animation* fade = Make(Kind::GroupAlpha, Wrap::Once, overshoot, Vector3(0), Vector3(0), false);
  colour->gameObject()->SetActive(true);
  fade->gameObject()->SetActive(true);
  auto* image = colour->GetComponent<engine::Image>();
  auto* group = fade->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  float maxAlpha = 0;
  for (int f = 0; f < 60; ++f) {
    Step();
    maxAlpha = std::max(maxAlpha, image->color().a);
  }
  EXPECT_FLOAT_EQ(maxAlpha, 1.0f);
  EXPECT_EQ(image->color(), engine::Color(0, 0, 1, 1));
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_EQ(ends, 0);

  // A colour play on an element without an image is refused.
  engine::GameObject* bare = engine::GameObject::Create("Bare");
  bare->SetActive(false);
  auto* none = bare->AddComponent<UI_Animation>();
  none->animationType = Kind::ImgColor;
  none->animationCurveShow = AnimationCurve::Linear(0, 0, 1, 1);
  engine::LogCapture log;
  bare->SetActive(true);
  EXPECT_TRUE(log.Contains("UI Animation Error, Image NULL"));
}

TEST_F(UIAnimationPlayTest, EaseCurveIsBuiltOnceForItsSettings) {
  UI_Animation* a = Make(Kind::LocalPosition, Wrap::Once, AnimationCurve(), Vector3(0), Vector3(10, 0, 0), false);
  a->UpdateEaseCurve();
  EXPECT_EQ(a->animationCurveShow.length(), 0);  // not using an ease
  a->useEase = true;
  a->keyCount = 1;
  a->ease = EaseType::easeOutQuad;
  a->UpdateEaseCurve();
  EXPECT_EQ(a->keyCount, 2);
  ASSERT_EQ(a->animationCurveShow.length(), 3);
  EXPECT_FLOAT_EQ(a->animationCurveShow.keys()[1].value, MathUtilLite::GetEaseValue(EaseType::easeOutQuad, 0, 1, 0.5f));
  a->animationCurveShow = AnimationCurve();
  a->UpdateEaseCurve();  // the same settings: kept as it is
  EXPECT_EQ(a->animationCurveShow.length(), 0);
  a->NotUseEaseCurve();
  a->UpdateEaseCurve();
  EXPECT_EQ(a->animationCurveShow.length(), 3);
}

}  // namespace
}  // namespace uifound
