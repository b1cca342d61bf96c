#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace stillwater {

struct WindowOptions {
  std::string screenshot;  // write a PNG after `frames` frames, then quit
  int frames = 0;
  bool visible = true;
  std::function<void(engine::Engine&)> afterFrame;  // after each frame's update, before it is drawn
  // Scripted input played after the window's own events of each frame, on the same input.
  std::shared_ptr<engine::InputSource> script;
};

// Runs the game in a window until it is closed. Returns false (with `error`) if no window can
// be opened, so the caller can run headless instead.
bool RunWindowed(engine::Engine& engine, const WindowOptions& options, const std::atomic<bool>& stop,
                 std::string& error);

}  // namespace stillwater
