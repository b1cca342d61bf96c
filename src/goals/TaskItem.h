#pragma once
// A task row: the mission's text, progress and reward, and one button that is a lit claim, a go
// button that guides the player to where the task is done, a greyed label, or gone once paid.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/TaskItemBase.h"
#include "ui/RewardIcon.h"

class TaskItem : public TaskItemBase {
 public:
  static constexpr const char* kClaim = "CLAIM";
  static constexpr const char* kNotYet = "NOT YET";

  engine::Ref<engine::Image> statusIcon;
  std::string statusIconActive = "UI/task_done";
  std::string statusIconNotActive = "UI/task_open";
  engine::Ref<engine::Text> taskDesc;
  engine::Ref<engine::Text> rewardDesc;
  engine::Ref<engine::Image> rewardImg;
  std::vector<RewardIcon> rewardIcons;
  engine::Ref<engine::Button> getRewardsBtn;
  engine::Ref<engine::Image> rewardBtnImg;
  std::string rewardBtnActive = "UI/task_btn_on";
  std::string rewardBtnNotActive = "UI/task_btn_off";
  std::string rewardBtnGo = "UI/task_btn_go";
  // The button's highlight; the layout draws it as a glow behind the face.
  engine::Ref<engine::GameObject> BtnLight;
  engine::Ref<engine::Text> rewardBtnText;
  engine::Ref<engine::Text> btnText;
  engine::Ref<engine::Image> progress;
  engine::Ref<engine::Text> progressStr;
  engine::Ref<engine::GameObject> gotRewards;

  void InitValue(int taskID, const std::string& taskDesc, int rewardValue, const std::string& taskCondition,
                 MissionState state, ResourcesType rewardType) override;
  void UpdateTask(const std::string& progressStr, float progress, MissionState missionState, bool isTaksGuide) override;
  void GetRewardOnClick() override { GetRewardBtnOnClick(); }
  engine::Vector3 GetPosition() const override;
  void RewardBtnStatus(bool enable);
  void GetRewardBtnOnClick();
  bool HasTaskGuide() const { return m_bHasTaksGuide; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(TaskItem, statusIcon),       SW_FIELD(TaskItem, statusIconActive),
                      SW_FIELD(TaskItem, statusIconNotActive), SW_FIELD(TaskItem, taskDesc),
                      SW_FIELD(TaskItem, rewardDesc),       SW_FIELD(TaskItem, rewardImg),
                      SW_FIELD(TaskItem, rewardIcons),      SW_FIELD(TaskItem, getRewardsBtn),
                      SW_FIELD(TaskItem, rewardBtnImg),     SW_FIELD(TaskItem, rewardBtnActive),
                      SW_FIELD(TaskItem, rewardBtnNotActive), SW_FIELD(TaskItem, rewardBtnGo),
                      SW_FIELD(TaskItem, BtnLight),         SW_FIELD(TaskItem, rewardBtnText),
                      SW_FIELD(TaskItem, btnText),          SW_FIELD(TaskItem, progress),
                      SW_FIELD(TaskItem, progressStr),      SW_FIELD(TaskItem, gotRewards)};
  }
  static constexpr auto Calls() { return std::tuple{SW_CALL(TaskItem, GetRewardOnClick)}; }

 protected:
  void Start() override;

 private:
  // Burial tasks, and tip tasks while the vault is empty, can't be hurried: their guide button
  // reads "NOT YET".
  bool NotYet() const;
  void SetFace(const std::string& sprite, bool lit);

  bool m_bHasTaksGuide = false;
};
