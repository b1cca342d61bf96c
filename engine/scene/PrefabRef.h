#pragma once
#include <memory>
#include <string>

namespace engine {

class Prefab;

// A component field that holds a prefab by resource path ("Prefabs/FlyCoin"), for templates
// that live outside the scene. In data it is the path string; Instantiate(ref, parent) builds it.
class PrefabRef {
 public:
  PrefabRef() = default;
  explicit PrefabRef(std::shared_ptr<const Prefab> prefab) : prefab_(std::move(prefab)) {}
  const Prefab* get() const { return prefab_.get(); }
  const std::shared_ptr<const Prefab>& shared() const { return prefab_; }
  explicit operator bool() const { return prefab_ != nullptr; }
  bool operator==(const PrefabRef& o) const { return prefab_ == o.prefab_; }

 private:
  std::shared_ptr<const Prefab> prefab_;
};

}  // namespace engine
