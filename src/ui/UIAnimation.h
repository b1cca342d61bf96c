#pragma once
// A curve-driven show animation of its own element: it plays each time the element is enabled
// (a panel popping in, a list entry sliding in) and can be replayed, run backwards and hidden.
// Curve value 0 means the start value, 1 the target; values beyond extrapolate the line.
// Time is scaled game time, so a paused game holds it.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/AnimationMoveType.h"
#include "ui/AnimationType.h"

class UIAnimation : public engine::Behaviour {
 public:
  engine::AnimationCurve animationCurveShow;
  engine::AnimationCurve animationCurveHide;  // authored only
  AnimationType animationType = AnimationType::Position;
  AnimationMoveType animationMoveType = AnimationMoveType::Clamp;
  engine::Vector3 initialV3{0, 0, 0};
  engine::Vector3 targetV3{0, 0, 0};
  engine::Vector3 localInitialV3{0, 0, 0};  // the local position at creation; not read
  float initialAlpha = 0;
  float targetAlpha = 0;
  bool enable = true;  // play on enabling
  bool delay = false;  // authored only
  float delayTime = 0;  // authored only

  void ShowUIAnimaition();
  // After `waitTime` seconds; nothing while the element is inactive.
  void ShowAnimation(float waitTime);
  // Plays the show curve backwards, then deactivates the element (Clamp plays only).
  void InvertedUIAnimation();
  // Deactivates the element one frame later.
  void HideUI();
  void SetAnimationCurve(const engine::AnimationCurve& curve, bool play);
  void SetAnimationCurve(const engine::AnimationCurve& curve, AnimationType type, const engine::Vector3& initial,
                         const engine::Vector3& target, bool play, float delaySeconds);

  // The vector a curve value stands for.
  engine::Vector3 ValueAt(float a) const;
  float AlphaAt(float a) const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UIAnimation, animationCurveShow),
                      SW_FIELD(UIAnimation, animationCurveHide),
                      SW_FIELD(UIAnimation, animationType),
                      SW_FIELD(UIAnimation, animationMoveType),
                      SW_FIELD(UIAnimation, initialV3),
                      SW_FIELD(UIAnimation, targetV3),
                      SW_FIELD(UIAnimation, initialAlpha),
                      SW_FIELD(UIAnimation, targetAlpha),
                      SW_FIELD(UIAnimation, enable),
                      SW_FIELD(UIAnimation, delay),
                      SW_FIELD(UIAnimation, delayTime)};
  }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine ShowUIAnimationFromCurve();
  engine::Routine InvertedUIAnimationFromCurve();
  engine::Routine HideUIAnimationFromCurve();
  engine::Routine ShowAfter(float seconds);
  void ApplyShow(float a);
  void ApplyInverted(float a);
  void SetAlpha(float alpha);
};
