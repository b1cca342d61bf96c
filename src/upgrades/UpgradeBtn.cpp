#include "upgrades/UpgradeBtn.h"

#include <algorithm>
#include <cmath>

#include "core/GM.h"
#include "engine/core/Engine.h"
#include "engine/platform/Input.h"

void UpgradeBtn::Start() {
  mouseDown = false;
  button = GetComponent<engine::Button>();
}

void UpgradeBtn::OnPointerDown(engine::PointerEventData&) {
  downTimer = 0;
  exitDate = 0;
  offsetCDSpeed = 1;
  mouseDown = true;
}

void UpgradeBtn::OnPointerUp(engine::PointerEventData&) { mouseDown = false; }

void UpgradeBtn::Update() {
  // A release anywhere ends the hold, also one that lands off the button.
  if (engine::Input::GetMouseButtonUp(0)) mouseDown = false;
}

void UpgradeBtn::FixedUpdate() { Step(static_cast<float>(engine::Engine::Get().time().fixedDeltaTime)); }

void UpgradeBtn::Press() {
  if (engine::Button* b = button.get()) b->onClick.Invoke();
}

int UpgradeBtn::Step(float dt) {
  if (!mouseDown) return 0;
  downTimer += dt;
  if (downTimer <= downCd) return 0;
  if (exitDate > 0) {
    exitDate -= dt * offsetCDSpeed;
    return 0;
  }
  int taps = 1;
  // A step longer than the interval at this rate fires the taps it covers at once.
  if (exitCD > 0 && exitCD < dt * offsetCDSpeed) taps = static_cast<int>(std::lround(dt * offsetCDSpeed / exitCD));
  for (int i = 0; i < taps; ++i) Press();
  exitDate = exitCD;
  offsetCDSpeed = std::min(offsetCDSpeed + 0.1f, offsetMaxSpeed);
  for (int extra = 0; extra < kDeveloperTaps && GM::companyUpLevel; ++extra, ++taps) Press();
  exitDate -= dt * offsetCDSpeed;
  return taps;
}
