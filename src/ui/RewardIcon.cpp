/*
 * Switches each icon that has an object, so several icons of one kind all show.
 */
#include "ui/RewardIcon.h"

void RewardIcon::ShowOnly(const std::vector<RewardIcon>& icons, ResourcesType type) {
  for (const RewardIcon& icon : icons)
    if (engine::GameObject* obj = icon.iconObj.get()) obj->SetActive(icon.rewardType == type);
}
