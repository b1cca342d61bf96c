#pragma once
// The spawners of tappable reward pick-ups (coin bags, gem bags, money piles). Once the mission
// of the VIP offer is rewarded, each spawner keeps at most its number of pick-ups in the scene:
// the first after its first wait, later ones a fixed wait apart while below its maximum, each on
// a free spawn point picked at random. A taken pick-up frees its point.
#include <vector>

#include "config/ConfigRecords.h"
#include "core/SingletonAutoMono.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

// One spawner; configId, maxCount, pickupTemplate and pointListRoot are set in the scene.
struct RandomMsg {
  int configId = 0;  // its timing row in the offers' table
  int maxCount = 1;
  int curCount = 0;
  engine::Ref<engine::GameObject> pickupTemplate;  // kept hidden
  engine::Ref<engine::GameObject> pointListRoot;   // its children are the free points
  bool isFirst = true;
  float timer = 0;        // seconds waited towards the next spawn
  ADSMessage message;
  engine::Ref<engine::GameObject> parent;  // spawned pick-ups and taken points go here
  float curDuration = 0;  // seconds to wait before the next spawn

  void IninValue(engine::GameObject* owner);
  void OnUpdate(float dt);
  void Grow();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RandomMsg, configId), SW_FIELD(RandomMsg, maxCount),
                      SW_FIELD(RandomMsg, pickupTemplate), SW_FIELD(RandomMsg, pointListRoot)};
  }
};

class SceneItemRandomManager : public SingletonAutoMono<SceneItemRandomManager> {
 public:
  std::vector<RandomMsg> randomMsgs;
  bool isStartGrowAdsItems = false;

  // From now on the spawners grow pick-ups.
  void StartRandomGrow() { isStartGrowAdsItems = true; }

  void Start() override;
  void Update() override;

  static constexpr auto Fields() { return std::tuple{SW_FIELD(SceneItemRandomManager, randomMsgs)}; }
};
