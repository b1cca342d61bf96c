#pragma once
#include <string>
#include <vector>

#include "engine/scene/NodeDesc.h"

namespace engine {

// Turns the JSON of a scene or prefab file into node descriptions, checking its shape: every
// key must be known, component types must be registered and prefabs must load. Field values
// are checked when a build reads them. Errors are thrown as SceneError.
class SceneParser {
 public:
  // `source` names the file in errors and must outlive the parsed nodes.
  explicit SceneParser(const std::string& source) : source_(source) {}

  // Objects nested deeper than this, counting the objects inside prefab instances, are refused:
  // building walks the tree recursively and the game goes about ten deep.
  static constexpr int kMaxDepth = 100;

  // Returns the height of the node's tree (1 for a leaf), prefab instances included.
  int ParseNode(const Json& j, std::string pointer, NodeDesc& out) const;
  // A scene file: {"roots": [node, ...]}.
  void ParseScene(const Json& j, std::vector<NodeDesc>& roots) const;

 private:
  // The parts a node and an override share; `components` is read as new components or, in an
  // override, as changes to existing ones.
  void ParseCommon(const Json& j, const std::string& pointer, NodeDesc& out, bool isOverride) const;
  void ParseComponent(const Json& j, const std::string& pointer, ComponentDesc& out, bool isOverride) const;
  void ParseOverride(const Json& j, const std::string& pointer, OverrideDesc& out) const;
  [[noreturn]] void Fail(const std::string& pointer, const std::string& what) const;
  void RequireObject(const Json& j, const std::string& pointer) const;
  void RejectUnknown(const Json& j, const std::string& pointer, std::initializer_list<const char*> known) const;

  const std::string& source_;
};

}  // namespace engine
