/*
 * Lends out copies of one template and takes them back for reuse. Both Get overloads fetch a
 * hidden object through Take, which prefers the one idle longest and otherwise calls the factory,
 * and they show it last. Remove puts an object at the tail of the queue or destroys it. Showing
 * has to come last because ObjectInfo starts its countdown from the lifetime when it is enabled.
 */
#include "core/ObjectPool.h"

#include <algorithm>
#include <utility>

#include "core/ComUtil.h"
#include "core/ObjectInfo.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

void ObjectPool::Init(std::string name, engine::Transform* parentTransform) {
  poolName = std::move(name);
  parent = parentTransform;
}

void ObjectPool::ResetParent(engine::Transform* parentTransform) { parent = parentTransform; }

engine::GameObject* ObjectPool::Take(float lifetime) {
  if (lifetime < 0) {
    engine::Log::Error("-------Error : lifeTime-------");
    return nullptr;
  }
  engine::GameObject* obj = nullptr;
  if (!objQueue.empty()) {
    // A head destroyed meanwhile is replaced by a new copy.
    obj = objQueue.front().get();
    objQueue.pop_front();
  }
  if (!obj) {
    if (!prefab) {
      engine::Log::Error("ObjectPool {}: no template to copy", poolName);
      return nullptr;
    }
    obj = prefab(parent.get());
    if (!engine::Alive(obj)) {
      engine::Log::Error("ObjectPool {}: the template made no object", poolName);
      return nullptr;
    }
    // Hidden like a queued object, so that showing it in Get starts the countdown with the
    // lifetime set below.
    obj->SetActive(false);
  }
  auto* info = ComUtil::GetOrAddComponent<ObjectInfo>(obj);
  info->poolName = poolName;
  info->lifetime = lifetime;
  return obj;
}

engine::GameObject* ObjectPool::Get(const engine::Vector3& position,
                                    const engine::Vector3& rotation, float lifetime) {
  engine::GameObject* obj = Take(lifetime);
  if (!obj) return nullptr;
  obj->transform()->SetPositionAndRotation(position, engine::Euler(rotation));
  obj->SetActive(true);
  return obj;
}

engine::GameObject* ObjectPool::Get(float lifetime) {
  engine::GameObject* obj = Take(lifetime);
  if (obj) obj->SetActive(true);
  return obj;
}

void ObjectPool::Remove(engine::GameObject* obj, bool isResetParent) {
  if (!engine::Alive(obj)) return;
  // Queued twice, one object could be handed to two callers.
  if (std::find(objQueue.begin(), objQueue.end(), obj) != objQueue.end()) {
    engine::Log::Warn("----对象已在池中不能销毁-----");
    return;
  }
  // The size is tested before adding: with maxCount 10, a queue of 10 still takes the object as
  // its 11th, and at 11 the object is destroyed.
  if (static_cast<int>(objQueue.size()) > maxCount) {
    engine::Destroy(obj);
    return;
  }
  objQueue.emplace_back(obj);
  if (isResetParent) obj->transform()->SetParent(parent.get(), false);
  obj->SetActive(false);
}

void ObjectPool::Destory() { objQueue.clear(); }
