#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class KeyCode : uint16_t {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Space, Return, Escape, Tab, Backspace, Delete,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
// Names as scripts write them: "A".."Z", "0".."9" (or "Alpha0"), "Space", "Escape", "F1", ...
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
std::string_view KeyCodeName(KeyCode k);

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};       // pixels, origin bottom-left
  Vector2 deltaPosition{0, 0};
  TouchPhase phase = TouchPhase::Began;
};

// What the input devices report this frame. Fed by the window (SDL) or by a script.
class InputState {
 public:
  // Ages last frame's events: Began becomes Stationary, Ended touches go, down/up flags clear.
  void BeginFrame();

  void TouchDown(int fingerId, Vector2 pos);
  void TouchMove(int fingerId, Vector2 pos);
  void TouchUp(int fingerId, Vector2 pos, bool canceled = false);
  void MouseButton(int button, bool down);
  void MouseMove(Vector2 pos);
  void MouseWheel(float delta);
  void Key(KeyCode k, bool down);

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }
  bool GetMouseButton(int b) const { return ValidButton(b) && mouseHeld_[b]; }
  bool GetMouseButtonDown(int b) const { return ValidButton(b) && mouseDown_[b]; }
  bool GetMouseButtonUp(int b) const { return ValidButton(b) && mouseUp_[b]; }
  Vector2 mousePosition() const { return mousePos_; }
  Vector2 mouseDelta() const { return mousePos_ - mousePrev_; }
  float mouseScrollDelta() const { return wheel_; }
  bool GetKey(KeyCode k) const { return keyHeld_[Index(k)]; }
  bool GetKeyDown(KeyCode k) const { return keyDown_[Index(k)]; }
  bool GetKeyUp(KeyCode k) const { return keyUp_[Index(k)]; }
  bool anyKeyDown() const;

 private:
  static bool ValidButton(int b) { return b >= 0 && b < 3; }
  static size_t Index(KeyCode k) { return static_cast<size_t>(k); }
  Touch* FindTouch(int fingerId);

  std::vector<Touch> touches_;
  std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
  Vector2 mousePos_{0, 0}, mousePrev_{0, 0};
  float wheel_ = 0;
  static constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
  std::array<bool, kKeys> keyHeld_{}, keyDown_{}, keyUp_{};
};

// Game-facing access to the engine's input state.
// Defined beside the engine, which owns the input state (engine/core/Facades.cpp).
namespace Input {
int touchCount();
Touch GetTouch(int i);
bool GetMouseButton(int b);
bool GetMouseButtonDown(int b);
bool GetMouseButtonUp(int b);
Vector2 mousePosition();
float mouseScrollDelta();
bool GetKey(KeyCode k);
bool GetKeyDown(KeyCode k);
bool GetKeyUp(KeyCode k);
}  // namespace Input

}  // namespace engine
