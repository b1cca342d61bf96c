#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "core/ObjectPool.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

// The process-wide registry of named pools. Its root object "ObjcetPoolManager" and the pools'
// child objects belong to the scene that was active when they were made: once that root is gone
// the next CreateObjectPool starts an empty registry, so each scene makes its pools again.
class ObjectPoolManager {
 public:
  static ObjectPoolManager& instance();

  void Init();
  // The pool of that name (null when the registered one is not a T), or a new T under a child
  // object of the root named after the pool.
  template <class T = ObjectPool>
  std::shared_ptr<T> CreateObjectPool(const std::string& poolName) {
    if (!rootPoolTrans) Init();
    if (auto found = namePoolDict.find(poolName); found != namePoolDict.end())
      return std::dynamic_pointer_cast<T>(found->second);
    auto pool = std::make_shared<T>();
    pool->Init(poolName, MakePoolRoot(poolName));
    namePoolDict.emplace(poolName, pool);
    return pool;
  }
  // Null when no pool has that name.
  engine::GameObject* GetGameObject(const std::string& poolName, const engine::Vector3& position,
                                    const engine::Vector3& rotation, float lifetime);
  engine::GameObject* GetGameObject(const std::string& poolName, float lifetime);
  // Ignored when no pool has that name.
  void RemoveGameObject(const std::string& poolName, engine::GameObject* obj, bool isResetParent);
  bool IsContainsPool(const std::string& poolName) const;
  // Forgets every pool and destroys the root object.
  void Destroy();

 private:
  ObjectPoolManager() = default;
  ObjectPool* Find(const std::string& poolName) const;
  engine::Transform* MakePoolRoot(const std::string& poolName);

  std::unordered_map<std::string, std::shared_ptr<ObjectPool>> namePoolDict;
  engine::Ref<engine::Transform> rootPoolTrans;
  bool m_bIsInit = false;
};
