#pragma once
#include <cstdint>

// The numbered keys of the event bus. 1xx: game flow; 2xx: panels.
class GameEventKey {
 public:
  static constexpr uint32_t BuildingUpgrade = 101;       // building id, free (bool)
  static constexpr uint32_t SelectBuilding = 102;        // building id, unit tag, [select manager]
  static constexpr uint32_t UpdateBuidingUI = 103;       // none
  static constexpr uint32_t UnitUpgrade = 104;           // unit data id, CostStatus
  static constexpr uint32_t UpdateCamera = 105;          // UpdateCanmeraMsg, [CallBack]
  static constexpr uint32_t UpdateMission = 106;         // MissionConditionType, amount
  static constexpr uint32_t GetMissionReward = 107;      // mission id, multiplier
  static constexpr uint32_t GetBatchMissionReward = 108; // batch mission id, multiplier
  static constexpr uint32_t MissionFinish = 109;         // none
  static constexpr uint32_t MissionGuide = 110;          // task id
  static constexpr uint32_t OnlineFocus = 111;           // none
  static constexpr uint32_t ChangeWorld = 112;           // world id
  static constexpr uint32_t NewbieGuideClick = 113;      // none
  static constexpr uint32_t NewbieGuideFinish = 114;     // none
  static constexpr uint32_t TaskPanelGuide = 115;        // none
  static constexpr uint32_t TaskGetReward = 116;         // empty list
  static constexpr uint32_t TaskPanelOpen = 117;         // none
  static constexpr uint32_t TaskPanelClose = 118;        // none
  static constexpr uint32_t TaskPanelShowOpenBtn = 119;  // status (bool)
  static constexpr uint32_t TaskGoGuide = 120;           // world position
  static constexpr uint32_t TaskCloseOnClick = 121;      // none
  static constexpr uint32_t BuildingStatus = 122;        // building id, can upgrade (bool)
  static constexpr uint32_t SceneStarUpdate = 123;       // none
  static constexpr uint32_t SceneLoadTip = 124;          // world id
  static constexpr uint32_t UpgradeValueUpdate = 125;    // none

  static constexpr uint32_t ShowUpgradePanel = 201;      // BuildingViewModle, UnitViewModle[], CallBack, flag
  static constexpr uint32_t HideUpgradePanel = 202;      // actual hide (bool)
  static constexpr uint32_t UpdateUnitUI = 203;          // unit tab index
  static constexpr uint32_t UpgradeOnClick = 204;        // none
  static constexpr uint32_t UpdateUpgradePanel = 205;    // BuildingViewModle, UnitViewModle[]
  static constexpr uint32_t SetForceSelecteUnitUI = 206; // building id, unit selection id
  static constexpr uint32_t CancelForceSelecte = 207;    // empty list
  static constexpr uint32_t UpdateTaskPanel = 208;       // none
  static constexpr uint32_t ShowChestPanel = 209;        // ChestViewModle, end CallBack
  static constexpr uint32_t ShowChestTipPanel = 210;     // ChestViewModle, save CallBack, end CallBack
  static constexpr uint32_t ShowMunicipalPanel = 211;    // none
  static constexpr uint32_t UpdateMunicipalPanel = 212;  // none
  static constexpr uint32_t NoMoneyShowAdButton = 213;   // none
  static constexpr uint32_t ShowRepairPanel = 214;       // the tapped RestorePoint
  static constexpr uint32_t ShowStarRewardPanel = 215;   // none
};
