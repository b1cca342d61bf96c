/*
 * Fills a milestone marker with its target and reward, then moves it between not reached,
 * claimable and claimed. InitValue sets the content and leaves the marks alone; the other public
 * methods set the state through the children of completeStatus and the flags that go with them.
 */
#include "goals/MunicipalRewardTip.h"

#include "config/G.h"
#include "engine/core/Transform.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

bool IsChest(ResourcesType t) {
  return t == ResourcesType::FreeChest || t == ResourcesType::RareChest || t == ResourcesType::EpicChest;
}

bool ShowsAmount(ResourcesType t) {
  switch (t) {
    case ResourcesType::Money:
    case ResourcesType::Diamond:
    case ResourcesType::Coin:
    case ResourcesType::Ticket:
    case ResourcesType::RareCard:
    case ResourcesType::EpicCard: return true;
    default: return false;
  }
}
}  // namespace

void MunicipalRewardTip::InitValue(int id, int targetCount, ResourcesType type, int value, int extraId) {
  missionId = id;
  rewardType = type;
  rewardValue = value;
  rewardId = extraId;
  if (engine::Text* t = countText.get()) t->SetText(G::FormatNum(targetCount));
  // Both tips go off first, so a marker filled again does not keep the tip of its earlier reward.
  // A type that is neither an amount nor a chest leaves both off.
  SetShown(resourceTip, false);
  SetShown(chestTip, false);
  RewardIcon::ShowOnly(iconSprites, type);
  if (ShowsAmount(type)) {
    if (engine::Text* t = rewardValueText.get()) t->SetText("+" + G::FormatNum(value));
    SetShown(resourceTip, true);
  } else if (IsChest(type)) {
    SetShown(chestTip, true);
  }
}

void MunicipalRewardTip::ShowMark(int child) {
  engine::GameObject* status = completeStatus.get();
  if (!status || status->transform()->childCount() <= child) return;
  status->transform()->GetChild(child)->gameObject()->SetActive(true);
}

// Takes back only the reached mark: the claimed mark and isHasGotReward stay as they were.
void MunicipalRewardTip::Show() {
  if (engine::GameObject* status = completeStatus.get())
    if (status->transform()->childCount() > 0) status->transform()->GetChild(0)->gameObject()->SetActive(false);
  isCanGetReward = false;
}

void MunicipalRewardTip::FinishNotGetReward() {
  ShowMark(0);
  isCanGetReward = true;
}

void MunicipalRewardTip::FinishiGetReward() {
  ShowMark(1);
  isCanGetReward = false;
  isHasGotReward = true;
}
