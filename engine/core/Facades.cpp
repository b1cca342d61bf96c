// The static facades that read the current engine. The floors below core (platform, data)
// declare some of them and leave the definitions here, beside the engine that owns the state.
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/Resources.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace engine {

namespace Time {
// Inside a fixed step this gives the step length, not the frame's delta, so the same movement code
// works in both: with the default settings a FixedUpdate reads 0.02 however long the frame took.
float deltaTime() {
  const auto& t = Engine::Get().time();
  return static_cast<float>(t.inFixedStep ? t.fixedDeltaTime : t.deltaTime);
}
float unscaledDeltaTime() { return static_cast<float>(Engine::Get().time().unscaledDeltaTime); }
float fixedDeltaTime() { return static_cast<float>(Engine::Get().time().fixedDeltaTime); }
float timeScale() { return static_cast<float>(Engine::Get().time().timeScale); }
void SetTimeScale(float s) {
  // The negated comparison also catches NaN, for which a plain s < 0 would be false. Both 0 and
  // 100 are accepted; a rejected value leaves the previous scale in force.
  if (!(s >= 0.0f) || s > 100.0f) {
    Log::Error("Time scale must be between 0 and 100, not {}", s);
    return;
  }
  Engine::Get().time().timeScale = s;
}
// The engine counts in double and narrows only here. Past 65536 seconds neighbouring floats are
// about 0.008 apart, so short intervals are better summed from deltaTime.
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
// The reference points into the current engine's config and dies with that engine.
const std::filesystem::path& persistentDataPath() { return Engine::Get().dataDir(); }
const std::string& version() { return Engine::Get().config().version; }
bool isFocused() { return Engine::Get().focused(); }
void Quit() { Engine::Get().Quit(); }
}  // namespace Application

namespace Screen {
int width() { return Engine::Get().screenWidth(); }
int height() { return Engine::Get().screenHeight(); }
}  // namespace Screen

namespace Input {
namespace {
// Looked up on each call, so input queries follow whichever engine is current.
const InputState& S() { return Engine::Get().input(); }
}  // namespace
int touchCount() { return S().touchCount(); }
Touch GetTouch(int i) { return S().GetTouch(i); }
bool GetMouseButton(int b) { return S().GetMouseButton(b); }
bool GetMouseButtonDown(int b) { return S().GetMouseButtonDown(b); }
bool GetMouseButtonUp(int b) { return S().GetMouseButtonUp(b); }
Vector2 mousePosition() { return S().mousePosition(); }
float mouseScrollDelta() { return S().mouseScrollDelta(); }
bool GetKey(KeyCode k) { return S().GetKey(k); }
bool GetKeyDown(KeyCode k) { return S().GetKeyDown(k); }
bool GetKeyUp(KeyCode k) { return S().GetKeyUp(k); }
}  // namespace Input

// The generator belongs to the engine, so draws under one engine don't advance another's sequence.
Random& Random::Global() { return Engine::Get().random(); }

PrefsStore& PlayerPrefs::Store() { return Engine::Get().prefs(); }

// Works with no current engine, giving an empty path. That fallback is a temporary, hence the
// return by value.
std::filesystem::path Resources::root() {
  Engine* e = Engine::TryGet();
  return e ? e->resourceRoot() : std::filesystem::path();
}

}  // namespace engine
