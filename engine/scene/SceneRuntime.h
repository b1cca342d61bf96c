#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class Prefab;
class Scene;
class SceneDocument;
class AsyncOperation;

// What the scene layer keeps per engine: the prefab cache, scene loads in flight and the
// scene-loaded listeners. Lives as long as its engine.
class SceneRuntime : public std::enable_shared_from_this<SceneRuntime> {
 public:
  using LoadedFn = std::function<void(Scene*)>;

  // The runtime of `e`, created on first use.
  static SceneRuntime& Of(Engine& e);
  // The runtime of the current engine, or null if none is running.
  static SceneRuntime* Current();
  explicit SceneRuntime(Engine& e);

  // Prefab cache by resource path; `loading` guards against a prefab that contains itself.
  std::shared_ptr<const Prefab> FindPrefab(const std::string& path) const;
  void StorePrefab(const std::string& path, std::shared_ptr<const Prefab> p);
  bool BeginPrefab(const std::string& path);  // false if it is already being parsed
  void EndPrefab(const std::string& path);
  void ReleaseUnusedPrefabs();

  void RequestLoad(const std::string& name);
  std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name);
  // Loads now; false (with the reason logged and in `error`) leaves the current scene in place.
  bool LoadNow(const std::string& name, std::string* error);
  // Builds a parsed scene and makes it the only loaded one (besides DontDestroyOnLoad).
  bool Activate(const SceneDocument& doc, std::string& error);

  int AddLoadedListener(LoadedFn fn);
  void RemoveLoadedListener(int id);

 private:
  void QueueStep();
  void StepAsync();

  Engine& engine_;
  std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs_;
  std::vector<std::string> loadingPrefabs_;
  std::vector<std::shared_ptr<AsyncOperation>> pending_;
  std::vector<std::pair<int, LoadedFn>> listeners_;
  int nextListener_ = 1;
  bool stepQueued_ = false;
};

}  // namespace engine
