#pragma once
// The batch reward row: the batch's reward, offered once every task of the batch is paid, as a
// plain claim or a free doubled one; both buttons go the moment one is used.
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/TaskItemBase.h"
#include "ui/RewardIcon.h"

class BatchTaskItem : public TaskItemBase {
 public:
  static constexpr float kDoubleTipDelay = 0.2f;  // seconds from the doubled claim to its "+"

  engine::Ref<engine::Text> taskDesc;
  engine::Ref<engine::Text> rewardDesc;
  engine::Ref<engine::Text> rewardTip;  // the floating "+<amount>"
  engine::Ref<engine::Image> rewardImg;
  std::vector<RewardIcon> rewardIcons;
  engine::Ref<engine::Button> getRewardsBtn;
  engine::Ref<engine::Button> getRewardsByAdsBtn;
  engine::Ref<engine::GameObject> freeStatus;
  int rewardValue = 0;

  void InitValue(int taskID, const std::string& taskDesc, int rewardValue, const std::string& taskCondition,
                 MissionState state, ResourcesType rewardType) override;
  void UpdateTask(const std::string& progressStr, float progress, MissionState missionState, bool isTaksGuide) override;
  void EnableBtn(bool enable);
  void GetRewardBtnOnClick();
  void AdsGetRewardBtnOnClick();
  void ShowRewardTip(int value);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BatchTaskItem, taskDesc),       SW_FIELD(BatchTaskItem, rewardDesc),
                      SW_FIELD(BatchTaskItem, rewardTip),      SW_FIELD(BatchTaskItem, rewardImg),
                      SW_FIELD(BatchTaskItem, rewardIcons),    SW_FIELD(BatchTaskItem, getRewardsBtn),
                      SW_FIELD(BatchTaskItem, getRewardsByAdsBtn), SW_FIELD(BatchTaskItem, freeStatus)};
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int plainListener_ = -1, doubleListener_ = -1;
};
