#pragma once
// Scripted input for headless runs. One event per line, times in seconds since start
// (unscaled), screen points in pixels with the origin at the bottom left:
//
//   0.5  tap 270 480              press and release one frame later (touch 0 and left mouse)
//   1.0  down 100 100             press; "move X Y" and "up X Y" follow it
//   2.0  drag 100 100 300 100 0.5 press, move over 0.5 s, release
//   3.0  key 1                    press and release a key ("keydown"/"keyup" for one edge)
//   4.0  wheel -1.5               mouse wheel
//   5.0  focus 0                  focus lost (1 = gained); "pause 1" / "pause 0"
//   9.0  quit
//   # comment
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class ScriptInput final : public InputSource {
 public:
  enum class Kind { Down, Move, Up, KeyDown, KeyUp, Wheel, Focus, Pause, Quit };
  struct Event {
    double time;
    Kind kind;
    Vector2 pos{0, 0};
    KeyCode key = KeyCode::None;
    float value = 0;
  };

  // Parses a script; on a bad line returns nullptr and sets `error` to "line N: reason".
  static std::shared_ptr<ScriptInput> Parse(const std::string& text, std::string& error);
  // Reads a script file: a regular file of at most kMaxFileBytes.
  static std::shared_ptr<ScriptInput> Load(const std::string& path, std::string& error);
  static constexpr uintmax_t kMaxFileBytes = 16u * 1024 * 1024;

  void Feed(Engine& engine, InputState& input, double unscaledTime) override;
  const std::vector<Event>& events() const { return events_; }
  bool finished() const { return next_ >= events_.size(); }

 private:
  std::vector<Event> events_;  // sorted by time, stable
  size_t next_ = 0;
};

}  // namespace engine
