// The static facades that read the current engine.
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace Time {
float deltaTime() {
  const auto& t = Engine::Get().time();
  return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float unscaledDeltaTime() { return static_cast<float>(Engine::Get().time().unscaledDeltaTime); }
float fixedDeltaTime() { return static_cast<float>(Engine::Get().time().fixedDeltaTime); }
float timeScale() { return static_cast<float>(Engine::Get().time().timeScale); }
void SetTimeScale(float s) {
  if (!(s >= 0.0f) || s > 100.0f) {
    Log::Error("Time scale must be between 0 and 100, not {}", s);
    return;
  }
  Engine::Get().time().timeScale = s;
}
float time() {
  const auto& t = Engine::Get().time();
  return static_cast<float>(t.inFixedStep ? t.fixedTime : t.time);
}
float unscaledTime() { return static_cast<float>(Engine::Get().time().unscaledTime); }
float realtimeSinceStartup() {
  return static_cast<float>(Engine::Get().time().realtimeSinceStartup);
}
int64_t frameCount() { return Engine::Get().time().frameCount; }
}  // namespace Time

namespace Application {
const std::filesystem::path& persistentDataPath() { return Engine::Get().dataDir(); }
const std::string& version() { return Engine::Get().config().version; }
bool isFocused() { return Engine::Get().focused(); }
void Quit() { Engine::Get().Quit(); }
}  // namespace Application

namespace Screen {
int width() { return Engine::Get().screenWidth(); }
int height() { return Engine::Get().screenHeight(); }
}  // namespace Screen

}  // namespace engine
