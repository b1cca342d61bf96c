#pragma once
#include "engine/core/GameObject.h"

// A scene-component singleton that is only found, never made: null while the scene has none.
template <class T>
class SingletonMono : public engine::Behaviour {
 public:
  static T* Instance() {
    if (T* cached = instance.get()) return cached;
    T* found = engine::GameObject::FindObjectOfType<T>();
    instance = found;
    return found;
  }
  // True while a live instance is cached; never searches.
  static bool IsInitialized() { return static_cast<bool>(instance); }

 private:
  static inline engine::Ref<T> instance;
};
