/*
 * Moves a bar's fill over time with a glow at its edge. ShowAnimation starts two routines, Fill
 * for the bar and glow and Flash for the intensity; both are stopped before a new pair starts, so
 * two fills never write the same bar.
 */
#include "ui/ProgressAnimation.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"


void ProgressAnimation::Awake() {
  progressImg = gameObject()->GetComponent<engine::Image>();
  if (!progressImg) engine::Log::Error("{}不存在进度图片Image!!", typeName());
}

void ProgressAnimation::ShowAnimation(float endValue, float duration) {
  engine::Image* bar = progressImg.get();
  if (!bar) return;
  if (!gameObject()->activeInHierarchy()) {
    bar->SetFillAmount(endValue);
    return;
  }
  StopAllRoutines();
  StartRoutine(Fill(endValue, duration));
  StartRoutine(Flash());
}

void ProgressAnimation::StopAnimation() { StopAllRoutines(); }

void ProgressAnimation::HideFx() {
  if (engine::GameObject* fx = progressFx.get()) fx->SetActive(false);
}

void ProgressAnimation::ShakeFlow() { StartRoutine(Flash()); }

// Places the glow between the end points by the current fill: 0.25 puts it a quarter of the way
// from left to right.
void ProgressAnimation::PlaceFx() {
  engine::GameObject* fx = progressFx.get();
  engine::Image* bar = progressImg.get();
  if (!fx || !bar || !progressLeftPoint || !progressRightPoint) return;
  const engine::Vector3 a = progressLeftPoint->position(), b = progressRightPoint->position();
  fx->transform()->SetPosition(a + (b - a) * bar->fillAmount());
}

engine::Routine ProgressAnimation::Fill(float endValue, float duration) {
  engine::Ref<engine::Image> bar = progressImg;
  if (!bar) co_return;
  const float from = bar->fillAmount();
  float t = 0;
  // Placed before it is shown, so the glow does not appear at its old spot.
  PlaceFx();
  if (engine::GameObject* fx = progressFx.get()) fx->SetActive(true);
  // A duration of 0 skips the loop, and with it the division; the end value is set below.
  while (t < duration) {
    t += engine::Time::deltaTime();
    // The image may have gone while the routine was waiting.
    if (!bar) co_return;
    bar->SetFillAmount(from + (endValue - from) * std::min(1.0f, t / duration));
    PlaceFx();
    co_await engine::NextFrame();
  }
  if (!bar) co_return;
  bar->SetFillAmount(endValue);
  PlaceFx();
  co_await engine::WaitForSeconds(0.1f);
  HideFx();
}

engine::Routine ProgressAnimation::Flash() {
  _Flow1Intensity = 1;
  co_await engine::WaitForSeconds(0.2f);
  _Flow1Intensity = 0;
}
