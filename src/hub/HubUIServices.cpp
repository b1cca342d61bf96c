/*
 * Answers the requests of UI and facility code by passing them on to the hub, the HUD, the camera
 * rig, the offers and the app. Those objects are looked up again at each call, so a request
 * reaches the scene that is running now. When one is missing, a command is usually dropped and a
 * query gives a neutral value; a few methods search the scene, use the base class or run the
 * caller's callback at once instead. The state kept between calls is the list of touch callbacks
 * and the hub it is hooked to.
 */
#include "hub/HubUIServices.h"

#include <any>

#include "hub/App.h"
#include "hub/CameraManager.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "config/G.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "offers/AdsCtrl.h"
#include "hud/PlayUI.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/Cremation.h"
#include "facilities/final_rest/WhiteCar.h"
#include "offers/ShopPanel.h"
#include "ui/SceneCanvas.h"
#include "ui/UIEffect.h"
#include "upgrades/LockUI.h"
#include "upgrades/BuildingBase.h"
#include "upgrades/CostStatus.h"
#include "upgrades/UpgradeCtrl.h"

// Built at the first call and alive until the program ends, so it outlasts every hub. The touch
// forwarder relies on this when it calls Instance() instead of holding a pointer.
HubUIServices& HubUIServices::Instance() {
  static HubUIServices services;
  return services;
}

namespace {
// The four helpers below form a chain: hub, then HUD, then offers, with the rig hanging directly
// from the hub. Each can answer null, so every result is tested before use.
GameManager* Hub() { return GameManager::Existing(); }
PlayUI* Hud() {
  GameManager* hub = Hub();
  return hub ? hub->playUI.get() : nullptr;
}
AdsCtrl* Offers() {
  PlayUI* hud = Hud();
  return hud ? hud->adsCtrl.get() : nullptr;
}
CameraManager* Rig() {
  GameManager* hub = Hub();
  return hub ? hub->cameraManager.get() : nullptr;
}
}  // namespace

bool HubUIServices::HasHub() const { return Hub() != nullptr; }

int HubUIServices::WorldID() const {
  GameManager* hub = Hub();
  // World 1 matches the default of the hub's own field.
  return hub ? hub->WorldID() : 1;
}

int HubUIServices::GetCurResources(ResourcesType type) const {
  GameManager* hub = Hub();
  return hub ? hub->GetCurResources(type) : 0;
}

// False means either that there is no hub or that the hub refused; the caller cannot tell the two
// apart.
bool HubUIServices::UseResources(ResourcesType type, int count, const std::string& channel) {
  GameManager* hub = Hub();
  return hub && hub->UseResources(type, count, channel);
}

bool HubUIServices::AddResources(ResourcesType type, int count) {
  GameManager* hub = Hub();
  return hub && hub->AddResources(type, count);
}

bool HubUIServices::AddMoney(int amount, const std::string& channel, bool canDouble) {
  GameManager* hub = Hub();
  return hub && hub->AddMoney(amount, channel, canDouble);
}

bool HubUIServices::UseDiamonds(int amount, const std::string& channel) {
  GameManager* hub = Hub();
  return hub && hub->UseDiamonds(amount, channel);
}

// The id is wrapped as an int, so whoever unpacks it must any_cast to exactly int; another integer
// type would not match.
void HubUIServices::GetReward(ResourcesType type, int value, const std::string& channel, int rewardId) {
  if (GameManager* hub = Hub()) hub->GetReward(type, value, channel, std::any(rewardId));
}

void HubUIServices::MissionRewardUnlock(int missionId) {
  if (GameManager* hub = Hub())
    if (PlayUI* hud = hub->playUI.get()) hud->MissionCompletUpdataUI(missionId);
}

// Without a hub the reward callback is not run, unlike the action of DelayAction.
void HubUIServices::PlayAd(const std::string& placement, const std::function<void()>& reward) {
  if (GameManager* hub = Hub()) hub->PlayAd(placement, reward);
}

// The clock is static, so a handler can be added with no hub present. A new hub empties it when
// created, though, so a handler added before that moment is lost and must be added again.
void HubUIServices::AddPerSecond(std::function<void()> handler, const engine::Object* owner) {
  GameManager::perSecondUpdataAction.Add(std::move(handler), owner);
}

// The canvas is taken to be the direct parent of the HUD; a HUD without a parent gives null.
engine::GameObject* HubUIServices::HudCanvas() const {
  GameManager* hub = Hub();
  PlayUI* hud = hub ? hub->playUI.get() : nullptr;
  engine::Transform* parent = hud ? hud->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

bool HubUIServices::IsADSDouble() const {
  AdsCtrl* offers = Offers();
  return offers && offers->IsADSDouble;
}

void HubUIServices::ShowVipHeadAni(const engine::Vector3& position, float number) {
  GameManager* hub = Hub();
  if (PlayUI* hud = hub ? hub->playUI.get() : nullptr) hud->ShowVipHeadAni(position, number);
}

void HubUIServices::ShowX2Ani(const engine::Vector3& position) {
  GameManager* hub = Hub();
  if (PlayUI* hud = hub ? hub->playUI.get() : nullptr) hud->ShowX2Ani(position);
}

// The registry's reference comes first; the search through the scene serves only when the registry
// or its reference is missing.
SceneCanvas* HubUIServices::GetSceneCanvas() const {
  if (!GameSceneManager::InstanceNull())
    if (SceneCanvas* canvas = GameSceneManager::Instance()->sceneCanvas.get()) return canvas;
  return engine::GameObject::FindObjectOfType<SceneCanvas>();
}

// The rig's camera is preferred to the engine's main camera. An empty result means that neither
// exists, so callers must test it.
std::optional<engine::Vector3> HubUIServices::CameraForward() const {
  GameManager* hub = Hub();
  CameraManager* rig = hub ? hub->cameraManager.get() : nullptr;
  if (engine::Camera* cam = rig ? rig->camera.get() : nullptr) return cam->transform()->forward();
  if (engine::Camera* cam = engine::Camera::main()) return cam->transform()->forward();
  return std::nullopt;
}

void HubUIServices::ReloadLevel() {
  if (GameManager* hub = Hub()) hub->ReloadLevel();
}

bool HubUIServices::InTargetArea() const { return App::IsInitialized() && App::Instance()->InTargetArea; }

float HubUIServices::SumOfAllUnits() const {
  GameManager* hub = Hub();
  return hub ? hub->SumOfAllUnits : 0.0f;
}

void HubUIServices::FlyCoins(int amount, int count, const engine::Vector3& start, const std::string& type,
                             const std::string& channel, bool canDouble) {
  if (GameManager* hub = Hub()) hub->FlyCoins(amount, count, start, type, channel, canDouble);
}

// Before the tables are loaded the factor is 1, which leaves an amount unchanged.
int HubUIServices::VipMoneyMultiple() const { return G::dc.gd ? G::dc.gd->GetMultipleVIPPmoney() : 1; }

void HubUIServices::ShowMoneyText(const engine::Vector3& position, int amount) {
  if (SceneCanvas* canvas = GetSceneCanvas()) canvas->ShowMoneyText(position, amount);
}

// Falls back to a search of the scene, so the HUD is found even while the hub is missing or does
// not refer to it.
engine::Transform* HubUIServices::HudRoot() const {
  GameManager* hub = Hub();
  if (PlayUI* hud = hub ? hub->playUI.get() : nullptr) return hud->transform();
  PlayUI* hud = engine::GameObject::FindObjectOfType<PlayUI>();
  return hud ? hud->transform() : nullptr;
}

void HubUIServices::RevealTutorialButtons() {
  PlayUI* hud = nullptr;
  if (GameManager* hub = Hub()) hud = hub->playUI.get();
  if (!hud) hud = engine::GameObject::FindObjectOfType<PlayUI>();
  if (!hud) return;
  for (engine::GameObject* go : {hud->settingButton.get(), hud->mapButton.get(), hud->starProgressButton.get()})
    PlayUI::Activate(go, true);
  // The shop button is shown through its parent, so whatever else hangs in that group appears with
  // it.
  if (engine::Button* shop = hud->diamondShopBtn.get())
    if (engine::Transform* group = shop->transform()->parent()) group->gameObject()->SetActive(true);
}

void HubUIServices::ShowWorldTip() {
  if (PlayUI* hud = Hud()) hud->WorldTipShow();
}

void HubUIServices::SetSumOfAllUnits(float sum) {
  if (GameManager* hub = Hub()) hub->SetSumOfAllUnits(sum);
}

void HubUIServices::AllowEvaluate() {
  if (GameManager* hub = Hub()) hub->canShowEvaluate = true;
}

// A plain flag, not a count: after two locks a single unlock opens the taps again. The same flag
// holds back MoveCameraToVipCemetery, and EndTutorial clears it.
void HubUIServices::LockSceneTaps(bool lock) {
  if (GameManager* hub = Hub()) hub->m_bIsLockMouse = lock;
}

// Without a hub there is nothing to time the delay, so the action runs at once, before this call
// returns. Callers must be ready for both cases.
void HubUIServices::DelayAction(float seconds, std::function<void()> action) {
  if (GameManager* hub = Hub())
    hub->DelayAction(seconds, std::move(action));
  else if (action)
    action();
}

void HubUIServices::SetCameraCanScale(bool can) {
  if (CameraManager* rig = Rig()) rig->m_bIsCanScale = can;
}

void HubUIServices::ReleaseCameraAfterLevelUp() {
  if (CameraManager* rig = Rig()) {
    rig->IsRecordCamera = false;
    rig->IsUpdateCamera = true;
  }
}

void HubUIServices::AllMapProgress(int world) {
  if (PlayUI* hud = Hud()) hud->AllMapProgress(world);
}

void HubUIServices::FlyStars(int index) {
  if (PlayUI* hud = Hud()) hud->TestFlyStar(index);
}

void HubUIServices::BuildingUpgradeUI(bool enable) {
  if (PlayUI* hud = Hud()) hud->BuildingUpgradeUI(enable);
}

bool HubUIServices::IsADSReduceCosts() const {
  AdsCtrl* offers = Offers();
  return offers && offers->IsADSReduceCosts;
}

// The default is the reverse of the other offer queries: without offers the process counts as
// ended, so nobody waits for it.
bool HubUIServices::IsVIPEndOfProcess() const {
  AdsCtrl* offers = Offers();
  return !offers || offers->IsVIPEndOfProcess;
}

int64_t HubUIServices::PlayTimeCounter() const { return App::IsInitialized() ? App::Instance()->sumAllTimeMS : 0; }

void HubUIServices::ShowHudMoneyBurst() { UIEffect::Instance()->ShowMoney(); }

void HubUIServices::ShowHudDiamondBurst() { UIEffect::Instance()->ShowDiamond(); }

// Climbs two levels from the money text, first to its group and then to the bar holding the
// groups. A change to that nesting in the HUD changes what this returns.
engine::Transform* HubUIServices::HudCurrencyBar() const {
  PlayUI* hud = Hud();
  engine::GameObject* money = hud ? hud->moneyText.get() : nullptr;
  engine::Transform* group = money ? money->transform()->parent() : nullptr;
  return group ? group->parent() : nullptr;
}

engine::GameObject* HubUIServices::ShopWindow() const {
  // Tested first so that Instance() is asked only when a shop panel exists.
  if (SingleInstance<ShopPanel>::InstanceNull()) return nullptr;
  return ShopPanel::Instance()->panel.get();
}

void HubUIServices::SetCameraUnFollow() {
  if (GameManager* hub = Hub()) hub->m_bIsUnFollow = true;
}

// Adds a handler to the shared touch list and returns the id that RemoveTouchCallback takes. An
// empty handler or a missing hub gives 0 and adds nothing.
uint64_t HubUIServices::AddTouchCallback(std::function<void()> handler, const engine::Object* owner) {
  GameManager* hub = Hub();
  if (!hub || !handler) return 0;
  // True for the first handler under a hub. The handlers of the former hub are dropped and one
  // forwarder is put on the new hub's ClickCallBack; later handlers only join the list. Hooking at
  // every call would run the whole list once per handler, so three handlers would each fire three
  // times a touch. Code that replaces ClickCallBack outright cuts the forwarder off, and it is not
  // hooked again for the same hub.
  if (touchHub_.get() != hub) {
    touchCallbacks_.Clear();
    touchHub_ = engine::Ref<engine::Object>(hub);
    hub->ClickCallBack = Combine(std::move(hub->ClickCallBack), [] { Instance().touchCallbacks_.Invoke(); });
  }
  return touchCallbacks_.Add(std::move(handler), owner);
}

void HubUIServices::RemoveTouchCallback(uint64_t id) { touchCallbacks_.Remove(id); }

void HubUIServices::ButtonPerform(engine::Transform* button, float scale) {
  if (PlayUI* hud = Hud()) hud->BTNPerform(button, scale);
}

void HubUIServices::WiggleIcon(engine::Transform* icon) {
  if (PlayUI* hud = Hud()) hud->NewSPerform(icon);
}

void HubUIServices::ShowFirstHandbookTip() {
  if (PlayUI* hud = Hud())
    if (HandBookCtrl* book = hud->handBookCtrl.get()) book->showfirsttip();
}

// Runs the action at one touch only, by having its handler remove itself. Without a hub the action
// is dropped.
void HubUIServices::AtNextTouch(std::function<void()> action) {
  if (!action) return;
  // The handler needs its own id, which is known only after AddTouchCallback returns. The shared
  // box is captured while it holds 0 and filled afterwards, so the handler reads the real id when
  // the touch comes.
  auto id = std::make_shared<uint64_t>(0);
  *id = AddTouchCallback([this, id, action = std::move(action)] {
    RemoveTouchCallback(*id);
    action();
  }, nullptr);
}

// Does nothing while scene taps are locked. For a plot at (10, 0, 5) the rig is sent to (-5.6, 20,
// 20.22).
void HubUIServices::MoveCameraToVipCemetery(const engine::Vector3& plot) {
  GameManager* hub = Hub();
  if (!hub || hub->m_bIsLockMouse) return;
  // The rig stands at the framing offset from the point it looks at.
  if (CameraManager* camera = hub->cameraManager.get()) camera->MoveToVipCemetery(plot + engine::Vector3(-15.6f, 20, 15.22f));
}

void HubUIServices::UpgradeShowOrHideUI(bool enable) {
  if (PlayUI* hud = Hud()) hud->UpgradeShowOrHideUI(enable);
}

// Separate from the tap lock: this flag and m_bIsLockMouse are set independently of each other.
void HubUIServices::LockScenePan(bool lock) {
  if (GameManager* hub = Hub()) hub->m_BGLockMouseMove = lock;
}

// True tells the caller that the request reached the hub. The flag is not cleared here.
bool HubUIServices::ShowEvaluateIfAllowed() {
  GameManager* hub = Hub();
  if (!hub || !hub->canShowEvaluate) return false;
  hub->ShowEvaluate();
  return true;
}

float HubUIServices::VaultGratuity() const {
  GameManager* hub = Hub();
  GameSceneManager* scene = hub ? hub->gameSceneManager.get() : nullptr;
  Vault* vault = scene ? scene->vault.get() : nullptr;
  return vault ? vault->gratuitySum : 0;
}

// Finds the facility by building id and lets it fill in the position. Ids 12, 14 and 15 ignore
// unitId and dataId, while the others need both to pick the spot. False covers an unknown id, a
// missing facility and a facility with no spot to give, so read the position only after true.
bool HubUIServices::NextUpgradeTipPosition(int buildingId, int unitId, int dataId, engine::Vector3& position) const {
  GameManager* hub = Hub();
  const GameSceneManager* scene = hub ? hub->gameSceneManager.get() : nullptr;
  if (!scene) return false;
  switch (buildingId) {
    case 11: {
      const Reception* hall = scene->reception.get();
      return hall && hall->TryGetTipPosition(unitId, dataId, position);
    }
    case 12: {
      const Church* church = scene->church.get();
      return church && church->GetNextUpgradeTipPostion(position);
    }
    case 13: {
      const Morgue* morgue = scene->morgue.get();
      return morgue && morgue->TryGetTipPosition(unitId, dataId, position);
    }
    case 15: {
      const StaffLounge* lounge = scene->staffLounge.get();
      return lounge && lounge->GetNextUpgradeTipPostion(position);
    }
    case 14: {
      const Cemetery* cemetery = scene->cemetery.get();
      return cemetery && cemetery->GetNextUpgradeTipPostion(position);
    }
    case 18: {
      const Cremation* furnaces = scene->cremation.get();
      return furnaces && furnaces->TryGetTipPosition(unitId, dataId, position);
    }
    case 21: {
      const WhiteCar* buggies = scene->whiteCar.get();
      return buggies && buggies->TryGetTipPosition(unitId, dataId, position);
    }
    default: return false;
  }
}

// Joins the action to those already waiting instead of replacing them, so repeated calls add up.
void HubUIServices::AddClickEndNotBuilding(std::function<void()> action) {
  if (GameManager* hub = Hub()) hub->ClickEndNotBuildingCallback = Combine(hub->ClickEndNotBuildingCallback, std::move(action));
}

void HubUIServices::StopCameraMove() {
  if (CameraManager* rig = Rig()) rig->StopCamraMove();
}

void HubUIServices::MoveCameraSize(float size, float seconds) {
  if (CameraManager* rig = Rig()) rig->MoveSizeByTime(size, seconds, nullptr, false);
}

void HubUIServices::MoveCameraToTarget(const engine::Vector3& point, float speed) {
  if (CameraManager* rig = Rig()) rig->MoveToTarget(point, speed);
}

// The empty result lets a caller tell a missing rig from a camera standing at the origin.
std::optional<engine::Vector3> HubUIServices::CameraPosition() const {
  if (CameraManager* rig = Rig()) return rig->GetPosition();
  return std::nullopt;
}

// A missing hub counts as not following, so callers do not try to steer a camera that is not
// there.
bool HubUIServices::IsCameraUnFollow() const {
  GameManager* hub = Hub();
  return !hub || hub->m_bIsUnFollow;
}

void HubUIServices::ClearCameraUnFollow() {
  if (GameManager* hub = Hub()) hub->m_bIsUnFollow = false;
}

// Without a HUD the base class handles the pop-up; CloseOfferPopup follows the same rule, so
// opening and closing match as long as the HUD stays the same.
void HubUIServices::OpenOfferPopup(engine::Transform* panel, engine::Button* takeButton, engine::Button* closeButton) {
  if (PlayUI* hud = Hud()) hud->ADSUIaniTrue(panel, takeButton, closeButton);
  else UIServices::OpenOfferPopup(panel, takeButton, closeButton);
}

void HubUIServices::CloseOfferPopup(engine::Transform* panel) {
  if (PlayUI* hud = Hud()) hud->ADSUIaniFalse(panel);
  else UIServices::CloseOfferPopup(panel);
}

// The factor is absolute, not multiplied onto the last one: 2 and then 1.5 leaves 1.5, and 1
// restores the normal pace.
void HubUIServices::SetServiceSpeed(float factor) {
  GameManager* hub = Hub();
  if (GameSceneManager* registry = hub ? hub->gameSceneManager.get() : nullptr) registry->SetServiceSpeed(factor);
}

void HubUIServices::StaffHurried(bool hurried) {
  GameManager* hub = Hub();
  if (!hub) return;
  if (hurried) hub->NpcWorkHard();
  else hub->NpcWorkNormal();
}

int HubUIServices::OneVisitorCharge(bool vip) const {
  GameManager* hub = Hub();
  return hub ? hub->GetOneVisitorCharge(vip) : 0;
}

// Answers whether the camera is already at the point, not whether a move has begun. With the root
// at the origin, a point 0.6 away is snapped to and gives true, with the size left alone; a point
// 3 away starts both the move and the zoom and gives false. A missing rig gives false as well.
bool HubUIServices::FocusCamera(const engine::Vector3& point, float size, float seconds) {
  CameraManager* rig = Rig();
  if (!rig) return false;
  if (engine::Transform* root = rig->cameraRoot.get(); root && glm::length(root->position() - point) <= 1.0f) {
    root->SetPosition(point);
    return true;
  }
  rig->ADS_MoveToLookatPointByTime(point, seconds, {});
  rig->MoveSizeByTime(size, seconds, {}, false);
  return false;
}

std::string HubUIServices::ResourcesShowTips(ResourcesType type, int count, int style) const {
  GameManager* hub = Hub();
  return hub ? hub->GetResourcesShowTips(type, count, style) : UIServices::ResourcesShowTips(type, count, style);
}

void HubUIServices::TipsUnlockCrematoriumCamera() {
  if (CameraManager* rig = Rig()) rig->TipsUnlockCrematoriumCamera();
}

engine::Transform* HubUIServices::SceneRegistry() const {
  GameManager* hub = Hub();
  GameSceneManager* registry = hub ? hub->gameSceneManager.get() : nullptr;
  return registry ? registry->transform() : nullptr;
}

bool HubUIServices::AddDiamonds(int amount, const std::string& channel) {
  GameManager* hub = Hub();
  return hub && hub->AddDiamonds(amount, channel);
}

// Releases the tap lock along with the tutorial flag. The collider layers are not touched, so
// buildings closed during the tutorial stay out of reach until CloseBuildCollider is called again.
void HubUIServices::EndTutorial() {
  if (GameManager* hub = Hub()) {
    hub->m_bIsNewbieGuide = false;
    hub->m_bIsLockMouse = false;
  }
}

void HubUIServices::CloseBuildCollider(int group) {
  if (GameManager* hub = Hub()) hub->CloseBuildCollider(group);
}

// Goes straight to the registry, so it works without a hub.
void HubUIServices::ShowSceneProps() {
  if (!GameSceneManager::InstanceNull()) GameSceneManager::Instance()->ShowProp();
}

// With no rig the arrival callback runs at once, so a sequence waiting for the camera goes on
// instead of stalling.
void HubUIServices::MoveCameraToPoint(const engine::Vector3& point, float seconds, std::function<void()> arrived) {
  CameraManager* rig = Rig();
  if (!rig) {
    if (arrived) arrived();
    return;
  }
  rig->MoveToLookatPointByTime(point, seconds, std::move(arrived));
}

void HubUIServices::ShowLockTips() { LockUI::NewbieGuideAfter(); }

void HubUIServices::SetCameraPosition(const engine::Vector3& point) {
  if (CameraManager* rig = Rig()) rig->SetCameraPos(point);
}

void HubUIServices::MoveCameraBySpeed(const engine::Vector3& point, float speed) {
  if (CameraManager* rig = Rig()) rig->MoveToLookatPointBySpeed(point, speed, nullptr);
}

void HubUIServices::NewbieGuideShowUI() {
  if (PlayUI* hud = Hud()) hud->NewbieGuideShowUI();
}
void HubUIServices::NewCustomerPerform() {
  if (PlayUI* hud = Hud()) hud->NewCustomerPerform();
}
void HubUIServices::NewCustomerClose() {
  if (PlayUI* hud = Hud()) hud->NewCustomerClose();
}
bool HubUIServices::AddCoin(int count, const std::string& channel) {
  GameManager* hub = Hub();
  return hub && hub->AddCoin(count, channel);
}

// Needs a running hub; without one the request is dropped and the current scene stays.
void HubUIServices::LoadScene(const std::string& sceneName) {
  if (GameManager* hub = Hub()) hub->LoadScene(sceneName);
}

void HubUIServices::UpgradeStar() {
  if (PlayUI* hud = Hud()) hud->UpgradeStar();
}

void HubUIServices::StarEffectTest() {
  if (PlayUI* hud = Hud()) hud->StarEffectTest();
}

void HubUIServices::ShowDailyLoginUI() {
  if (PlayUI* hud = Hud()) hud->ShowDailyLoginUI();
}

void HubUIServices::ShowOrHideHud(bool show) {
  if (PlayUI* hud = Hud()) hud->ShowOrHideUI(show);
}

// The controller is tested apart from the hub, since a hub can exist before its controller is
// made. The cost status arrives as a plain int and is cast without a check, so it must be a valid
// CostStatus value. A building without a model gives false.
bool HubUIServices::UpgradeUnit(int buildingId, int dataId, int costStatus) {
  GameManager* hub = Hub();
  BuildingBase* model = hub && hub->m_upgradeCtrl ? hub->m_upgradeCtrl->ModelOf(buildingId) : nullptr;
  return model && model->UpgardeUnit(dataId, static_cast<CostStatus>(costStatus));
}

void HubUIServices::AppResetStart() {
  if (App::IsInitialized()) App::Instance()->AppResetStart();
}

// Zero until the app object is initialised, as with PlayTimeCounter, so a zero does not prove that
// no time was played.
int64_t HubUIServices::DayPlayTime() const { return App::IsInitialized() ? App::Instance()->sumDayTimeMS : 0; }
