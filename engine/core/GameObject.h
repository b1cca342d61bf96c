#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
 public:
  // A new active object in the active scene (or under `parent`, keeping a zero local pose).
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // An active object by name, or by path "a/b/c" from a root. Inactive ones are not found.
  static GameObject* Find(std::string_view nameOrPath);
  template <class T> static T* FindObjectOfType(bool includeInactive = false);
  template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  int layer() const { return layer_; }
  void SetLayer(int layer);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  bool isStatic = false;

  Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  // Adding a Transform subtype replaces the object's transform, keeping its place and pose.
  template <class T, class... Args> T* AddComponent(Args&&... args);
  Component* AddComponent(std::unique_ptr<Component> c);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetOrAddComponent();
  // Self first, then descendants depth first in child order.
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // Self first, then each parent up to the root.
  template <class T> T* GetComponentInParent(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or removed: what is read from the list can be kept
  // while it stays the same.
  uint64_t componentsVersion() const { return componentsVersion_; }
  // The same for every object at once: while it stays the same, so does each one's list.
  static uint64_t anyComponentsVersion() { return anyComponentsVersion_; }

 private:
  friend class Engine;
  friend class Transform;
  GameObject() = default;
  void ReplaceTransform(std::unique_ptr<Transform> t);
  void ComponentsChanged() {
    ++componentsVersion_;
    ++anyComponentsVersion_;
  }
  template <class Fn> bool VisitDepthFirst(bool includeInactive, Fn&& fn) const;
  // Every object the Find functions see, until `fn` returns true.
  template <class Fn> static bool VisitAll(bool includeInactive, Fn&& fn);
  // The first component of the type that is not asked to go, and it as a Component.
  template <class T> std::pair<T*, Component*> FirstOfType() const;

  // The last GetComponent answers, each valid while the component list keeps its version; a
  // found component that was asked to go since is looked up again.
  struct FoundComponent {
    const void* type = nullptr;
    uint64_t version = 0;
    Component* component = nullptr;
    void* found = nullptr;  // the component as the type asked for
  };
  static constexpr size_t kFoundKept = 2;
  mutable FoundComponent foundComponents_[kFoundKept];
  mutable uint8_t nextFound_ = 0;

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  size_t storeIndex_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  uint64_t componentsVersion_ = 0;
  static inline uint64_t anyComponentsVersion_ = 0;
};

// Destroys an object or component at the end of this frame (or after `delay` seconds of scaled
// time). It stays readable until then; every handle reads as missing afterwards.
void Destroy(Object* object, float delay = 0.0f);
void DontDestroyOnLoad(GameObject* object);

// ---- templates ----------------------------------------------------------------------------

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "T must be a Component");
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  if constexpr (std::is_base_of_v<Transform, T>) {
    ReplaceTransform(std::move(c));
  } else {
    if constexpr (std::is_base_of_v<Behaviour, T>) Behaviour::NoteOverrides(raw);
    AddComponent(std::unique_ptr<Component>(std::move(c)));
  }
  return raw;
}

template <class T>
std::pair<T*, Component*> GameObject::FirstOfType() const {
  for (auto& c : components_)
    if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyRequested()) return {t, c.get()};
  return {nullptr, nullptr};
}

template <class T>
T* GameObject::GetComponent() const {
  // The type's cast answers stand for the type: one per type asked for.
  const void* type = &detail::CastAnswersOf<std::remove_const_t<T>>();
  FoundComponent* slot = nullptr;
  for (FoundComponent& f : foundComponents_)
    if (f.type == type) slot = &f;
  if (slot && slot->version == componentsVersion_ && (!slot->component || !slot->component->destroyRequested()))
    return static_cast<T*>(slot->found);
  const auto [answer, component] = FirstOfType<T>();
  if (!slot) {
    slot = &foundComponents_[nextFound_];
    nextFound_ = static_cast<uint8_t>((nextFound_ + 1) % kFoundKept);
  }
  *slot = FoundComponent{type, componentsVersion_, component,
                         const_cast<void*>(static_cast<const void*>(answer))};
  return answer;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyRequested()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::GetOrAddComponent() {
  if (T* t = GetComponent<T>()) return t;
  return AddComponent<T>();
}

template <class Fn>
bool GameObject::VisitDepthFirst(bool includeInactive, Fn&& fn) const {
  if (!includeInactive && !activeInHierarchy_) return false;
  if (fn(this)) return true;
  for (Transform* child : transform_->children())
    if (child->gameObject()->VisitDepthFirst(includeInactive, fn)) return true;
  return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  VisitDepthFirst(includeInactive, [&](const GameObject* go) {
    found = go->GetComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  VisitDepthFirst(includeInactive, [&](const GameObject* go) {
    for (T* t : go->GetComponents<T>()) out.push_back(t);
    return false;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
  for (Transform* t = transform_; t; t = t->parent()) {
    GameObject* go = t->gameObject();
    if (!includeInactive && !go->activeInHierarchy()) continue;
    if (T* c = go->GetComponent<T>()) return c;
  }
  return nullptr;
}

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent(bool inc) const {
  return gameObject_->GetComponentInParent<T>(inc);
}
template <class T> T* Component::GetComponentInChildren(bool inc) const {
  return gameObject_->GetComponentInChildren<T>(inc);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool inc) const {
  return gameObject_->GetComponentsInChildren<T>(inc);
}

}  // namespace engine

#include "engine/core/Engine.h"

namespace engine {
// Loaded scenes in load order, then the persistent scene; depth first (the order of
// Engine::ForEachObject), passing over the subtrees of inactive objects unless includeInactive.
template <class Fn>
bool GameObject::VisitAll(bool includeInactive, Fn&& fn) {
  Engine& engine = Engine::Get();
  auto inScene = [&](const Scene* scene) {
    if (!scene) return false;
    for (GameObject* root : scene->GetRootGameObjects())
      if (root->VisitDepthFirst(includeInactive, fn)) return true;
    return false;
  };
  for (const Scene* scene : engine.loadedScenes())
    if (inScene(scene)) return true;
  return inScene(engine.persistentScene());
}
template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  VisitAll(includeInactive, [&](const GameObject* go) {
    if (go->destroyRequested()) return false;
    found = go->FirstOfType<T>().first;
    return found != nullptr;
  });
#ifdef SW_VERIFY_FIND
  T* slow = nullptr;
  Engine::Get().ForEachObject([&](GameObject* go) {
    if (slow || go->destroyRequested()) return;
    if (!includeInactive && !go->activeInHierarchy()) return;
    slow = go->GetComponent<T>();
  });
  if (slow != found) std::abort();
#endif
  return found;
}
template <class T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  VisitAll(includeInactive, [&](const GameObject* go) {
    if (go->destroyRequested()) return false;
    for (auto& c : go->components_)
      if (auto* t = ComponentCast<T>(c.get()); t && !c->destroyRequested()) out.push_back(t);
    return false;
  });
  return out;
}
}  // namespace engine
