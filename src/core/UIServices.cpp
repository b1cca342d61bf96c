#include "core/UIServices.h"

#include "hub/App.h"
#include "hub/CameraManager.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "offers/AdsCtrl.h"
#include "ui/PlayUI.h"
// Every interface and effect component the UI prefabs name. This file is linked wherever the
// interface is used, so including them here keeps their names known to scene data in every
// program (UIComponents::Register names them explicitly as well).
#include "core/AnimationEventSetting.h"
#include "facilities/arrivals/EffectEvent.h"
#include "core/EffectManager.h"
#include "core/ParticleTemplate.h"
#include "core/RewindParticlesSystem.h"
#include "core/Trail_offset.h"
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
UIServices* installed = nullptr;
}  // namespace


UIServices& UIServices::Current() {
  static UIServices game;
  return installed ? *installed : game;
}

void UIServices::Install(UIServices* services) { installed = services; }

namespace {
GameManager* Hub() { return GameManager::Existing(); }
}  // namespace

bool UIServices::HasHub() const { return Hub() != nullptr; }

int UIServices::WorldID() const {
  GameManager* hub = Hub();
  return hub ? hub->WorldID() : 1;
}

int UIServices::GetCurResources(ResourcesType type) const {
  GameManager* hub = Hub();
  return hub ? hub->GetCurResources(type) : 0;
}

bool UIServices::UseResources(ResourcesType type, int count, const std::string& channel) {
  GameManager* hub = Hub();
  return hub && hub->UseResources(type, count, channel);
}

bool UIServices::AddResources(ResourcesType type, int count) {
  GameManager* hub = Hub();
  return hub && hub->AddResources(type, count);
}

bool UIServices::UseDiamonds(int amount, const std::string& channel) {
  GameManager* hub = Hub();
  return hub && hub->UseDiamonds(amount, channel);
}

void UIServices::PlayAd(const std::string& placement, const std::function<void()>& reward) {
  if (GameManager* hub = Hub()) hub->PlayAd(placement, reward);
}

void UIServices::AddPerSecond(std::function<void()> handler, const engine::Object* owner) {
  GameManager::perSecondUpdataAction.Add(std::move(handler), owner);
}

engine::GameObject* UIServices::HudCanvas() const {
  GameManager* hub = Hub();
  PlayUI* hud = hub ? hub->playUI.get() : nullptr;
  engine::Transform* parent = hud ? hud->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

bool UIServices::IsADSDouble() const {
  GameManager* hub = Hub();
  PlayUI* hud = hub ? hub->playUI.get() : nullptr;
  AdsCtrl* offers = hud ? hud->adsCtrl.get() : nullptr;
  return offers && offers->IsADSDouble;
}

void UIServices::ShowVipHeadAni(const engine::Vector3& position, float number) {
  GameManager* hub = Hub();
  if (PlayUI* hud = hub ? hub->playUI.get() : nullptr) hud->ShowVipHeadAni(position, number);
}

void UIServices::ShowX2Ani(const engine::Vector3& position) {
  GameManager* hub = Hub();
  if (PlayUI* hud = hub ? hub->playUI.get() : nullptr) hud->ShowX2Ani(position);
}

// The HUD's bursts arrive with the layout widgets' effects; until then nothing shows.
void UIServices::ShowHudMoneyBurst() {}
void UIServices::ShowHudDiamondBurst() {}

SceneCanvas* UIServices::GetSceneCanvas() const {
  if (!GameSceneManager::InstanceNull())
    if (SceneCanvas* canvas = GameSceneManager::Instance()->sceneCanvas.get()) return canvas;
  return engine::GameObject::FindObjectOfType<SceneCanvas>();
}

std::optional<engine::Vector3> UIServices::CameraForward() const {
  GameManager* hub = Hub();
  CameraManager* rig = hub ? hub->cameraManager.get() : nullptr;
  if (engine::Camera* cam = rig ? rig->camera.get() : nullptr) return cam->transform()->forward();
  if (engine::Camera* cam = engine::Camera::main()) return cam->transform()->forward();
  return std::nullopt;
}

void UIServices::ReloadLevel() {
  if (GameManager* hub = Hub()) hub->ReloadLevel();
}

bool UIServices::InTargetArea() const { return App::IsInitialized() && App::Instance()->InTargetArea; }
