#pragma once
#include <typeinfo>

#include "core/Tavek.h"
#include "engine/core/GameObject.h"

// A scene-component singleton found in the scene or made on an object named after the type
// (its C++ class name without namespaces, see SingleInstance). No start-up hook runs.
template <class T>
class SingletonAutoMono : public engine::Behaviour {
 public:
  static T* Instance() {
    if (T* cached = instance.get()) return cached;
    if (T* found = engine::GameObject::FindObjectOfType<T>()) {
      instance = found;
      return found;
    }
    engine::GameObject* go = engine::GameObject::Create();
    T* made = go->AddComponent<T>();
    instance = made;
    go->SetName(Tavek::GetTypeName(typeid(T)));
    return made;
  }
  // True while a live instance is cached; never searches or creates.
  static bool IsInitialized() { return static_cast<bool>(instance); }

 private:
  static inline engine::Ref<T> instance;
};
