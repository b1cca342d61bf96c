/*
 * Decides which UIServices object answers a caller and defines the fallback answers of the base
 * class. Two file-level pointers hold the installed object and the game's; Current reads them on
 * each call, so a reference kept from earlier does not follow a later Install or SetGame. Most
 * fallbacks do nothing or return a neutral value, but a few run their callback at once, so that a
 * sequence waiting on it still goes on. A subclass inherits these answers for whatever it does not
 * override.
 */
#include "core/UIServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {
// Neither pointer owns its object, and nothing here deletes one: whoever set it must replace or
// clear it before the object goes away.
UIServices* installed = nullptr;
UIServices* game = nullptr;
}  // namespace

UIServices& UIServices::Current() {
  // Built on the first call and kept until the program ends, so the returned reference is valid
  // even with nothing set. It has no state, so sharing it between callers does no harm.
  static UIServices empty;
  if (installed) return *installed;
  return game ? *game : empty;
}

// One slot, not a stack: a second Install replaces the first, and null then leads back to the
// game's object, not to the earlier one.
void UIServices::Install(UIServices* services) { installed = services; }
// Leaves the installed pointer alone, so an override stays in front even when the game registers
// after it.
void UIServices::SetGame(UIServices* services) { game = services; }

// The answers of an empty wallet: nothing to spend, nothing shown.
bool UIServices::HasHub() const { return false; }
int UIServices::WorldID() const { return 1; }
int UIServices::GetCurResources(ResourcesType) const { return 0; }
// Refuses even a cost of 0, so callers must not take a free purchase as certain to succeed.
bool UIServices::UseResources(ResourcesType, int, const std::string&) { return false; }
bool UIServices::AddResources(ResourcesType, int) { return false; }
bool UIServices::AddMoney(int, const std::string&, bool) { return false; }
bool UIServices::UseDiamonds(int, const std::string&) { return false; }
// The reward is dropped, not run: with no gate to grant it, nothing is given.
void UIServices::PlayAd(const std::string&, const std::function<void()>&) {}
void UIServices::AddPerSecond(std::function<void()>, const engine::Object*) {}
engine::GameObject* UIServices::HudCanvas() const { return nullptr; }
bool UIServices::IsADSDouble() const { return false; }
void UIServices::ShowVipHeadAni(const engine::Vector3&, float) {}
void UIServices::ShowX2Ani(const engine::Vector3&) {}
void UIServices::ShowHudMoneyBurst() {}
void UIServices::ShowHudDiamondBurst() {}
SceneCanvas* UIServices::GetSceneCanvas() const { return nullptr; }
// Empty rather than a zero vector, so a caller can tell a missing camera from a real direction.
std::optional<engine::Vector3> UIServices::CameraForward() const { return std::nullopt; }
void UIServices::ReloadLevel() {}
bool UIServices::InTargetArea() const { return false; }
float UIServices::SumOfAllUnits() const { return 0; }
void UIServices::FlyCoins(int, int, const engine::Vector3&, const std::string&, const std::string&, bool) {}
// The neutral factor: 50 times 1 stays 50, where 0 would wipe out the amount.
int UIServices::VipMoneyMultiple() const { return 1; }
void UIServices::ShowMoneyText(const engine::Vector3&, int) {}
engine::Transform* UIServices::HudRoot() const { return nullptr; }
engine::Transform* UIServices::HudCurrencyBar() const { return nullptr; }
engine::GameObject* UIServices::ShopWindow() const { return nullptr; }
void UIServices::RevealTutorialButtons() {}
void UIServices::ShowWorldTip() {}
void UIServices::SetSumOfAllUnits(float) {}
void UIServices::AllowEvaluate() {}
void UIServices::LockSceneTaps(bool) {}
// The action runs before this returns, so a caller must finish setting up whatever the action uses
// before the call. An empty function is skipped because calling it would throw.
void UIServices::DelayAction(float, std::function<void()> action) {
  if (action) action();
}
void UIServices::SetCameraCanScale(bool) {}
void UIServices::ReleaseCameraAfterLevelUp() {}
void UIServices::AllMapProgress(int) {}
void UIServices::FlyStars(int) {}
void UIServices::BuildingUpgradeUI(bool) {}
bool UIServices::IsADSReduceCosts() const { return false; }
// True means no visit is pending, so nothing that waits for one to end is held back.
bool UIServices::IsVIPEndOfProcess() const { return true; }
int64_t UIServices::PlayTimeCounter() const { return 0; }
void UIServices::GetReward(ResourcesType, int, const std::string&, int) {}
void UIServices::MissionRewardUnlock(int) {}
void UIServices::SetCameraUnFollow() {}
// The handler is dropped; the 0 can still be passed to RemoveTouchCallback, which ignores it here.
uint64_t UIServices::AddTouchCallback(std::function<void()>, const engine::Object*) { return 0; }
void UIServices::RemoveTouchCallback(uint64_t) {}
void UIServices::ButtonPerform(engine::Transform*, float) {}
void UIServices::WiggleIcon(engine::Transform*) {}
void UIServices::ShowFirstHandbookTip() {}
// Unlike DelayAction, the action is dropped: no touch will come to run it.
void UIServices::AtNextTouch(std::function<void()>) {}
void UIServices::MoveCameraToVipCemetery(const engine::Vector3&) {}

void UIServices::UpgradeShowOrHideUI(bool) {}
void UIServices::LockScenePan(bool) {}
bool UIServices::ShowEvaluateIfAllowed() { return false; }
float UIServices::VaultGratuity() const { return 0; }
void UIServices::AddClickEndNotBuilding(std::function<void()>) {}
// The position is left as the caller passed it, so it has meaning only after a true result.
bool UIServices::NextUpgradeTipPosition(int, int, int, engine::Vector3&) const { return false; }

void UIServices::StopCameraMove() {}
void UIServices::MoveCameraSize(float, float) {}
void UIServices::MoveCameraToTarget(const engine::Vector3&, float) {}
std::optional<engine::Vector3> UIServices::CameraPosition() const { return std::nullopt; }
// Stays true even after ClearCameraUnFollow, so a loop that follows until this is set ends at once
// instead of waiting on a camera that is not there.
bool UIServices::IsCameraUnFollow() const { return true; }
void UIServices::ClearCameraUnFollow() {}

// Without the HUD's animation the panel is simply switched on and the two buttons are left as they
// are. The Alive test comes first because the panel is dereferenced.
void UIServices::OpenOfferPopup(engine::Transform* panel, engine::Button*, engine::Button*) {
  if (engine::Alive(panel)) panel->gameObject()->SetActive(true);
}
void UIServices::CloseOfferPopup(engine::Transform* panel) {
  // Hidden, not destroyed, so the same panel can be opened again.
  if (engine::Alive(panel)) panel->gameObject()->SetActive(false);
}
void UIServices::SetServiceSpeed(float) {}
void UIServices::StaffHurried(bool) {}
int UIServices::OneVisitorCharge(bool) const { return 0; }
// Nothing moves, yet the answer is false: true would claim that the camera already stands at the
// point.
bool UIServices::FocusCamera(const engine::Vector3&, float, float) { return false; }
engine::Transform* UIServices::SceneRegistry() const { return nullptr; }
// A count of 250 gives "250"; type and style have no effect here.
std::string UIServices::ResourcesShowTips(ResourcesType, int count, int) const { return std::to_string(count); }
void UIServices::TipsUnlockCrematoriumCamera() {}
bool UIServices::AddDiamonds(int, const std::string&) { return false; }

void UIServices::EndTutorial() {}
void UIServices::CloseBuildCollider(int) {}
void UIServices::ShowSceneProps() {}
// The arrival is reported before this returns, with no time passing. Steps chained through the
// callback therefore run nested inside one another, in a single call of the first.
void UIServices::MoveCameraToPoint(const engine::Vector3&, float, std::function<void()> arrived) {
  if (arrived) arrived();
}
void UIServices::ShowLockTips() {}
void UIServices::SetCameraPosition(const engine::Vector3&) {}
void UIServices::MoveCameraBySpeed(const engine::Vector3&, float) {}
void UIServices::NewbieGuideShowUI() {}
void UIServices::NewCustomerPerform() {}
void UIServices::NewCustomerClose() {}
bool UIServices::AddCoin(int, const std::string&) { return false; }
void UIServices::LoadScene(const std::string&) {}
void UIServices::UpgradeStar() {}
void UIServices::StarEffectTest() {}
void UIServices::ShowDailyLoginUI() {}
void UIServices::ShowOrHideHud(bool) {}
bool UIServices::UpgradeUnit(int, int, int) { return false; }
void UIServices::AppResetStart() {}
int64_t UIServices::DayPlayTime() const { return 0; }
