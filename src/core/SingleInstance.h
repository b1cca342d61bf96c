#pragma once
#include <string>
#include <typeinfo>

#include "core/Tavek.h"
#include "engine/core/GameObject.h"

// The usual singleton of a scene component T (T derives from SingleInstance<T>): the cached
// instance, else a live T found in the scene, else a new object "Singleton of<T>" carrying one.
// Init runs on the instance that was found or made, once per scene.
//
// The type's name is its C++ class name without namespaces (Tavek::GetTypeName), the same as
// engine::Component::typeName() gives for the component, so no class has to spell it again.
// The cache is a weak handle: an instance destroyed with its scene reads as absent.
template <class T>
class SingleInstance : public engine::Behaviour {
 public:
  static T* Instance() {
    if (T* cached = instance.get()) return cached;
    if (T* found = engine::GameObject::FindObjectOfType<T>()) return Adopt(found);
    engine::GameObject* go =
        engine::GameObject::Create(std::string("Singleton of") + Tavek::GetTypeName(typeid(T)));
    T* made = go->AddComponent<T>();
    // Its Awake may already have asked for the instance and so adopted it.
    if (instance.get() == made) return made;
    return Adopt(made);
  }
  // True while no live instance is cached; never searches or creates.
  static bool InstanceNull() { return !instance; }

 protected:
  virtual void Init() {}

 private:
  static T* Adopt(T* t) {
    instance = t;
    static_cast<SingleInstance<T>*>(t)->Init();
    return t;
  }
  static inline engine::Ref<T> instance;
};
