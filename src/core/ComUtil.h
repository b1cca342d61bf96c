#pragma once
#include "engine/core/GameObject.h"

// The object's component of type T, added when it has none.
class ComUtil {
 public:
  template <class T>
  static T* GetOrAddComponent(engine::GameObject* obj) {
    return engine::Alive(obj) ? obj->GetOrAddComponent<T>() : nullptr;
  }
  template <class T>
  static T* GetOrAddComponent(engine::Transform* transform) {
    return engine::Alive(transform) ? GetOrAddComponent<T>(transform->gameObject()) : nullptr;
  }
};
