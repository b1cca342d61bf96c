#pragma once
// One pointer of the touch screen (or, with no finger down, the left mouse button) as four
// callbacks with its screen position: start, move, stationary and end. Pointers over a UI
// element are left to the UI, so taps on buttons and panels never reach the scene.
#include <functional>

#include "engine/core/Math.h"

class UserInput {
 public:
  using Control = std::function<void(engine::Vector2)>;

  UserInput(Control start, Control move, Control end);
  UserInput(Control start, Control move, Control stationary, Control end);

  // One frame of input.
  void UserControl();

  bool moving = false;  // a mouse press that began off the UI is in progress
  bool touchSeen = false;  // the first finger was down at the end of the last frame
  bool touchOnUi = false;  // the first finger's touch began over a UI element
  engine::Vector3 prevPos{0, 0, 0};
  // A held mouse that moved less than this many pixels since the last frame is stationary.
  float threshold = 1;
  Control controlStart;
  Control controlMove;
  Control controlStationary;
  Control controlEnd;
};
