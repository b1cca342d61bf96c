#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/FieldCodec.h"
#include "engine/scene/NodeDesc.h"

namespace engine {

// A scene file (data/scenes/<name>.json) parsed and checked, ready to be built.
class SceneDocument {
 public:
  // Null if the file is missing or broken; `error` names the file and the JSON pointer.
  static std::shared_ptr<const SceneDocument> Load(const std::string& name, std::string& error);

  const std::string& name() const { return name_; }
  const std::string& source() const { return source_; }
  const std::vector<NodeDesc>& roots() const { return roots_; }

  SceneDocument(const SceneDocument&) = delete;
  SceneDocument& operator=(const SceneDocument&) = delete;

 private:
  SceneDocument() = default;
  std::string name_;
  std::string source_;
  Json doc_;
  std::vector<NodeDesc> roots_;
};

}  // namespace engine
