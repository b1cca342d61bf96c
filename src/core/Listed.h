#pragma once
// The live instances of a scene component type, for the searches the game runs many times a
// frame ("the" parking lot, "the" morgue): with one instance there is nothing to walk.
#include <algorithm>
#include <cstdlib>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

// T derives from Listed<T>; every T (and every type derived from it) is listed from its
// construction to its destruction, so the list never holds a dangling pointer.
template <class T>
class Listed {
 public:
  // What engine::GameObject::FindObjectOfType<T>(includeInactive) answers. It walks the scenes
  // only while several instances exist or one belongs to another engine.
  static T* FindLive(bool includeInactive = false) {
    static_assert(std::is_base_of_v<Listed<T>, T>);
    const auto& all = live();
    T* found = nullptr;
    if (all.size() > 1 || (all.size() == 1 && all.front()->engine_ != engine::Engine::TryGet()))
      found = engine::GameObject::FindObjectOfType<T>(includeInactive);
    else if (all.size() == 1 && all.front()->Searchable(includeInactive))
      found = static_cast<T*>(all.front());
#ifdef SW_VERIFY_FIND
    if (found != engine::GameObject::FindObjectOfType<T>(includeInactive)) std::abort();
#endif
    return found;
  }

 protected:
  Listed() : engine_(engine::Engine::TryGet()) { live().push_back(this); }
  Listed(const Listed&) : Listed() {}
  Listed& operator=(const Listed&) { return *this; }
  ~Listed() {
    auto& all = live();
    all.erase(std::find(all.begin(), all.end(), this));
  }

 private:
  static std::vector<Listed*>& live() {
    static std::vector<Listed*> all;
    return all;
  }

  // Where the scene walk would find it: on an object of a scene (an active one unless inactive
  // ones count), not being destroyed.
  // An object whose scene is being unloaded is already out of its scene's roots.
  bool Searchable(bool includeInactive) const {
    const auto* self = static_cast<const T*>(this);
    engine::GameObject* go = self->gameObject();
    if (!go || self->destroyRequested() || go->destroyRequested() || !go->scene()) return false;
    if (!includeInactive && !go->activeInHierarchy()) return false;
    engine::Transform* top = go->transform();
    while (top->parent()) top = top->parent();
    const auto& roots = go->scene()->GetRootGameObjects();
    return std::find(roots.begin(), roots.end(), top->gameObject()) != roots.end();
  }

  engine::Engine* engine_;
};
