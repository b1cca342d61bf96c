/*
 * Copies live object trees and builds prefabs, both inside an ActivationBatch so that the result
 * is named and placed before anything in it wakes up. A copy runs in stages: list the tree, create
 * objects and components while recording which copy belongs to which original, then copy fields
 * through that record. Prefabs go through SceneBuilder instead, and a failed build is logged and
 * gives null. The public overloads differ in their source and in whether a pose is passed.
 */
#include "engine/scene/Instantiate.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/platform/Log.h"
#include "engine/scene/ActivationBatch.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneError.h"

namespace engine {

namespace {
constexpr const char* kCloneSuffix = "(Clone)";

class Cloner final : public CloneMap {
 public:
  explicit Cloner(Engine& e) : engine_(e) {}

  // What was not copied maps to itself, which is how references out of the tree, and null ones,
  // are kept.
  Object* Map(Object* original) const override {
    auto it = map_.find(original);
    return it == map_.end() ? original : it->second;
  }

  GameObject* Clone(const GameObject* root, Transform* parent) {
    // The shape is taken first: the copy may be going under the original itself.
    struct Node {
      const GameObject* src;
      size_t parent;
    };
    // The list grows while it is walked, level by level, so it is indexed and not iterated. A root
    // with children A and B, where A holds A1, gives root, A, B, A1 with parent indexes none, 0,
    // 0, 1. A parent thus comes before its children, and made[parent] is filled when the second
    // loop needs it.
    std::vector<Node> nodes{{root, SIZE_MAX}};
    for (size_t i = 0; i < nodes.size(); ++i)
      for (Transform* c : nodes[i].src->transform()->children())
        if (!c->gameObject()->destroyRequested()) nodes.push_back({c->gameObject(), i});
    std::vector<GameObject*> made(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
      Transform* into = nodes[i].parent == SIZE_MAX ? parent : made[nodes[i].parent]->transform();
      made[i] = CopyObject(nodes[i].src, into);
    }
    // Fields last, so that every reference into the tree finds its copy.
    for (const Job& j : jobs_) {
      j.type->copy(*j.src, *j.dst, *this);
      // The enabled flag is not part of a field list, so it is carried over separately.
      if (j.type->isBehaviour)
        static_cast<Behaviour*>(j.dst)->SetEnabled(static_cast<const Behaviour*>(j.src)->enabled());
    }
    return made[0];
  }

 private:
  struct Job {
    const Component* src;
    Component* dst;
    const ComponentRegistry::Type* type;
  };

  GameObject* CopyObject(const GameObject* src, Transform* parent) {
    GameObject* go = engine_.CreateGameObject(src->name(), parent);
    // Done before components are added, so that they arrive on an object that is already inactive.
    if (!src->activeSelf()) go->SetActive(false);
    go->SetLayer(src->layer());
    go->SetTag(src->tag());
    go->isStatic = src->isStatic;
    map_[src] = go;
    for (const auto& cp : src->components()) {
      const Component* c = cp.get();
      if (c->destroyRequested()) continue;
      const bool isTransform = c == src->transform();
      // A plain Transform needs no new component, as the created object has one and its pose is
      // set below. Other transform kinds are looked up and added like any component.
      const ComponentRegistry::Type* type =
          isTransform && typeid(*c) == typeid(Transform) ? nullptr : ComponentRegistry::Find(typeid(*c));
      if (!type) {
        if (isTransform)
          map_[c] = go->transform();
        if (!isTransform || typeid(*c) != typeid(Transform))
          Log::Error("{} on '{}' is not copied: its type is not registered", c->typeName(), src->name());
        continue;
      }
      Component* d = go->AddComponent(type->create());
      map_[c] = d;
      jobs_.push_back({c, d, type});
    }
    // Fetched after the components were added, since a registered transform kind replaces the
    // transform the object started with.
    const Transform* st = src->transform();
    Transform* dt = go->transform();
    dt->SetLocalPosition(st->localPosition());
    dt->SetLocalRotation(st->localRotation());
    dt->SetLocalScale(st->localScale());
    return go;
  }

  Engine& engine_;
  std::unordered_map<const Object*, Object*> map_;
  std::vector<Job> jobs_;
};

// `position` and `rotation` are given together or both null. Without them, a copy that has a
// parent keeps its local pose. A copy without one takes the original's world pose: a template at
// local (1,0,0) under an unrotated, unscaled parent at (10,0,0) is placed at (11,0,0). Scale stays
// the local one.
void Place(GameObject* go, const GameObject* original, Transform* parent, const Vector3* position,
           const Quaternion* rotation) {
  Transform* t = go->transform();
  if (position) {
    t->SetPositionAndRotation(*position, *rotation);
  } else if (!parent && original) {
    t->SetPositionAndRotation(original->transform()->position(), original->transform()->rotation());
  }
}

GameObject* BuildPrefab(const Prefab& prefab, Transform* parent, const Vector3* position,
                        const Quaternion* rotation) {
  Engine& e = Engine::Get();
  // Declared before the build and closed on return, after the name and pose are set, so Awake sees
  // both.
  ActivationBatch batch(e);
  SceneBuilder builder(e);
  GameObject* go = nullptr;
  try {
    go = builder.BuildPrefab(prefab, parent);
  } catch (const SceneError& err) {
    Log::Error("Prefab can't be built: {}", err.Message());
    // Nothing of it has woken up; it goes at the end of the frame.
    if (GameObject* partial = builder.firstBuilt()) {
      // Switched off while the batch is still open, ahead of the point where held Awake and
      // OnEnable calls run.
      partial->SetActive(false);
      Destroy(partial);
    }
    return nullptr;
  }
  go->SetName(go->name() + kCloneSuffix);
  Place(go, nullptr, parent, position, rotation);
  return go;
}
}  // namespace

namespace detail {
Object* CloneTree(const GameObject* root, const Object* original, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
  if (!Alive(root)) return nullptr;
  // A parent that is no longer alive counts as none, so the copy becomes a root.
  if (parent && !Alive(parent)) parent = nullptr;
  Engine& e = Engine::Get();
  ActivationBatch batch(e);
  Cloner cloner(e);
  GameObject* go = cloner.Clone(root, parent);
  go->SetName(root->name() + kCloneSuffix);
  Place(go, root, parent, position, rotation);
  // Turns the requested object or component into its counterpart in the copy. The const_cast just
  // fits Map's signature; the pointer serves as a lookup key.
  return cloner.Map(const_cast<Object*>(original));
}
}  // namespace detail

GameObject* Instantiate(const GameObject* original, Transform* parent) {
  return static_cast<GameObject*>(detail::CloneTree(original, original, parent, nullptr, nullptr));
}
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return static_cast<GameObject*>(detail::CloneTree(original, original, parent, &position, &rotation));
}
GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
  return BuildPrefab(prefab, parent, nullptr, nullptr);
}
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return BuildPrefab(prefab, parent, &position, &rotation);
}
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent) {
  // An empty reference gives null without a log entry.
  return prefab ? BuildPrefab(*prefab.get(), parent, nullptr, nullptr) : nullptr;
}
GameObject* Instantiate(const PrefabRef& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
  return prefab ? BuildPrefab(*prefab.get(), parent, &position, &rotation) : nullptr;
}

}  // namespace engine
