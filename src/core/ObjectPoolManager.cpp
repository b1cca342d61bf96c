/*
 * Routes requests by name to the pool registered under it; an unknown name gives null or does
 * nothing. The first instance() call runs Init, which starts with an empty dictionary and a new
 * root object. After Destroy, m_bIsInit stays true, so instance() makes no new root; the emptied
 * root reference makes the next CreateObjectPool run Init instead.
 */
#include "core/ObjectPoolManager.h"

#include "engine/core/GameObject.h"

ObjectPoolManager& ObjectPoolManager::instance() {
  static ObjectPoolManager registry;
  if (!registry.m_bIsInit) registry.Init();
  return registry;
}

void ObjectPoolManager::Init() {
  m_bIsInit = true;
  // Pools made under an earlier root are dropped here; one still held through the shared_ptr from
  // CreateObjectPool lives on outside the registry.
  namePoolDict.clear();
  rootPoolTrans = engine::GameObject::Create("ObjcetPoolManager")->transform();
}

engine::Transform* ObjectPoolManager::MakePoolRoot(const std::string& poolName) {
  return engine::GameObject::Create(poolName, rootPoolTrans.get())->transform();
}

ObjectPool* ObjectPoolManager::Find(const std::string& poolName) const {
  auto found = namePoolDict.find(poolName);
  return found == namePoolDict.end() ? nullptr : found->second.get();
}

engine::GameObject* ObjectPoolManager::GetGameObject(const std::string& poolName,
                                                     const engine::Vector3& position,
                                                     const engine::Vector3& rotation,
                                                     float lifetime) {
  ObjectPool* pool = Find(poolName);
  return pool ? pool->Get(position, rotation, lifetime) : nullptr;
}

engine::GameObject* ObjectPoolManager::GetGameObject(const std::string& poolName, float lifetime) {
  ObjectPool* pool = Find(poolName);
  return pool ? pool->Get(lifetime) : nullptr;
}

// ObjectInfo calls this by name when a lifetime runs out, so an object whose pool is no longer
// registered is left as it is.
void ObjectPoolManager::RemoveGameObject(const std::string& poolName, engine::GameObject* obj,
                                         bool isResetParent) {
  if (ObjectPool* pool = Find(poolName)) pool->Remove(obj, isResetParent);
}

bool ObjectPoolManager::IsContainsPool(const std::string& poolName) const {
  return Find(poolName) != nullptr;
}

void ObjectPoolManager::Destroy() {
  namePoolDict.clear();
  if (engine::Transform* root = rootPoolTrans.get()) engine::Destroy(root->gameObject());
  rootPoolTrans.reset();
}
