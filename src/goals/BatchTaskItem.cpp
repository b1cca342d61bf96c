/*
 * Runs one batch task row: its texts, its two claim buttons and the reward tip. InitValue hides
 * the buttons, UpdateTask shows them once the task is finished but unclaimed, and both claim paths
 * send GetBatchMissionReward with the task id and a factor, 1 for the plain claim and 2 after an
 * ad. `m_iBtnStatus` follows the buttons and lets a click through only while they are shown.
 */
#include "goals/BatchTaskItem.h"

#include "core/AudioManager.h"
#include "core/GameEventKey.h"
#include "core/Timer.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "offers/AdPlacement.h"

void BatchTaskItem::Start() {
  engine::Ref<BatchTaskItem> self(this);
  if (engine::Button* b = getRewardsBtn.get())
    plainListener_ = b->onClick.AddListener([self] {
      if (BatchTaskItem* row = self.get()) row->GetRewardBtnOnClick();
    });
  if (engine::Button* b = getRewardsByAdsBtn.get())
    doubleListener_ = b->onClick.AddListener([self] {
      if (BatchTaskItem* row = self.get()) row->AdsGetRewardBtnOnClick();
    });
}

void BatchTaskItem::OnDestroy() {
  // An id below zero means no listener to remove; resetting both ids at the end makes a second
  // call do nothing.
  if (engine::Button* b = getRewardsBtn.get(); b && plainListener_ >= 0) b->onClick.RemoveListener(plainListener_);
  if (engine::Button* b = getRewardsByAdsBtn.get(); b && doubleListener_ >= 0)
    b->onClick.RemoveListener(doubleListener_);
  plainListener_ = doubleListener_ = -1;
}

void BatchTaskItem::InitValue(int taskID, const std::string& desc, int reward, const std::string&, MissionState state,
                              ResourcesType rewardType) {
  m_iTaskID = taskID;
  if (engine::Text* t = taskDesc.get()) t->SetText(desc);
  if (engine::Text* t = rewardDesc.get()) t->SetText("x " + std::to_string(reward));
  rewardValue = reward;
  m_curState = state;
  ShowReward(rewardIcons, rewardImg.get(), rewardType);
  EnableBtn(false);
}

void BatchTaskItem::UpdateTask(const std::string&, float, MissionState missionState, bool) {
  // A claimed task returns before EnableBtn, so the buttons stay as they were.
  if (missionState == MissionState::HasGotRewards) return;
  EnableBtn(missionState == MissionState::HasFinishedButNoGetRewards);
}

void BatchTaskItem::EnableBtn(bool enable) {
  for (engine::Button* b : {getRewardsBtn.get(), getRewardsByAdsBtn.get()})
    if (b) b->gameObject()->SetActive(enable);
  m_iBtnStatus = enable;
  if (engine::GameObject* free = freeStatus.get()) free->SetActive(true);
}

void BatchTaskItem::GetRewardBtnOnClick() {
  if (!m_iBtnStatus) return;
  // Switched off before the message goes out, so a further click stops at the check above.
  EnableBtn(false);
  Send(GameEventKey::GetBatchMissionReward, ParamList{m_iTaskID, 1});
  if (AudioManager* audio = AudioManager::instance.get()) audio->Money();
}

void BatchTaskItem::AdsGetRewardBtnOnClick() {
  if (!m_iBtnStatus) return;
  engine::Ref<BatchTaskItem> self(this);
  UIServices::Current().PlayAd(AdPlacement::ADS_BATCHTASK, [self] {
    BatchTaskItem* row = self.get();
    if (!row) return;
    row->EnableBtn(false);
    Timer::DelayTimer(kDoubleTipDelay, [self] {
      BatchTaskItem* later = self.get();
      if (!later) return;
      // Read after the delay from the live row: a reward of 50 shows "+100", and the message
      // carries factor 2.
      later->ShowRewardTip(2 * later->rewardValue);
      Send(GameEventKey::GetBatchMissionReward, ParamList{later->m_iTaskID, 2});
    });
  });
}

void BatchTaskItem::ShowRewardTip(int value) {
  engine::Text* tip = rewardTip.get();
  if (!tip) return;
  engine::Transform* t = tip->transform();
  engine::Tweens::KillTweensOf(t);
  // Scaled to zero before the tip is activated, so it does not flash at full size.
  t->SetLocalScale({0, 0, 0});
  tip->SetText("+" + std::to_string(value));
  tip->gameObject()->SetActive(true);
  const engine::Vector3 home = t->localPosition();
  engine::Tweens::LocalMove(t, home + engine::Vector3(0, 30, 0), 0.6f);
  engine::Ref<engine::Transform> ref(t);
  // Grows for 0.3 s, holds for 1 s and shrinks for 0.6 s, so the tip is gone after 1.9 s. It
  // returns to `home` only once hidden, which keeps the jump out of sight.
  engine::Tweens::Scale(t, 1.0f, 0.3f)->SetEase(engine::Ease::InOutBack).OnComplete([ref, home] {
    engine::Transform* at = ref.get();
    if (!at) return;
    engine::Tweens::Scale(at, 0.0f, 0.6f)->SetDelay(1.0f).OnComplete([ref, home] {
      if (engine::Transform* end = ref.get()) {
        end->gameObject()->SetActive(false);
        end->SetLocalPosition(home);
      }
    });
  });
}
