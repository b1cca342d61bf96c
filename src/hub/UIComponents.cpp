#include "hub/UIComponents.h"

#include "core/AnimationEventSetting.h"
#include "core/EffectManager.h"
#include "core/ParticleTemplate.h"
#include "core/RewindParticlesSystem.h"
#include "core/Tavek.h"
#include "core/Trail_offset.h"
#include "hub/RegisterAll.h"
#include "core/GameLinks.h"
#include "ui/BulletCharPanel.h"
#include "ui/CapacityText.h"
#include "ui/Emoji.h"
#include "ui/ExplainPanel.h"
#include "ui/FPSCounter.h"
#include "ui/Icons.h"
#include "ui/PanelStatus.h"
#include "ui/ResItemUI.h"
#include "ui/ResourcesTips.h"
#include "ui/ResultUI.h"
#include "ui/SafeArea_All.h"
#include "ui/SceneCanvas.h"
#include "ui/SettingsUI.h"
#include "ui/SwitchPointerRelay.h"
#include "ui/Toast.h"
#include "ui/ToastManager.h"
#include "ui/StarUIAni.h"
#include "ui/UIAnimation.h"
#include "ui/BoxMask.h"
#include "ui/BtnAni.h"
#include "ui/ButtonClickChangeImage.h"
#include "ui/ButtonStatus.h"
#include "ui/ButtonSwitch.h"
#include "ui/ChangeTextAir.h"
#include "ui/CheckView.h"
#include "ui/ChildeInterval.h"
#include "ui/ChildrenSizeFitter.h"
#include "ui/DoublePgAni.h"
#include "ui/ExhibitionManager.h"
#include "ui/Item.h"
#include "ui/LimitObjectShow.h"
#include "ui/MaskCover.h"
#include "ui/MaskWH.h"
#include "ui/MbuttonUp.h"
#include "ui/Page.h"
#include "ui/PageSign.h"
#include "ui/PreviewObject.h"
#include "ui/ScrollViewLimit.h"
#include "ui/TrendsText.h"
#include "ui/UIBox.h"
#include "ui/UIEffect.h"
#include "ui/UIManager.h"
#include "ui/UIOrder.h"
#include "ui/UI_Animation.h"
#include "hub/HubUIServices.h"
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
#include "upgrades/UpgradeBtn.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradePanel.h"

void UIComponents::Register() {
  RegisterAll<BulletCharPanel, CapacityText, Emoji, ExplainPanel, FPSCounter, Icons, ResItemUI, ResourcesTips,
              ResultUI, SafeArea_All, SceneCanvas, SettingsUI, SwitchPointerRelay, Toast, UIAnimation, EffectManager,
              ParticleTemplate, AnimationEventSetting, RewindParticlesSystem, Trail_offset, StarUIAni>();
  // Widgets, the paged grid, the panel stack and the layout helpers, for the panels to author.
  RegisterAll<BtnAni, ButtonClickChangeImage, ButtonSwitch, ButtonStatus, MbuttonUp, TrendsText, LimitObjectShow,
              UI_Animation, UIBox, Page, PageSign, Item, BoxMask, UIManager, UIOrder, UIEffect, ChildeInterval,
              ChildrenSizeFitter, ChangeTextAir, CheckView, DoublePgAni, ExhibitionManager, MaskCover, MaskWH,
              PreviewObject, ScrollViewLimit>();
  // The task panel and its rows.
  RegisterAll<TasksPanel, TaskTips, TaskItem, BatchTaskItem>();
  // The town's milestones with the mayor, and the renovation dialog.
  RegisterAll<MunicipalPanel, MunicipalRewardTip, MayorUI, RepairPanel>();
  // The world map and its cards.
  RegisterAll<WorldMapPanel, WorldSelecteItem>();
  // The upgrade panel, its cards and the hold-to-repeat button.
  RegisterAll<UpgradePanel, UnitItem, BuildingItem, UpgradeItem, BuffItem, UpgradeBtn>();
  UIServices::SetGame(&HubUIServices::Instance());
  GameLinks::showToast = [](const std::string& text, float seconds) { ToastManager::Show(text, seconds); };
  GameLinks::setPopUpShow = [](bool show, const void* panel) { PanelStatus::IsPopUpShow(show, panel); };
}
