/*
 * Forwards the static scene calls to the SceneRuntime of the current engine; only the active scene
 * is asked from the engine itself.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/scene/SceneRuntime.h"

namespace engine {

void SceneManager::LoadScene(const std::string& name) { SceneRuntime::Of(Engine::Get()).RequestLoad(name); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  return SceneRuntime::Of(Engine::Get()).RequestLoadAsync(name);
}

// On success the scene-loaded listeners have already run, inside this call, before it returns.
bool SceneManager::LoadSceneNow(const std::string& name, std::string* error) {
  return SceneRuntime::Of(Engine::Get()).LoadNow(name, error);
}

Scene* SceneManager::GetActiveScene() { return Engine::Get().activeScene(); }

int SceneManager::AddSceneLoaded(std::function<void(Scene*)> fn) {
  return SceneRuntime::Of(Engine::Get()).AddLoadedListener(std::move(fn));
}

void SceneManager::RemoveSceneLoaded(int id) { SceneRuntime::Of(Engine::Get()).RemoveLoadedListener(id); }

}  // namespace engine
