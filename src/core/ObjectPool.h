#pragma once
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// Makes one copy of a pool's template under the given parent (null: the scene root). Today a
// factory; with templates held as objects it wraps the engine's instantiation of the template.
using ObjectFactory = std::function<engine::GameObject*(engine::Transform* parent)>;

// A named pool of one template: idle objects wait hidden in a first-in first-out queue of at most
// maxCount + 1; every object handed out carries an ObjectInfo with its pool and lifetime.
class ObjectPool {
 public:
  static constexpr int defaultMaxCount = 10;

  virtual ~ObjectPool() = default;
  virtual void Init(std::string name, engine::Transform* parentTransform);
  // Placed at the world position with the world rotation of the Euler angles, then shown.
  virtual engine::GameObject* Get(const engine::Vector3& position,
                                  const engine::Vector3& rotation, float lifetime);
  virtual engine::GameObject* Get(float lifetime);
  virtual void Remove(engine::GameObject* obj, bool isResetParent);
  // Forgets the idle objects; the objects themselves stay as they are.
  virtual void Destory();

  void ResetParent(engine::Transform* parentTransform);
  void ResetMaxCount(int count) { maxCount = count; }
  const ObjectFactory& Prefab() const { return prefab; }
  void SetPrefab(ObjectFactory factory) { prefab = std::move(factory); }

  ObjectFactory prefab;
  int maxCount = defaultMaxCount;
  std::string poolName;

 protected:
  // The next idle object or a new hidden copy, with its ObjectInfo filled in.
  engine::GameObject* Take(float lifetime);

  std::deque<engine::Ref<engine::GameObject>> objQueue;
  engine::Ref<engine::Transform> parent;
};
