#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/NodeDesc.h"

namespace engine {

class Engine;
class GameObject;
class Transform;
class Scene;
class Component;
class Prefab;
class SceneDocument;

// Builds objects from node descriptions. References are collected while fields are read and
// resolved once the tree of their document exists; prefab overrides apply after the prefab's
// own references are resolved. Errors are thrown as SceneError: the caller removes what was
// built. Run it inside an activation batch so that no Awake sees a half-built tree.
class SceneBuilder {
 public:
  explicit SceneBuilder(Engine& e) : engine_(e) {}

  // Builds the scene's roots into the active scene.
  void BuildScene(const SceneDocument& doc);
  // One instance of the prefab under `parent` (or as a root of the active scene).
  GameObject* BuildPrefab(const Prefab& p, Transform* parent);
  // The first object built, so that a failed build can be taken away.
  GameObject* firstBuilt() const { return first_; }

 private:
  class Scope;

  GameObject* BuildNode(const NodeDesc& d, Transform* parent, Scope& scope);
  GameObject* BuildInstance(const NodeDesc& d, Transform* parent, Scope& outer);
  GameObject* Create(const std::string& name, Transform* parent);
  void ApplyValues(GameObject* go, const NodeDesc& d);
  void AddComponent(GameObject* go, const ComponentDesc& c, Scope& scope);
  void OverrideComponent(GameObject* go, const ComponentDesc& c, Scope& scope);
  void ReadInto(Component& c, const ComponentDesc& cd, Scope& scope, bool replacing);
  void Resolve(Scope& scope);

  Engine& engine_;
  GameObject* first_ = nullptr;
};

}  // namespace engine
