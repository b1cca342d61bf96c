#pragma once
// A forest of objects, some with a component of type T, changed at random the ways play changes
// them: the tests of systems that keep lists of live components shake those lists with it.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

template <class T>
class ShakenTree {
 public:
  // `added` hears of every component made, at the start and by Shake.
  ShakenTree(unsigned seed, std::function<void(T*)> added) : rng_(seed), added_(std::move(added)) {
    for (int i = 0; i < 24; ++i) {
      engine::Transform* parent = i < 4 || Pick(3) == 0 ? nullptr : objects_[Pick(objects_.size())]->transform();
      objects_.emplace_back(engine::GameObject::Create("Node" + std::to_string(i), parent));
      if (Pick(4) != 0) Add(objects_.back().get());
    }
  }

  size_t Pick(size_t n) { return static_cast<size_t>(rng_() % n); }

  // One change: activation, enabling, parenting, destroying (at the end of the frame) or adding.
  void Shake() {
    engine::GameObject* go = objects_[Pick(objects_.size())].get();
    if (!go) return;
    switch (Pick(10)) {
      case 0: case 1: case 2: go->SetActive(!go->activeSelf()); break;
      case 3: case 4: case 5:
        if (T* c = components_[Pick(components_.size())].get()) c->SetEnabled(!c->enabled());
        break;
      case 6: case 7: {
        engine::GameObject* to = objects_[Pick(objects_.size())].get();
        const bool root = Pick(4) == 0 || !to || Below(to->transform(), go->transform());
        go->transform()->SetParent(root ? nullptr : to->transform());
        break;
      }
      case 8: if (Pick(6) == 0) engine::Destroy(go); break;
      default: Add(go); break;
    }
  }

  // Forgets what was destroyed; false once nothing is left to shake.
  bool Prune() {
    std::erase_if(objects_, [](const engine::Ref<engine::GameObject>& go) { return !go; });
    std::erase_if(components_, [](const engine::Ref<T>& c) { return !c; });
    return !objects_.empty() && !components_.empty();
  }

 private:
  void Add(engine::GameObject* go) {
    T* c = go->AddComponent<T>();
    components_.emplace_back(c);
    added_(c);
  }
  static bool Below(const engine::Transform* t, const engine::Transform* from) {
    for (; t; t = t->parent())
      if (t == from) return true;
    return false;
  }

  std::mt19937 rng_;
  std::function<void(T*)> added_;
  // Refs: a destroyed parent takes its children with it.
  std::vector<engine::Ref<engine::GameObject>> objects_;
  std::vector<engine::Ref<T>> components_;
};
