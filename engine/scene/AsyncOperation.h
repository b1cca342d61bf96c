#pragma once
#include <memory>
#include <string>

namespace engine {

class SceneDocument;

// A scene load in flight. `progress` climbs to 0.9 once the scene is read; while
// `allowSceneActivation` is false it waits there, then the scene is built, `progress` is 1 and
// `isDone` true. A load that fails is done with `error` set and the old scene still in place.
class AsyncOperation {
 public:
  explicit AsyncOperation(std::string sceneName) : sceneName_(std::move(sceneName)) {}

  bool allowSceneActivation = true;
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  const std::string& error() const { return error_; }
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneRuntime;
  std::string sceneName_;
  float progress_ = 0.0f;
  bool done_ = false;
  std::string error_;
  std::shared_ptr<const SceneDocument> doc_;
};

}  // namespace engine
