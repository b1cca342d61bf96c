#pragma once
// One milestone on a handbook reward strip: the reward's icon and amount, the count it needs,
// and its face before and after it is claimed.
#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/RewardIcon.h"

class RewardItem : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> iconImg;
  engine::Ref<engine::Text> RewardText;
  engine::Ref<engine::Text> ConditionText;
  engine::Ref<engine::GameObject> lockObj;
  engine::Ref<engine::GameObject> unlockObj;
  std::vector<RewardIcon> iconSprites;
  ResourcesType type = ResourcesType::None;
  int Index = 0;
  std::string Rewardtype;

  // The kind a reward text shows as; None for a text no milestone pays.
  static ResourcesType ShownKind(const std::string& rewardType);

  void UpdateView(int tagID, const std::string& reward_type, const std::string& reward, const std::string& condition,
                  const std::string& rewardtype);
  void Get();
  bool claimed() const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RewardItem, iconImg),   SW_FIELD(RewardItem, RewardText),
                      SW_FIELD(RewardItem, ConditionText), SW_FIELD(RewardItem, lockObj),
                      SW_FIELD(RewardItem, unlockObj), SW_FIELD(RewardItem, iconSprites)};
  }
};
