#include "ui/UserInput.h"

#include "engine/platform/Input.h"
#include "engine/ui/EventSystem.h"

namespace {
constexpr int kLeftButton = 0;
constexpr int kMouse = -1;

// Whether a UI element takes the pointer (a finger id, or kMouse).
bool OverUi(int fingerId) {
  const engine::EventSystem* events = engine::EventSystem::current();
  if (!events) return false;
  return fingerId == kMouse ? events->IsPointerOverGameObject() : events->IsPointerOverGameObject(fingerId);
}
}  // namespace

UserInput::UserInput(Control start, Control move, Control end)
    : controlStart(std::move(start)), controlMove(std::move(move)), controlEnd(std::move(end)) {}

UserInput::UserInput(Control start, Control move, Control stationary, Control end)
    : controlStart(std::move(start)),
      controlMove(std::move(move)),
      controlStationary(std::move(stationary)),
      controlEnd(std::move(end)) {}

void UserInput::UserControl() {
  if (engine::Input::touchCount() > 0) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    // A press and release within one frame arrives as an ended touch that never began here.
    const bool oneFrameTap = touch.phase == engine::TouchPhase::Ended && !touchSeen;
    const bool began = touch.phase == engine::TouchPhase::Began || oneFrameTap;
    const bool ending = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    touchSeen = !ending;
    // A touch that began on the UI stays there to its end, even once the press has closed the
    // pop-up under it: the scene behind must not take its release as a tap.
    if (began) touchOnUi = OverUi(touch.fingerId);
    const bool onUi = touchOnUi || OverUi(touch.fingerId);
    if (ending) touchOnUi = false;
    if (onUi) return;
    if (oneFrameTap && controlStart) controlStart(touch.position);
    const Control* chosen = nullptr;
    switch (touch.phase) {
      case engine::TouchPhase::Began: chosen = &controlStart; break;
      case engine::TouchPhase::Moved: chosen = &controlMove; break;
      case engine::TouchPhase::Stationary: chosen = &controlStationary; break;
      case engine::TouchPhase::Ended: chosen = &controlEnd; break;
      case engine::TouchPhase::Canceled: break;
    }
    if (chosen && *chosen) (*chosen)(touch.position);
    return;
  }
  touchSeen = false;
  touchOnUi = false;

  const engine::Vector2 mouse = engine::Input::mousePosition();
  const engine::Vector3 p(mouse, 0);
  const Control* chosen = nullptr;
  if (engine::Input::GetMouseButtonDown(kLeftButton)) {
    // Only the press is checked against the UI: a drag that began on the scene keeps going.
    if (!OverUi(kMouse)) {
      chosen = &controlStart;
      moving = true;
      if (engine::Input::GetMouseButtonUp(kLeftButton) && !engine::Input::GetMouseButton(kLeftButton)) {
        if (controlStart) controlStart(mouse);
        chosen = &controlEnd;
        moving = false;
      }
    }
  } else if (engine::Input::GetMouseButton(kLeftButton)) {
    if (moving) chosen = glm::length(prevPos - p) < threshold ? &controlStationary : &controlMove;
  } else if (engine::Input::GetMouseButtonUp(kLeftButton) && moving) {
    chosen = &controlEnd;
    moving = false;
  }
  if (chosen && *chosen) (*chosen)(mouse);
  prevPos = p;
}
