/*
 * Turns device events into per-frame input state and maps key codes to names and back. Each frame
 * starts with BeginFrame, which clears the previous frame's one-frame flags and movement; the
 * events fed after it then set them again. Held buttons and keys and active touches carry over
 * between frames.
 */
#include "engine/platform/Input.h"

#include <algorithm>

namespace engine {

namespace {
// Indexed by KeyCode value, so the order must match the enum; a new key needs its name at the same
// place.
constexpr std::array<std::string_view, static_cast<size_t>(KeyCode::Count)> kNames = {
    "None", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
    "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "Alpha0", "Alpha1", "Alpha2", "Alpha3",
    "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9", "Space", "Return", "Escape",
    "Tab", "Backspace", "Delete", "UpArrow", "DownArrow", "LeftArrow", "RightArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "F1", "F2",
    "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[0] - '0'));
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (name[0] - 'a'));
  // Starts at 1, so "None" is not accepted as a key name.
  for (size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<KeyCode>(i);
  return std::nullopt;
}

std::string_view KeyCodeName(KeyCode k) {
  size_t i = static_cast<size_t>(k);
  return i < kNames.size() ? kNames[i] : "None";
}

void InputState::BeginFrame() {
  // Finished touches must go before the loop below, which would otherwise turn them Stationary and
  // keep them in the list.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended ||
                                         t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {0, 0};
  }
  mouseDown_ = {};
  mouseUp_ = {};
  keyDown_ = {};
  keyUp_ = {};
  wheel_ = 0;
  // Mouse delta is measured from here, so it covers all the moves until the next BeginFrame.
  mousePrev_ = mousePos_;
}

// The pointer is good only until touches_ grows or is erased from.
Touch* InputState::FindTouch(int fingerId) {
  for (Touch& t : touches_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void InputState::TouchDown(int fingerId, Vector2 pos) {
  // A finger already listed only has its position updated, so an id never appears twice.
  if (Touch* t = FindTouch(fingerId)) {
    t->position = pos;
    return;
  }
  touches_.push_back(Touch{fingerId, pos, {0, 0}, TouchPhase::Began});
}

void InputState::TouchMove(int fingerId, Vector2 pos) {
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  // Several moves in one frame add up: x from 10 to 14 to 20 leaves a delta of 10.
  t->deltaPosition += pos - t->position;
  t->position = pos;
  // Began stays for the whole frame, so a touch that starts and moves at once is still seen as
  // new.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputState::TouchUp(int fingerId, Vector2 pos, bool canceled) {
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  t->deltaPosition += pos - t->position;
  t->position = pos;
  // The touch stays listed until the next BeginFrame, so the game can see how it finished.
  t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

void InputState::MouseButton(int b, bool down) {
  if (!ValidButton(b)) return;
  // Only a change sets a flag, so a repeated press does nothing. A press and release within one
  // frame set both flags and leave the button not held.
  if (down && !mouseHeld_[b]) mouseDown_[b] = true;
  if (!down && mouseHeld_[b]) mouseUp_[b] = true;
  mouseHeld_[b] = down;
}

void InputState::MouseMove(Vector2 pos) { mousePos_ = pos; }
void InputState::MouseWheel(float d) { wheel_ += d; }

void InputState::Key(KeyCode k, bool down) {
  size_t i = Index(k);
  // Rejects None, and values at or past Count that would index outside the arrays.
  if (i == 0 || i >= kKeys) return;
  if (down && !keyHeld_[i]) keyDown_[i] = true;
  if (!down && keyHeld_[i]) keyUp_[i] = true;
  keyHeld_[i] = down;
}

bool InputState::anyKeyDown() const {
  return std::any_of(keyDown_.begin(), keyDown_.end(), [](bool b) { return b; }) ||
         std::any_of(mouseDown_.begin(), mouseDown_.end(), [](bool b) { return b; });
}

}  // namespace engine
