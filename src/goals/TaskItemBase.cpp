/*
 * Holds the plain fallbacks for rows that override nothing, plus the reward and event helpers that
 * derived rows share.
 */
#include "goals/TaskItemBase.h"

#include "core/LogicNodeMgr.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

void TaskItemBase::InitValue(int, const std::string&, int, const std::string&, MissionState, ResourcesType) {}

void TaskItemBase::UpdateTask(const std::string&, float, MissionState missionState, bool) { m_curState = missionState; }

engine::Vector3 TaskItemBase::GetPosition() const { return transform()->position(); }

void TaskItemBase::ShowReward(const std::vector<RewardIcon>& icons, engine::Image* picture, ResourcesType type) {
  // Runs even when there is no picture to size.
  RewardIcon::ShowOnly(icons, type);
  if (engine::Alive(picture)) picture->SetNativeSize();
}

void TaskItemBase::Send(uint32_t key, ParamList params) {
  // Without a running bus the event is dropped, not kept for later.
  if (LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance()->SendEvent(key, std::move(params));
}
