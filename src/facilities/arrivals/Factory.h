#pragma once
// The visitor factory: it makes the movers of the customer road from the scene's templates.
// What stands so far is what the movers take from it: flowers, the barrow and family members;
// spawning arrives with the factory itself.
#include <tuple>
#include <vector>

#include "core/SingletonMono.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

class Actor;

class Factory : public SingletonMono<Factory> {
 public:
  std::vector<engine::Ref<engine::GameObject>> flowerPrefabs;
  engine::Ref<engine::GameObject> barrow;
  // True while the camera follows the worship visitor; a touch on the scene clears it.
  bool isFollowWorship = false;

  // Not built yet: no customer is spawned.
  void InitFactory() {}
  // A new flower of a random kind, or null without templates.
  engine::GameObject* GetFlower();
  // A new barrow, or null without its template.
  engine::GameObject* GetBarrow();
  // Family members with looks of their own. None until the factory has its looks.
  std::vector<Actor*> GetVisitors(int /*count*/) { return {}; }
  std::vector<Actor*> GetVipVisitors(int /*count*/) { return {}; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Factory, flowerPrefabs), SW_FIELD(Factory, barrow)};
  }
  // Not built yet: reloads the spawn-interval range for the world's star count.
  void LoadNowDataSpawnTime() {}
};
