/*
 * Gives the UI one access point to the game around it, with neutral defaults: queries return fixed
 * values, spending and adding report false, and most actions do nothing. Current picks the
 * installed object, or a built-in default when there is none.
 */
#include "ui/UIServices.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
// Every interface component the UI prefabs name. This file is linked wherever the interface is
// used, so including them here keeps their names known to scene data in every program.
#include "ui/BulletCharPanel.h"
#include "ui/ExplainPanel.h"
#include "ui/FPSCounter.h"
#include "ui/ResItemUI.h"
#include "ui/ResourcesTips.h"
#include "ui/ResultUI.h"
#include "ui/SafeArea_All.h"
#include "ui/SceneCanvas.h"
#include "ui/SettingsUI.h"
#include "ui/SwitchPointerRelay.h"
#include "ui/Toast.h"
#include "ui/UIAnimation.h"

namespace {
// Not owned: whoever installs an object must keep it alive until another one, or null, is
// installed.
UIServices* installed = nullptr;
}  // namespace

UIServices& UIServices::Current() {
  static UIServices game;
  // Chosen anew at each call, so a reference kept across Install can still point to the previous
  // object.
  return installed ? *installed : game;
}

void UIServices::Install(UIServices* services) { installed = services; }

bool UIServices::HasHub() const { return false; }
int UIServices::WorldID() const { return 1; }
int UIServices::GetCurResources(ResourcesType) const { return 0; }
bool UIServices::UseResources(ResourcesType, int, const std::string&) { return false; }
bool UIServices::AddResources(ResourcesType, int) { return false; }
bool UIServices::UseDiamonds(int, const std::string&) { return false; }
// The reward is granted at once without showing an ad. The test matters because calling an empty
// std::function throws.
void UIServices::PlayAd(const std::string&, const std::function<void()>& reward) {
  if (reward) reward();
}
// The callback is dropped and never runs.
void UIServices::AddPerSecond(std::function<void()>, const engine::Object*) {}
engine::GameObject* UIServices::HudCanvas() const { return nullptr; }
bool UIServices::IsADSDouble() const { return false; }
void UIServices::ShowVipHeadAni(const engine::Vector3&, float) {}
void UIServices::ShowX2Ani(const engine::Vector3&) {}
void UIServices::ShowHudMoneyBurst() {}
void UIServices::ShowHudDiamondBurst() {}

SceneCanvas* UIServices::GetSceneCanvas() const { return engine::GameObject::FindObjectOfType<SceneCanvas>(); }

std::optional<engine::Vector3> UIServices::CameraForward() const {
  // The empty optional lets a caller tell a missing main camera from a real direction.
  if (engine::Camera* cam = engine::Camera::main()) return cam->transform()->forward();
  return std::nullopt;
}

void UIServices::ReloadLevel() {}
bool UIServices::InTargetArea() const { return false; }
