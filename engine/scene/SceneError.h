#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A problem in scene or prefab data: the file, the JSON pointer in it and what is wrong.
class SceneError : public std::runtime_error {
 public:
  SceneError(std::string source, std::string pointer, const std::string& what)
      : std::runtime_error(what), source_(std::move(source)), pointer_(std::move(pointer)) {}
  const std::string& source() const { return source_; }
  const std::string& pointer() const { return pointer_; }
  // "scenes/PlayScene.json: unknown component type 'Foo' at /roots/0/components/1/type"
  std::string Message() const {
    return source_ + ": " + what() + " at " + (pointer_.empty() ? "/" : pointer_);
  }

 private:
  std::string source_;
  std::string pointer_;
};

}  // namespace engine
