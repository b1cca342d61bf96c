/*
 * Registers the components of missions, tutorial, directors, handbook, rewards, upgrade tips and
 * chests. DirectorPost sits here beside the director panel although its header is in the arrivals
 * folder. ManagerModule and several chest types have no header of their own name, so removing an
 * include that looks unused can break a call below.
 */
#include "facilities/arrivals/DirectorPost.h"
#include "goals/HandGuide.h"
#include "goals/MissionMgr.h"
#include "goals/NewbieGuide.h"
#include "goals/RestorePoint.h"
#include "goals/StarRewardPanel.h"
#include "hub/HubComponents.h"
#include "hub/RegisterAll.h"
#include "managers/ChestPanel.h"
#include "managers/DirectorManager.h"
#include "managers/DirectorPanel.h"
#include "managers/HandBookCtrl.h"
#include "managers/HandBookItem.h"
#include "managers/HandBookPanel.h"
#include "managers/RewardCtrl.h"
#include "managers/RewardItem.h"
#include "managers/TipItem.h"
#include "upgrades/ListenerBuildingStatus.h"
#include "upgrades/LockUI.h"
#include "upgrades/UpgradeTipItem.h"
#include "upgrades/UpgradeTips.h"

void HubComponents::RegisterPanels() {
  RegisterAll<MissionMgr, RestorePoint, DirectorManager, DirectorPanel, DirectorPost, ListenerBuildingStatus>();
  RegisterAll<HandBookCtrl, HandBookPanel, NewbieGuide, HandGuide>();
  RegisterAll<StarRewardPanel>();
  RegisterAll<UpgradeTips, UpgradeTipItem, LockUI>();
  RegisterAll<HandBookItem, RewardCtrl, RewardItem, TipItem>();
  RegisterAll<ManagerModule, ChestPanel, ChestItemShowUI, ChestItemUI, ChestOpenBtn, ChestOpenCtrl>();
}
