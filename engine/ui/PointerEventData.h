#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// What a pointer ray hit: the object of the topmost graphic under it.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Vector2 screenPosition{0, 0};
  float distance = 0;  // along the world ray (world-space canvases), else 0
  bool isValid() const { return static_cast<bool>(gameObject); }
};

// The state of one pointer (a touch by finger id, or the mouse as id -1) handed to handlers.
class PointerEventData {
 public:
  static constexpr int kMouseId = -1;

  int pointerId = kMouseId;
  Vector2 position{0, 0};       // screen pixels, origin bottom left
  Vector2 delta{0, 0};          // since the previous frame
  Vector2 pressPosition{0, 0};  // where the press started
  Ref<GameObject> pointerEnter;     // the object under the pointer
  Ref<GameObject> pointerPress;     // the object that took the press (and gets the click)
  Ref<GameObject> rawPointerPress;  // the object under the pointer at the press
  Ref<GameObject> pointerDrag;      // the object that takes drags
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  std::vector<Ref<GameObject>> hovered;  // pointerEnter and its ancestors that got an enter
  bool eligibleForClick = false;
  bool dragging = false;
  int clickCount = 0;
  bool pressed = false;  // the pointer is down

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
