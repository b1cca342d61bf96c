#pragma once
#include <atomic>
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace stillwater {

struct WindowOptions {
  std::string screenshot;  // write a PNG after `frames` frames, then quit
  int frames = 0;
  bool visible = true;
  std::function<void(engine::Engine&)> afterFrame;  // after each frame's update, before it is drawn
};

// Runs the game in a window until it is closed. Returns false (with `error`) if no window can
// be opened, so the caller can run headless instead.
bool RunWindowed(engine::Engine& engine, const WindowOptions& options, const std::atomic<bool>& stop,
                 std::string& error);

}  // namespace stillwater
