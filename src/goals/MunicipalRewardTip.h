#pragma once
// One milestone marker on the town's progress bar: its target, its reward and whether it has been
// reached (claimable) or claimed.
#include <tuple>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "ui/RewardIcon.h"

class MunicipalRewardTip : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> rewardValueText;  // "+" and the amount
  engine::Ref<engine::Text> countText;        // the target count
  engine::Ref<engine::GameObject> resourceTip;  // currency and card rewards
  engine::Ref<engine::GameObject> chestTip;     // chest rewards
  engine::Ref<engine::GameObject> completeStatus;  // child 0 reached, child 1 claimed
  std::vector<RewardIcon> iconSprites;
  int missionId = 0;
  int rewardValue = 0;
  ResourcesType rewardType = ResourcesType::None;
  int rewardId = 0;  // the manager of a card reward
  bool isCanGetReward = false;
  bool isHasGotReward = false;

  void InitValue(int id, int targetCount, ResourcesType type, int value, int extraId);
  void Show();
  void FinishNotGetReward();
  void FinishiGetReward();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(MunicipalRewardTip, rewardValueText), SW_FIELD(MunicipalRewardTip, countText),
                      SW_FIELD(MunicipalRewardTip, resourceTip),     SW_FIELD(MunicipalRewardTip, chestTip),
                      SW_FIELD(MunicipalRewardTip, completeStatus),  SW_FIELD(MunicipalRewardTip, iconSprites)};
  }

 private:
  void ShowMark(int child);
};
