/*
 * Drives one property of its element along a curve: a transform vector, an image colour or a
 * group's alpha. OnEnable captures the pose, InitValue works out the ends and writes the start
 * value, and ShowCurveAnimation starts Play, which advances a timer each frame and hands the
 * curve's value to ApplyValue. Stopping works through the stopPlay flag, which Play reads after
 * each write.
 */
#include "ui/UI_Animation.h"

#include <cmath>
#include <utility>

#include "core/ComUtil.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/CurveLine.h"

namespace {
engine::WrapMode CurveWrap(UI_Animation::WrapMode mode) {
  switch (mode) {
    case UI_Animation::WrapMode::Loop: return engine::WrapMode::Loop;
    case UI_Animation::WrapMode::PingPong: return engine::WrapMode::PingPong;
    default: return engine::WrapMode::Clamp;
  }
}
}  // namespace

void UI_Animation::OnEnable() {
  // The pose must be read before InitValue overwrites it, since Offset ends are built on it.
  engine::Transform* t = transform();
  m_vLocalPostion = t->localPosition();
  m_vLocalEulerAngles = t->localEulerAngles();
  m_vLocalScale = t->localScale();
  m_vEulerAngles = t->eulerAngles();
  m_vPosition = t->position();
  // Cleared for the new play; a flag left from the last disabling would end it after one value.
  stopPlay = false;
  animationCurveShow.postWrapMode = CurveWrap(animationMode);
  InitValue();
  if (autoPlay) ShowCurveAnimation();
}

// Disabling the component alone leaves a ping-pong play running: only a loop is told to stop.
void UI_Animation::OnDisable() { StopUIAnimation(); }

engine::Vector3 UI_Animation::Captured() const {
  switch (animationType) {
    case AnimationType::LocalPosition: return m_vLocalPostion;
    case AnimationType::LocalEulerAngles: return m_vLocalEulerAngles;
    case AnimationType::LocalScale: return m_vLocalScale;
    case AnimationType::Position: return m_vPosition;
    case AnimationType::EulerAngles: return m_vEulerAngles;
    default: return {0, 0, 0};
  }
}

void UI_Animation::ComputeEnds() {
  m_vStartValue = startVector3;
  m_vTargetValue = targetVector3;
  // With Offset, a captured x of 100, a start of -50 and a target of 0 run from 50 to 100.
  // Otherwise the authored vectors are used as they are.
  if (valueType == ValueType::Offset && IsVectorKind()) {
    m_vStartValue += Captured();
    m_vTargetValue += Captured();
  }
}

void UI_Animation::WriteVector(const engine::Vector3& v) {
  engine::Transform* t = transform();
  switch (animationType) {
    case AnimationType::LocalPosition: t->SetLocalPosition(v); break;
    case AnimationType::LocalEulerAngles: t->SetLocalEulerAngles(v); break;
    case AnimationType::LocalScale: t->SetLocalScale(v); break;
    case AnimationType::Position: t->SetPosition(v); break;
    case AnimationType::EulerAngles: t->SetEulerAngles(v); break;
    default: break;
  }
}

void UI_Animation::InitValue() {
  ComputeEnds();
  if (IsVectorKind()) {
    // Written at once, so the element already stands at its start value during any delay.
    WriteVector(m_vStartValue);
  } else if (animationType == AnimationType::ImgColor) {
    m_tempImg = GetComponent<engine::Image>();
    if (engine::Image* img = m_tempImg.get()) img->SetColor(startColor);
  } else if (animationType == AnimationType::GroupAlpha) {
    m_canvasGroup = ComUtil::GetOrAddComponent<engine::CanvasGroup>(gameObject());
    if (engine::CanvasGroup* group = m_canvasGroup.get()) group->SetAlpha(startAlpha);
  }
}

void UI_Animation::ShowCurveAnimation() {
  if (IsVectorKind()) {
    StartRoutine(Play(Channel::Vector));
  } else if (animationType == AnimationType::ImgColor) {
    m_tempImg = GetComponent<engine::Image>();
    if (!m_tempImg) {
      engine::Log::Error("UI Animation Error, Image NULL");
      return;
    }
    StartRoutine(Play(Channel::Colour));
  } else if (animationType == AnimationType::GroupAlpha) {
    m_canvasGroup = ComUtil::GetOrAddComponent<engine::CanvasGroup>(gameObject());
    StartRoutine(Play(Channel::Alpha));
  }
}

void UI_Animation::StopUIAnimation() {
  if (animationMode == WrapMode::Loop) stopPlay = true;
}

// Sets up a vector play and moves the element to its start, but does not start it;
// ShowCurveAnimation must follow. Earlier callbacks are dropped. A colour or alpha type is refused
// before anything changes.
void UI_Animation::ResetVector3UIAniamtion(WrapMode mode, AnimationType type, const engine::Vector3& startValue,
                                           const engine::Vector3& targetValue, std::function<void()> onEnd) {
  if (type == AnimationType::ImgColor || type == AnimationType::GroupAlpha) {
    engine::Log::Error("ResetVector3UIAniamtion is Error");
    return;
  }
  animationMode = mode;
  animationCurveShow.postWrapMode = CurveWrap(mode);
  animationType = type;
  startVector3 = startValue;
  targetVector3 = targetValue;
  callBack.clear();
  if (onEnd) callBack.push_back(std::move(onEnd));
  InitValue();
}

void UI_Animation::SetCallBack(std::function<void()> action) {
  if (action) callBack.push_back(std::move(action));
}

void UI_Animation::FlipShowAniamtion() {
  std::swap(startVector3, targetVector3);
  std::swap(startColor, targetColor);
  std::swap(startAlpha, targetAlpha);
  // Vector plays read the computed ends, so these must follow the swap; colour and alpha plays
  // read the swapped fields directly. A second flip restores the first direction.
  if (IsVectorKind()) ComputeEnds();
  ShowCurveAnimation();
}

void UI_Animation::UpdateEaseCurve() {
  if (!useEase) return;
  // The curve is rebuilt only when the ease or the key count has changed since the last build.
  if (static_cast<int>(ease) == lastEaseIndex && keyCount == lastKeyCount) return;
  if (keyCount < 2) keyCount = 2;
  engine::AnimationCurve curve;
  curve.postWrapMode = CurveWrap(animationMode);
  // The loop includes both ends, so keyCount 4 gives five keys, at 0, 0.25, 0.5, 0.75 and 1.
  for (int i = 0; i <= keyCount; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(keyCount);
    curve.AddKey(t, MathUtilLite::GetEaseValue(ease, 0, 1, t));
  }
  animationCurveShow = std::move(curve);
  lastEaseIndex = static_cast<int>(ease);
  lastKeyCount = keyCount;
}

void UI_Animation::NotUseEaseCurve() {
  // Forgets the last build, so the next UpdateEaseCurve with useEase set builds the curve again.
  // The present curve and useEase stay as they are.
  lastEaseIndex = -99;
  lastKeyCount = -99;
}

engine::Vector3 UI_Animation::VectorAt(float b) const { return curveline::At(m_vStartValue, m_vTargetValue, b); }

void UI_Animation::ApplyValue(Channel channel, float b) {
  switch (channel) {
    case Channel::Vector: WriteVector(VectorAt(b)); break;
    case Channel::Colour:
      if (engine::Image* img = m_tempImg.get()) img->SetColor(engine::Color::Lerp(startColor, targetColor, b));
      break;
    case Channel::Alpha:
      if (engine::CanvasGroup* group = m_canvasGroup.get())
        group->SetAlpha(engine::Mathf::Lerp(startAlpha, targetAlpha, b));
      break;
  }
}

engine::Routine UI_Animation::Play(Channel channel) {
  // A curve with fewer than two keys ends the play without writing a value or running callbacks.
  if (animationCurveShow.length() < 2) co_return;
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  // The time of the last key sets the pace: with a last key at 1 and a duration of 0.5, the ratio
  // is 2 and the timer reaches 1 in half a second.
  const float last = animationCurveShow.lastKeyTime();
  // A zero duration would stretch nothing: the curve then keeps its own pace.
  const float ratio = selfSetTime && duration > 0 ? last / duration : 1.0f;
  const bool looping = animationMode == WrapMode::Loop || animationMode == WrapMode::PingPong;
  // A ping-pong cycle covers the way out and back, so a last key at 1 gives a length of 2.
  const float length = animationMode == WrapMode::PingPong ? 2 * last : last;
  float timer = 0;
  for (;;) {
    // Tested a frame after the final value was written. A zero length ends here too, before fmod
    // could divide by it.
    if (timer >= length) {
      // Callbacks belong to vector plays; colour and alpha plays end without them.
      if (channel == Channel::Vector) {
        // Copied: a callback may re-target this animation and replace the list.
        const auto calls = callBack;
        for (const auto& call : calls) call();
      }
      co_await engine::NextFrame();
      co_return;
    }
    // Unscaled time keeps the play moving while the game's time scale is 0.
    timer += engine::Time::unscaledDeltaTime() * ratio;
    // A looping play wraps before it can reach its end, even when a step lands on it exactly
    // or a long frame overshoots it more than once.
    if (looping && timer >= length) timer = std::fmod(timer, length);
    // In Clamp mode a timer past the last key still gives that key's value, so an overshooting
    // frame lands on the end of the curve.
    ApplyValue(channel, animationCurveShow.Evaluate(timer));
    if (stopPlay) co_return;
    co_await engine::NextFrame();
  }
}
