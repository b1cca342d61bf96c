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

  // What engine::GameObject::FindObjectsOfType<T>() answers, in the walk's order, from the
  // instances' places in the tree instead of a walk over every object of every scene.
  static std::vector<T*> FindAllLive() {
    static_assert(std::is_base_of_v<Listed<T>, T>);
    engine::Engine* current = engine::Engine::TryGet();
    const auto& all = live();
    for (const Listed* l : all)
      if (l->engine_ != current) return engine::GameObject::FindObjectsOfType<T>();
    std::vector<engine::Scene*> scenes = current ? current->loadedScenes() : std::vector<engine::Scene*>{};
    if (current) scenes.push_back(current->persistentScene());
    // The walk's order is the order of these paths: the scene, the root, each child's index plus
    // one, then 0 and the component's index (an object's own components come before its children).
    std::vector<std::pair<std::vector<size_t>, T*>> placed;
    for (Listed* l : all) {
      std::vector<size_t> path;
      if (!l->Place(scenes, path)) continue;
      T* t = static_cast<T*>(l);
      const auto& components = t->gameObject()->components();
      for (size_t i = 0; i < components.size(); ++i)
        if (components[i].get() == static_cast<const engine::Component*>(t)) path.insert(path.end(), {0, i});
      placed.emplace_back(std::move(path), t);
    }
    std::sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T*> found;
    found.reserve(placed.size());
    for (auto& p : placed) found.push_back(p.second);
#ifdef SW_VERIFY_FIND
    if (found != engine::GameObject::FindObjectsOfType<T>()) std::abort();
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
    const engine::GameObject* go = Candidate(includeInactive);
    if (!go) return false;
    const engine::Transform* top = go->transform();
    while (top->parent()) top = top->parent();
    const auto& roots = go->scene()->GetRootGameObjects();
    return std::find(roots.begin(), roots.end(), top->gameObject()) != roots.end();
  }

  // Its object, if nothing but its place in the tree keeps the walk from finding it.
  engine::GameObject* Candidate(bool includeInactive) const {
    const auto* self = static_cast<const T*>(this);
    engine::GameObject* go = self->gameObject();
    if (!go || self->destroyRequested() || go->destroyRequested() || !go->scene()) return nullptr;
    if (!includeInactive && !go->activeInHierarchy()) return nullptr;
    return go;
  }

  // Its path for FindAllLive up to the component, if the walk finds it: the index of its
  // scene among `scenes`, of its root, then of each child plus one.
  bool Place(const std::vector<engine::Scene*>& scenes, std::vector<size_t>& path) const {
    const engine::GameObject* go = Candidate(false);
    if (!go) return false;
    const auto scene = std::find(scenes.begin(), scenes.end(), go->scene());
    if (scene == scenes.end()) return false;
    const engine::Transform* t = go->transform();
    for (; const engine::Transform* up = t->parent(); t = up) {
      const auto& siblings = up->children();
      path.push_back(static_cast<size_t>(std::find(siblings.begin(), siblings.end(), t) - siblings.begin()) + 1);
    }
    const auto& roots = go->scene()->GetRootGameObjects();
    const auto root = std::find(roots.begin(), roots.end(), t->gameObject());
    if (root == roots.end()) return false;
    path.push_back(static_cast<size_t>(root - roots.begin()));
    path.push_back(static_cast<size_t>(scene - scenes.begin()));
    std::reverse(path.begin(), path.end());
    return true;
  }

  engine::Engine* engine_;
};
