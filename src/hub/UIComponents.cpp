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
#include "hub/HubUIServices.h"

void UIComponents::Register() {
  RegisterAll<BulletCharPanel, CapacityText, Emoji, ExplainPanel, FPSCounter, Icons, ResItemUI, ResourcesTips,
              ResultUI, SafeArea_All, SceneCanvas, SettingsUI, SwitchPointerRelay, Toast, UIAnimation, EffectManager,
              ParticleTemplate, AnimationEventSetting, RewindParticlesSystem, Trail_offset, StarUIAni>();
  UIServices::SetGame(&HubUIServices::Instance());
  GameLinks::showToast = [](const std::string& text, float seconds) { ToastManager::Show(text, seconds); };
  GameLinks::setPopUpShow = [](bool show) { PanelStatus::IsPopUpShow(show); };
}
