/*
 * Keeps an ordered list of raw root pointers that it never deletes; callers get read-only
 * accessors, while the friend classes edit the private state directly, as Transform::SetParent
 * does when an object becomes or stops being a root.
 */
#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A set of root objects that load and unload together.
class Scene {
 public:
  explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}
  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  size_t rootCount() const { return roots_.size(); }

 private:
  friend class Engine;
  friend class Transform;
  friend class GameObject;
  std::string name_;
  int handle_;
  bool loaded_ = true;
  std::vector<GameObject*> roots_;
};

}  // namespace engine
