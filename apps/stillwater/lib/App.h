#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace stillwater {

// What a caller may watch or do while the game runs (tests).
struct AppHooks {
  // After every frame's update: before it is drawn in window mode, before the next one headless.
  std::function<void(engine::Engine&)> afterFrame;
};

// The whole program behind main(): returns the process exit status.
int RunApp(const std::vector<std::string>& args, const std::string& exePath);
int RunApp(const std::vector<std::string>& args, const std::string& exePath, const AppHooks& hooks);

}  // namespace stillwater
