#include "goals/BatchTaskItem.h"
#include "goals/MayorUI.h"
#include "goals/MunicipalPanel.h"
#include "goals/MunicipalRewardTip.h"
#include "goals/RepairPanel.h"
#include "goals/TaskItem.h"
#include "goals/TaskTips.h"
#include "goals/TasksPanel.h"
#include "goals/WorldMapPanel.h"
#include "goals/WorldSelecteItem.h"
#include "hub/RegisterAll.h"
#include "hub/UIComponents.h"
#include "upgrades/UpgradeBtn.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradePanel.h"

void UIComponents::RegisterPanels() {
  // The task panel and its rows.
  RegisterAll<TasksPanel, TaskTips, TaskItem, BatchTaskItem>();
  // The town's milestones with the mayor, and the renovation dialog.
  RegisterAll<MunicipalPanel, MunicipalRewardTip, MayorUI, RepairPanel>();
  // The world map and its cards.
  RegisterAll<WorldMapPanel, WorldSelecteItem>();
  // The upgrade panel, its cards and the hold-to-repeat button.
  RegisterAll<UpgradePanel, UnitItem, BuildingItem, UpgradeItem, BuffItem, UpgradeBtn>();
}
