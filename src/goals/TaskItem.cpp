/*
 * Fills and redraws one task row and turns its button's taps into bus events. InitValue sets the
 * mission's fixed text and reward; UpdateTask then sets progress, the button and the stored state,
 * so a newly assigned row needs both, in that order. The tap handler decides only from the state,
 * claim flag and guide flag that the last UpdateTask left behind. It pays nothing itself: it
 * queues events for others to act on.
 */
#include "goals/TaskItem.h"

#include "config/G.h"
#include "core/AudioManager.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "engine/core/Transform.h"
#include "facilities/arrivals/Vault.h"
#include "goals/MissionMgr.h"

void TaskItem::Start() {
  engine::Ref<TaskItem> self(this);
  if (engine::Button* b = getRewardsBtn.get())
    b->onClick.AddListener([self] {
      if (TaskItem* row = self.get()) row->GetRewardBtnOnClick();
    });
}

void TaskItem::InitValue(int taskID, const std::string& desc, int reward, const std::string&, MissionState state,
                         ResourcesType rewardType) {
  m_iTaskID = taskID;
  // Refilling also switches the row back on, so a caller that wants it disabled must do that
  // afterwards.
  isEnable_ = true;
  if (engine::Text* t = taskDesc.get()) t->SetText(desc);
  if (engine::Text* t = rewardDesc.get()) t->SetText("x " + G::FormatNum(reward));
  m_curState = state;
  ShowReward(rewardIcons, rewardImg.get(), rewardType);
}

void TaskItem::UpdateTask(const std::string& text, float fill, MissionState missionState, bool isTaksGuide) {
  // Must be set before the switch below: RewardBtnStatus reads it to choose between the go button
  // and a greyed one.
  m_bHasTaksGuide = isTaksGuide;
  if (engine::GameObject* mark = gotRewards.get()) mark->SetActive(false);
  if (engine::Button* b = getRewardsBtn.get()) b->gameObject()->SetActive(true);
  if (engine::Text* t = progressStr.get()) t->SetText(text);
  if (engine::Image* bar = progress.get()) bar->SetFillAmount(fill);
  std::string icon = statusIconNotActive;
  switch (missionState) {
    case MissionState::NotUnLock:
    case MissionState::NotAccept:
    case MissionState::HasAccepedButNoFinish: RewardBtnStatus(false); break;
    case MissionState::HasFinishedButNoGetRewards:
      RewardBtnStatus(true);
      icon = statusIconActive;
      break;
    case MissionState::HasGotRewards:
      if (engine::Button* b = getRewardsBtn.get()) b->gameObject()->SetActive(false);
      if (engine::GameObject* mark = gotRewards.get()) mark->SetActive(true);
      icon = statusIconActive;
      break;
  }
  if (engine::Image* s = statusIcon.get()) s->SetSprite(icon);
  m_curState = missionState;
}

void TaskItem::SetFace(const std::string& sprite, bool lit) {
  if (engine::Image* face = rewardBtnImg.get()) face->SetSprite(sprite);
  if (engine::GameObject* glow = BtnLight.get()) glow->SetActive(lit);
}

bool TaskItem::NotYet() const {
  // Looks the mission up by the id InitValue stored; an unknown id counts as ready, which gives a
  // go button.
  std::shared_ptr<Mission> m = MissionMgr::Instance()->GetMission(m_iTaskID);
  if (!m) return false;
  if (m->m_conditionType == MissionConditionType::CompletedBury) return true;
  if (m->m_conditionType != MissionConditionType::ClickGetTips) return false;
  // A scene without a vault holds no tips either.
  const Vault* vault = Vault::FindLive();
  return !vault || vault->gratuitySum == 0;
}

// Picks one of four looks: a lit CLAIM when enabled; a lit go button with a guide; a greyed NOT
// YET with a guide that can't be hurried; a greyed CLAIM without a guide.
void TaskItem::RewardBtnStatus(bool enable) {
  m_iBtnStatus = enable;
  auto show = [](const engine::Ref<engine::Text>& label, bool on) {
    if (engine::Text* t = label.get()) t->gameObject()->SetActive(on);
  };
  show(btnText, false);
  show(rewardBtnText, true);
  if (engine::Text* t = rewardBtnText.get()) t->SetText(kClaim);
  if (enable) {
    SetFace(rewardBtnActive, true);
    return;
  }
  if (m_bHasTaksGuide) {
    if (!NotYet()) {
      show(btnText, true);
      show(rewardBtnText, false);
      SetFace(rewardBtnGo, true);
      return;
    }
    // Greyed, but a tap still guides.
    if (engine::Text* t = rewardBtnText.get()) t->SetText(kNotYet);
  }
  SetFace(rewardBtnNotActive, false);
}

void TaskItem::GetRewardBtnOnClick() {
  if (!isEnable_ || m_curState == MissionState::HasGotRewards) return;
  if (m_iBtnStatus) {
    // Cleared at once: a second tap before the next refresh pays nothing.
    m_bHasTaksGuide = false;
    // With the guide flag cleared too, that second tap doesn't drop into the guide branch below
    // and close the panel.
    m_iBtnStatus = false;
    Send(GameEventKey::GetMissionReward, ParamList{m_iTaskID, 1});
    Send(GameEventKey::UpdateMission, ParamList{MissionConditionType::MissionComplete, 1});
    if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
    if (GameLinks::IsNewbieGuide()) Send(GameEventKey::TaskGetReward);
    return;
  }
  if (m_bHasTaksGuide) {
    // The close is queued ahead of the guide, so the panel starts closing before the guide event
    // arrives.
    Send(GameEventKey::TaskPanelClose);
    Send(GameEventKey::MissionGuide, ParamList{m_iTaskID});
  }
}

engine::Vector3 TaskItem::GetPosition() const {
  if (engine::Button* b = getRewardsBtn.get()) return b->transform()->position();
  return TaskItemBase::GetPosition();
}
