#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/AsyncOperation.h"

namespace engine {

class Scene;

// Loads scenes by name from data/scenes/<name>.json. A load replaces every loaded scene except
// the objects marked DontDestroyOnLoad; a scene that fails to load (the log names the file and
// the JSON path) leaves the current one in place.
class SceneManager {
 public:
  // At the end of this frame.
  static void LoadScene(const std::string& name);
  // Read now and over the next frames; built once `allowSceneActivation` is true.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  // At once, for start-up and tools. False (with `error`) if it failed.
  static bool LoadSceneNow(const std::string& name, std::string* error = nullptr);
  static Scene* GetActiveScene();

  // Called after a scene was built and woke up (Awake, OnEnable), before its first Start.
  static int AddSceneLoaded(std::function<void(Scene*)> fn);
  static void RemoveSceneLoaded(int id);
};

}  // namespace engine
