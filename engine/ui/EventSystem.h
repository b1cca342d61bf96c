#pragma once
#include <memory>
#include <vector>

#include "engine/ui/PointerEventData.h"

namespace engine {

class InputState;
class UISystem;
struct Touch;

// Delivers pointer events to UI objects. Each frame (from the UI system, see UISystem.h) it
// takes every touch, or the mouse's left button when no finger is down, finds the topmost
// graphic that catches the pointer and calls the handler interfaces of EventInterfaces.h on
// the first object from that graphic's object upward that has one.
//
// Topmost: screen-space canvases in reverse draw order (higher sortingOrder first, later
// siblings before earlier ones), then world-space canvases nearest first (with a screen ray,
// see UISystem::SetScreenRay). Masks clip the hit test; a canvas group with blocksRaycasts off
// lets the pointer through. A click needs the release over the object that took the press and
// no drag in between; a drag starts once the pointer moves pixelDragThreshold pixels from
// where it was pressed.
class EventSystem {
 public:
  explicit EventSystem(UISystem& ui);
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // The current engine's event system.
  static EventSystem* current();

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  int pixelDragThreshold() const { return dragThreshold_; }
  void SetPixelDragThreshold(int px) { dragThreshold_ = px < 0 ? 0 : px; }

  // Whether the mouse is over a UI graphic that catches the pointer.
  bool IsPointerOverGameObject() const;
  // Whether the touch with this finger id is over one (false when there is no such touch).
  bool IsPointerOverGameObject(int fingerId) const;

  // The topmost graphic under a screen point (invalid when none).
  RaycastResult Raycast(Vector2 screen) const;
  // Every graphic under the point, topmost first.
  void RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) const;

  // One frame of input.
  void Process(const InputState& input);
  // The state of a pointer being tracked (finger id, or PointerEventData::kMouseId).
  const PointerEventData* GetPointer(int id) const;

 private:
  void RaycastInto(Vector2 screen, std::vector<RaycastResult>& out, bool firstOnly) const;
  PointerEventData* Find(int id);
  PointerEventData& Add(int id, Vector2 position);
  void Remove(int id);
  void ProcessTouch(const Touch& t);
  void ProcessMouse(const InputState& input);
  void ProcessPress(PointerEventData& d);
  void ProcessRelease(PointerEventData& d);
  void ProcessDrag(PointerEventData& d);
  void HandleEnterExit(PointerEventData& d, Ref<GameObject> target);
  void ProcessPointers(const InputState& input);
  // Ends a pointer that vanished: up, end of drag, exits; no click.
  void Abandon(PointerEventData& d);
  void AbandonAll();

  UISystem* ui_;
  std::vector<std::unique_ptr<PointerEventData>> pointers_;
  bool enabled_ = true;
  bool processing_ = false;
  bool mouseSeen_ = false;  // a mouse has moved or pressed since start (never, headless)
  int dragThreshold_ = 10;
};

}  // namespace engine
