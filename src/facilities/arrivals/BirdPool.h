#pragma once
// The scene's birds: six perching birds placed among the perches at start, and birds flying
// straight across the map at a fixed height on two repeating schedules.
#include <tuple>
#include <vector>

#include "core/GameObjectPool.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BirdPool : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> bird;  // template: a root with the Bird on it or a child
  std::vector<engine::Ref<engine::Transform>> path;  // the perches
  GameObjectPool birdPool;

  static constexpr int kPatrolBirds = 6;
  static constexpr float kFirstFlyBy = 10, kFlyByEvery = 20, kFlyByEvery2 = 30;  // seconds
  static constexpr float kFlyHeight = 10, kFlyTime = 120, kFlyEndX = 150;

  void CreatePatrolBird();
  void CreateFlyBird();
  engine::GameObject* GetBird();

  static constexpr auto Fields() { return std::tuple{SW_FIELD(BirdPool, bird), SW_FIELD(BirdPool, path)}; }

 protected:
  void Awake() override;
  void Start() override;
};
