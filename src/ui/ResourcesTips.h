#pragma once
// The exchange dialog: when the player lacks coins for a building level-up it offers the
// missing coins for diamonds, takes both on confirm and then runs the level-up as paid.
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "config/ResourcesRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ResourcesIcon.h"

class ResourcesTips : public engine::Behaviour {
 public:
  static constexpr const char* kChannel = "panel_exchange";

  engine::Ref<engine::GameObject> tipsObj, maskObj;
  engine::Ref<engine::Text> tipsText, countText;
  engine::Ref<engine::Button> usedBtn, closeBtn;
  std::vector<ResourcesIcon> needResources;   // one slot per kind that can be missing
  std::vector<ResourcesIcon> resourcesIcons;  // the icons of the price's kind
  static constexpr int MAX_SHOW_COUNT = 2;
  std::optional<ResourcesUsed> curUsed;       // the pending price
  std::function<void()> curBtnCallback;       // runs once paid
  std::vector<ResourcesUsed> tranformUsed;    // what the confirm takes of each needed kind

  // The dialog callers reach: the first one to start.
  static engine::Ref<ResourcesTips> tips;

  void ShowTips(std::function<void()> usedCallback, ResourcesType replaceTyoe, const std::string& tipsStr,
                std::vector<ResourcesUsed> needUsed);
  void UsedBtnOnClick();
  void CloseBtnOnClick();

  bool isOpen() const { return curUsed.has_value(); }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ResourcesTips, tipsObj),       SW_FIELD(ResourcesTips, maskObj),
                      SW_FIELD(ResourcesTips, tipsText),      SW_FIELD(ResourcesTips, countText),
                      SW_FIELD(ResourcesTips, usedBtn),       SW_FIELD(ResourcesTips, closeBtn),
                      SW_FIELD(ResourcesTips, needResources), SW_FIELD(ResourcesTips, resourcesIcons)};
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  struct Need {
    ResourcesType type;
    int amount;   // what the level-up costs of that kind
    int missing;  // what the player lacks of it
    int take;     // what the confirm takes of it
  };
  // Works out the shortfall from the balances now; false on a balance that can't be right.
  bool Measure(std::vector<Need>& needs, long long& price) const;
  void ShowAmounts(const std::vector<Need>& needs, long long price);
  void Refund(ResourcesType priceType, long long price, const std::vector<Need>& needs, size_t taken);

  std::vector<Need> needs_;
  long long shownPrice_ = 0;
};
