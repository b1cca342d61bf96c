#pragma once
// The renovation dialog: opened by a tap on a point's marker (event 214), it shows the current
// step's cost and rewards; paying grants the rewards in order, finishes the step (saved) and
// counts one renovation towards missions.
#include <tuple>
#include <vector>

#include "config/ResourcesRecords.h"
#include "core/IEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "goals/RestorePoint.h"
#include "ui/ResItemUI.h"

class RepairPanel : public engine::Behaviour, public IEventListener {
 public:
  static constexpr const char* kChannel = "repair_building";

  engine::Ref<engine::GameObject> panelObj;
  engine::Ref<engine::GameObject> mask;
  engine::Ref<ResItemUI> exchangeItem;  // the cost row
  engine::Ref<ResItemUI> itemPrefab;    // the reward row template, also the first row
  engine::Ref<engine::Button> hideBtn, repairBtn;
  engine::Ref<engine::Text> titleText, tipsNameText, tipsLvText;
  std::vector<engine::Ref<ResItemUI>> resItemUIList;
  engine::Ref<RestorePoint> restorePoint;
  ResourcesUsed repairUsed;
  std::vector<ResourcesReward> repairRewards;

  void ShowPanel(RestorePoint* point);
  void RepairBtnOnClick();
  void HideBtnOnClick();
  bool IsOpen() const;

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(RepairPanel, panelObj),    SW_FIELD(RepairPanel, mask),
                      SW_FIELD(RepairPanel, exchangeItem), SW_FIELD(RepairPanel, itemPrefab),
                      SW_FIELD(RepairPanel, hideBtn),     SW_FIELD(RepairPanel, repairBtn),
                      SW_FIELD(RepairPanel, titleText),   SW_FIELD(RepairPanel, tipsNameText),
                      SW_FIELD(RepairPanel, tipsLvText)};
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  bool attached_ = false;
};
