#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/data/FieldCodec.h"
#include "engine/scene/NodeDesc.h"

namespace engine {

// A prefab file (data/<path>.json holding one node) parsed once and shared by every instance.
// Build copies of it with Instantiate(prefab, parent).
class Prefab {
 public:
  // The prefab at resource path `path` ("Prefabs/FlyCoin"), from the engine's cache or parsed
  // now. Null if missing or broken; `error` then says why (file and JSON pointer).
  static std::shared_ptr<const Prefab> Load(std::string_view path, std::string* error = nullptr);
  // Drops cached prefabs that nothing else holds.
  static void ReleaseUnused();

  const std::string& path() const { return path_; }      // "Prefabs/FlyCoin"
  const std::string& source() const { return source_; }  // "Prefabs/FlyCoin.json"
  const NodeDesc& root() const { return root_; }
  // Levels of objects in one instance, the instances it holds included.
  int height() const { return height_; }

  Prefab(const Prefab&) = delete;
  Prefab& operator=(const Prefab&) = delete;

 private:
  Prefab() = default;
  std::string path_;
  std::string source_;
  Json doc_;  // the nodes point into it
  NodeDesc root_;
  int height_ = 1;
};

}  // namespace engine
