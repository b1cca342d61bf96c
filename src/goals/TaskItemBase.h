#pragma once
// The row family of the task panel: one task row per mission of the active batch and one row for
// the batch's own reward. The panel drives every row through these four calls alike.
#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "core/IEvent.h"
#include "goals/MissionState.h"
#include "ui/RewardIcon.h"

namespace engine {
class Image;
}  // namespace engine

class TaskItemBase : public engine::Behaviour {
 public:
  // The row reacts to its button only while enabled; the tutorial switches rows one by one.
  bool IsEnable() const { return isEnable_; }
  void IsEnable(bool enable) { isEnable_ = enable; }
  MissionState CurState() const { return m_curState; }
  int TaskID() const { return m_iTaskID; }
  // Whether a claim is offered right now.
  bool BtnStatus() const { return m_iBtnStatus; }

  // taskCondition is the mission's text again; no row shows it.
  virtual void InitValue(int taskID, const std::string& taskDesc, int rewardValue, const std::string& taskCondition,
                         MissionState state, ResourcesType rewardType);
  virtual void UpdateTask(const std::string& progressStr, float progress, MissionState missionState, bool isTaksGuide);
  virtual void GetRewardOnClick() {}
  // Where the panel puts its pointer for this row.
  virtual engine::Vector3 GetPosition() const;

 protected:
  // Shows only the icon of the reward's kind and sizes the reward picture to its sprite.
  static void ShowReward(const std::vector<RewardIcon>& icons, engine::Image* picture, ResourcesType type);
  // Queued on the bus: delivered next frame, in the order sent.
  static void Send(uint32_t key, ParamList params = {});

  bool isEnable_ = true;
  MissionState m_curState = MissionState::NotUnLock;
  int m_iTaskID = 0;
  bool m_iBtnStatus = false;
};
