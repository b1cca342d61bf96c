#pragma once
// Scene and prefab data once parsed: a tree of node descriptions that can be built any number
// of times. The field values of components stay JSON until a build reads them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

class Prefab;

struct ComponentDesc {
  const ComponentRegistry::Type* type = nullptr;
  const Json* fields = nullptr;  // null: no fields given
  std::optional<bool> enabled;
  int index = 0;        // in overrides: which component of that type on the object
  std::string pointer;  // of this entry in its file
};

struct NodeDesc;

// Changes an instance makes to one object of its prefab, found by path from the instance root.
struct OverrideDesc {
  std::string path;  // "." is the instance root
  std::shared_ptr<NodeDesc> patch;
  std::string pointer;
};

struct NodeDesc {
  std::optional<std::string> name;
  std::optional<bool> active;
  std::optional<int> layer;
  std::optional<std::string> tag;
  std::optional<Vector3> position, rotation, scale;  // rotation in Euler degrees
  std::vector<ComponentDesc> components;
  std::vector<NodeDesc> children;
  // A prefab instance: the prefab's tree, then the overrides, then this node's own values,
  // components and children on top.
  std::shared_ptr<const Prefab> prefab;
  std::vector<OverrideDesc> overrides;
  const std::string* source = nullptr;  // the file this node was written in
  std::string pointer;
};

}  // namespace engine
