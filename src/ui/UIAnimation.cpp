/*
 * Moves, scales, turns or fades an element along a curve, frame by frame. The show routine reads
 * the curve forwards and hands the result to ApplyShow; the inverted one runs from the last key
 * back to zero through ApplyInverted and then switches the object off. Both work between the same
 * initial and target values.
 */
#include "ui/UIAnimation.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/CurveLine.h"

namespace {
engine::WrapMode WrapOf(AnimationMoveType type) {
  switch (type) {
    case AnimationMoveType::PingPong: return engine::WrapMode::PingPong;
    case AnimationMoveType::Loop: return engine::WrapMode::Loop;
    // Clamp shares the return below the switch, which also serves a value outside the enumeration.
    case AnimationMoveType::Clamp: break;
  }
  return engine::WrapMode::Clamp;
}
}  // namespace

void UIAnimation::Awake() { localInitialV3 = transform()->localPosition(); }

void UIAnimation::OnEnable() {
  if (!enable) return;
  // Set before the play starts, since the show routine relies on the curve to repeat or to hold
  // its last value.
  animationCurveShow.postWrapMode = WrapOf(animationMoveType);
  ShowUIAnimaition();
}

void UIAnimation::ShowUIAnimaition() { StartRoutine(ShowUIAnimationFromCurve(), "ShowUIAnimationFromCurve"); }

void UIAnimation::ShowAnimation(float waitTime) {
  // Routines need an active object, so a request on an inactive one is dropped.
  if (!gameObject()->activeInHierarchy()) return;
  if (waitTime <= 0) {
    ShowUIAnimaition();
    return;
  }
  StartRoutine(ShowAfter(waitTime));
}

void UIAnimation::InvertedUIAnimation() {
  if (!gameObject()->activeInHierarchy()) return;
  StartRoutine(InvertedUIAnimationFromCurve(), "InvertedUIAnimationFromCurve");
}

// No curve is played here: the object is switched off one frame later.
void UIAnimation::HideUI() {
  if (!gameObject()->activeInHierarchy()) return;
  StartRoutine(HideUIAnimationFromCurve(), "HideUIAnimationFromCurve");
}

void UIAnimation::SetAnimationCurve(const engine::AnimationCurve& curve, bool play) {
  // A running routine reads this member each frame, so it takes up the new curve on its next step,
  // but a clamped show keeps the end time it took from the old one.
  animationCurveShow = curve;
  if (play) ShowAnimation(0);
}

void UIAnimation::SetAnimationCurve(const engine::AnimationCurve& curve, AnimationType type,
                                    const engine::Vector3& initial, const engine::Vector3& target, bool play,
                                    float delaySeconds) {
  animationType = type;
  animationCurveShow = curve;
  initialV3 = initial;
  targetV3 = target;
  if (!play || !gameObject()->activeInHierarchy()) return;
  if (delaySeconds > 0)
    StartRoutine(ShowAfter(delaySeconds));
  else
    ShowUIAnimaition();
}

engine::Vector3 UIAnimation::ValueAt(float a) const { return curveline::At(initialV3, targetV3, a); }

float UIAnimation::AlphaAt(float a) const {
  // The share is held within 0 to 1, so a curve that overshoots can't push the alpha past its
  // ends: from 0.2 to 1, a share of 0.5 gives 0.6 and a share of 1.2 gives 1.
  return initialAlpha + (targetAlpha - initialAlpha) * engine::Mathf::Clamp01(a);
}

void UIAnimation::SetAlpha(float alpha) {
  // An element without an image has nothing to fade.
  if (auto* image = GetComponent<engine::Image>()) image->SetAlpha(alpha);
}

void UIAnimation::ApplyShow(float a) {
  engine::Transform* t = transform();
  const engine::Vector3 v = ValueAt(a);
  switch (animationType) {
    case AnimationType::AnchoredPosition:
      if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) rect->SetAnchoredPosition({v.x, v.y});
      break;
    case AnimationType::Position: t->SetPosition(v); break;
    case AnimationType::LocalPositon: t->SetLocalPosition(v); break;
    case AnimationType::LocalScale: t->SetLocalScale(v); break;
    case AnimationType::LocalRotation: t->SetLocalEulerAngles(v); break;
    case AnimationType::Alpha: SetAlpha(AlphaAt(a)); break;
  }
}

// The backward play writes a few kinds differently from the show: a world position as an
// offset from the start, rotations as world angles, and no anchored position at all.
void UIAnimation::ApplyInverted(float a) {
  engine::Transform* t = transform();
  const engine::Vector3 v = ValueAt(a);
  switch (animationType) {
    case AnimationType::AnchoredPosition: break;
    case AnimationType::Position: t->SetPosition(initialV3 + v); break;
    case AnimationType::LocalPositon: t->SetLocalPosition(v); break;
    case AnimationType::LocalScale: t->SetLocalScale(v); break;
    case AnimationType::LocalRotation: t->SetEulerAngles(v); break;
    case AnimationType::Alpha: SetAlpha(AlphaAt(a)); break;
  }
}

engine::Routine UIAnimation::ShowUIAnimationFromCurve() {
  if (animationCurveShow.length() < 2) co_return;
  const bool once = animationMoveType == AnimationMoveType::Clamp;
  // For repeating plays the start value only lets the loop begin; each pass then sets aim one
  // second ahead of timer.
  float aim = once ? animationCurveShow.lastKeyTime() : 9999.0f;
  float timer = 0;
  while (timer < aim) {
    // The step comes before the reading, so a clamped curve ending at 0.5 s, with frames of 0.2 s,
    // is read at 0.2, 0.4 and 0.6, and the last reading gives the end value.
    timer += engine::Time::deltaTime();
    // Ping-pong and loop plays never end by themselves.
    if (!once) aim = timer + 1;
    ApplyShow(animationCurveShow.Evaluate(timer));
    co_await engine::NextFrame();
  }
  co_await engine::NextFrame();
}

engine::Routine UIAnimation::InvertedUIAnimationFromCurve() {
  if (animationCurveShow.length() < 2) {
    engine::Log::Info("时间过短");
    co_return;
  }
  // A repeating play has no end to run back from.
  if (animationMoveType != AnimationMoveType::Clamp) {
    engine::Log::Info("AnimationType类型不对");
    co_return;
  }
  float timer = animationCurveShow.lastKeyTime();
  while (timer > 0) {
    timer -= engine::Time::deltaTime();
    ApplyInverted(animationCurveShow.Evaluate(timer));
    co_await engine::NextFrame();
  }
  gameObject()->SetActive(false);
}

engine::Routine UIAnimation::HideUIAnimationFromCurve() {
  co_await engine::NextFrame();
  gameObject()->SetActive(false);
}

engine::Routine UIAnimation::ShowAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  ShowUIAnimaition();
}
