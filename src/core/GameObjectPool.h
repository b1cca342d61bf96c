#pragma once
#include <vector>

#include "core/ObjectPool.h"
#include "engine/core/Object.h"

// A plain pool of one template, owned by whoever made it: a live list of the objects handed out
// and an idle list of hidden ones. An object is in exactly one of the two lists.
class GameObjectPool {
 public:
  GameObjectPool() = default;
  explicit GameObjectPool(ObjectFactory gameObject_);

  // The first idle object, shown where it is; else a new copy at the scene root.
  engine::GameObject* GetGameObject();
  // The same, but a new copy is made under parent (an idle object keeps its place).
  engine::GameObject* GetGameObject(engine::Transform* parent);
  engine::GameObject* AddGameObject();
  engine::GameObject* AddGameObject(engine::Transform* parent);
  // Hides the object and keeps it idle; returning it again changes nothing.
  void RemoveGameObject(engine::GameObject* obj);
  // Destroys every object of both lists.
  void Clean();

  ObjectFactory gameObject;
  std::vector<engine::Ref<engine::GameObject>> livePool;
  std::vector<engine::Ref<engine::GameObject>> deathPool;

 private:
  engine::GameObject* TakeIdle();
};

// The way home of a pooled object, given to it by the pool's owner when it is handed out, so
// the object needs to know nothing of who pools it. Returns nothing once the owner is gone.
struct PoolHome {
  engine::Ref<engine::Object> owner;
  GameObjectPool* pool = nullptr;

  void Return(engine::GameObject* obj) const {
    if (owner && pool) pool->RemoveGameObject(obj);
  }
};
