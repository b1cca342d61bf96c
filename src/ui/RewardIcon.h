#pragma once
// One icon of a reward row and the kind it stands for (task rows, municipal rewards, handbook
// reward items, toasts).
#include <tuple>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

struct RewardIcon {
  ResourcesType rewardType = ResourcesType::None;
  engine::Ref<engine::GameObject> iconObj;

  // Shows the icons of that kind and hides the others.
  static void ShowOnly(const std::vector<RewardIcon>& icons, ResourcesType type);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RewardIcon, rewardType), SW_FIELD(RewardIcon, iconObj)};
  }
};
