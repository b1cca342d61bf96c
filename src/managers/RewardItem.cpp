/*
 * Shows one milestone of a reward track: icon, amount, condition and claimed mark. UpdateView
 * fills it and takes the mark from the saved count, and Get switches the mark on after a claim
 * without saving anything.
 */
#include "managers/RewardItem.h"

#include "engine/data/PlayerPrefs.h"

// Unparsable names and kinds outside the list both become None, which RewardTypeSwitch then claims
// without a grant.
ResourcesType RewardItem::ShownKind(const std::string& rewardType) {
  const auto kind = ParseResourcesType(rewardType);
  if (!kind) return ResourcesType::None;
  switch (*kind) {
    case ResourcesType::Coin:
    case ResourcesType::Money:
    case ResourcesType::Ticket:
    case ResourcesType::Diamond:
    case ResourcesType::FreeChest:
    case ResourcesType::RareChest:
    case ResourcesType::EpicChest:
    case ResourcesType::RareCard:
    case ResourcesType::EpicCard:
      return *kind;
    default:
      return ResourcesType::None;
  }
}

void RewardItem::UpdateView(int tagID, const std::string& reward_type, const std::string& reward,
                            const std::string& condition, const std::string& rewardtype) {
  Index = tagID;
  type = ShownKind(reward_type);
  const bool chest =
      type == ResourcesType::FreeChest || type == ResourcesType::RareChest || type == ResourcesType::EpicChest;
  RewardIcon::ShowOnly(iconSprites, type);
  if (engine::Text* t = RewardText.get()) {
    // The text is set even for chests, where the label is hidden, because RewardCtrl parses it
    // when claiming.
    t->SetText(reward);
    t->gameObject()->SetActive(!chest);
  }
  if (engine::Text* t = ConditionText.get()) t->SetText(condition);
  Rewardtype = reward_type;
  // Tags start at 1, so a saved count of 2 marks items 1 and 2 and leaves 3 locked.
  const bool done = engine::PlayerPrefs::GetInt("NowReward" + rewardtype, 0) >= tagID;
  if (engine::GameObject* o = unlockObj.get()) o->SetActive(done);
  if (engine::GameObject* o = lockObj.get()) o->SetActive(!done);
}

void RewardItem::Get() {
  if (engine::GameObject* o = unlockObj.get()) o->SetActive(true);
  if (engine::GameObject* o = lockObj.get()) o->SetActive(false);
}

bool RewardItem::claimed() const {
  const engine::GameObject* o = unlockObj.get();
  // Reads the item's own active flag, so a hidden parent does not matter; without unlockObj the
  // answer is false.
  return o && o->activeSelf();
}
