#pragma once
// Copies of objects and builds of prefabs. The copy of a template is deep: objects in child
// order, their flags and poses, and every registered component with its listed fields. A
// reference that led into the template leads into the copy; references to anything else are
// kept. The copy's name gets the suffix "(Clone)". Awake and OnEnable of the copy run once it
// is complete, before Instantiate returns.
#include "engine/core/GameObject.h"
#include "engine/scene/PrefabRef.h"

namespace engine {

class Prefab;

// Under `parent` the copy keeps the template's local pose; without one it becomes a root of
// the active scene at the template's world pose.
GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
// At a world position and rotation.
GameObject* Instantiate(const GameObject* original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// A new instance of a prefab; null (with the reason logged) if its data is broken.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const PrefabRef& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

namespace detail {
// Copies the tree of `original` and returns the copy of `original` (an object or a component).
Object* CloneTree(const GameObject* root, const Object* original, Transform* parent, const Vector3* position,
                  const Quaternion* rotation);
}  // namespace detail

// A copy of a component's object; returns the copy's matching component.
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, Transform* parent = nullptr) {
  if (!original) return nullptr;
  return dynamic_cast<T*>(detail::CloneTree(original->gameObject(), original, parent, nullptr, nullptr));
}
template <class T>
  requires std::is_base_of_v<Component, T>
T* Instantiate(const T* original, const Vector3& position, const Quaternion& rotation, Transform* parent = nullptr) {
  if (!original) return nullptr;
  return dynamic_cast<T*>(detail::CloneTree(original->gameObject(), original, parent, &position, &rotation));
}

// Templates held by reference.
template <class T>
auto Instantiate(const Ref<T>& original, Transform* parent = nullptr) {
  return Instantiate(static_cast<const T*>(original.get()), parent);
}
template <class T>
auto Instantiate(const Ref<T>& original, const Vector3& position, const Quaternion& rotation,
                 Transform* parent = nullptr) {
  return Instantiate(static_cast<const T*>(original.get()), position, rotation, parent);
}

}  // namespace engine
