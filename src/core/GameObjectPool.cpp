/*
 * Hands out copies of one template and takes them back for reuse. A get first tries TakeIdle,
 * which moves an object from deathPool to livePool, and calls the factory only when nothing idle
 * is left. RemoveGameObject makes the opposite move and hides the object. Both lists hold Refs, so
 * an object destroyed elsewhere reads as null instead of dangling.
 */
#include "core/GameObjectPool.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

GameObjectPool::GameObjectPool(ObjectFactory gameObject_) : gameObject(std::move(gameObject_)) {}

engine::GameObject* GameObjectPool::TakeIdle() {
  // Idle objects destroyed by someone else are dropped on the way.
  while (!deathPool.empty()) {
    engine::GameObject* obj = deathPool.front().get();
    // The entry leaves the list before the null test, so a dead one is dropped and the loop always
    // ends. Taking from the front reuses the object that has been idle longest.
    deathPool.erase(deathPool.begin());
    if (!obj) continue;
    livePool.emplace_back(obj);
    obj->SetActive(true);
    return obj;
  }
  return nullptr;
}

engine::GameObject* GameObjectPool::GetGameObject() {
  if (engine::GameObject* idle = TakeIdle()) return idle;
  return AddGameObject();
}

engine::GameObject* GameObjectPool::GetGameObject(engine::Transform* parent) {
  if (engine::GameObject* idle = TakeIdle()) return idle;
  return AddGameObject(parent);
}

engine::GameObject* GameObjectPool::AddGameObject() { return AddGameObject(nullptr); }

engine::GameObject* GameObjectPool::AddGameObject(engine::Transform* parent) {
  // Callers must be ready for null: it comes back both without a factory and when the factory
  // yields no living object.
  if (!gameObject) {
    engine::Log::Error("GameObjectPool: no template to copy");
    return nullptr;
  }
  engine::GameObject* obj = gameObject(parent);
  if (!engine::Alive(obj)) {
    engine::Log::Error("GameObjectPool: the template made no object");
    return nullptr;
  }
  obj->SetActive(true);
  livePool.emplace_back(obj);
  return obj;
}

void GameObjectPool::RemoveGameObject(engine::GameObject* obj) {
  if (!engine::Alive(obj)) return;
  // A second return would let one object be handed out twice.
  if (std::find(deathPool.begin(), deathPool.end(), obj) != deathPool.end()) return;
  // The object is listed as idle before it is hidden, so a repeated return during SetActive
  // already stops at the check above. An object missing from livePool is still adopted as idle.
  deathPool.emplace_back(obj);
  auto live = std::find(livePool.begin(), livePool.end(), obj);
  if (live != livePool.end()) livePool.erase(live);
  obj->SetActive(false);
}

void GameObjectPool::Clean() {
  for (auto* list : {&livePool, &deathPool}) {
    for (auto& ref : *list)
      if (engine::GameObject* obj = ref.get()) engine::Destroy(obj);
    // The factory is kept, so the pool can be filled again after this.
    list->clear();
  }
}
