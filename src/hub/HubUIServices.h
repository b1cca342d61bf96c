/*
 * Declares the adapter through which code that knows only UIServices reaches the wallet, HUD,
 * camera and scene actions. Calls come in through the base class and land on one shared instance,
 * with the pure queries marked const. The camera queries that may have no answer return
 * std::optional, so a caller tests the result before using it. The state declared here is limited
 * to the added touch handlers and the hub they belong to.
 */
#pragma once
// The game's answers to what the lower floors ask of the hub and the HUD: the hub of the running
// scene answers, a scene without one (the loading scene) gets an empty wallet.
#include "core/Action.h"
#include "core/UIServices.h"
#include "engine/core/Object.h"

// Apart from Instance(), each public method overrides one in UIServices, so a changed signature
// has to change in the base as well or this class stops compiling.
class HubUIServices : public UIServices {
 public:
  // The one instance, set as the game's answers by the hub's component registration.
  static HubUIServices& Instance();

  bool HasHub() const override;
  int WorldID() const override;
  int GetCurResources(ResourcesType type) const override;
  bool UseResources(ResourcesType type, int count, const std::string& channel) override;
  bool AddResources(ResourcesType type, int count) override;
  bool UseDiamonds(int amount, const std::string& channel) override;
  bool AddMoney(int amount, const std::string& channel, bool canDouble) override;
  // The reward comes by const reference: code that runs it after PlayAd has returned needs its own
  // copy, since a temporary passed by the caller is gone by then.
  void PlayAd(const std::string& placement, const std::function<void()>& reward) override;
  void GetReward(ResourcesType type, int value, const std::string& channel, int rewardId) override;
  void MissionRewardUnlock(int missionId) override;
  // Returns no id, unlike AddTouchCallback, so the caller gets no handle for taking the handler
  // off again.
  void AddPerSecond(std::function<void()> handler, const engine::Object* owner) override;
  engine::GameObject* HudCanvas() const override;
  bool IsADSDouble() const override;
  void ShowVipHeadAni(const engine::Vector3& position, float number) override;
  void ShowX2Ani(const engine::Vector3& position) override;
  void ShowHudMoneyBurst() override;
  void ShowHudDiamondBurst() override;
  SceneCanvas* GetSceneCanvas() const override;
  // An empty optional is distinct from a zero vector; dereferencing it unchecked is undefined
  // behaviour.
  std::optional<engine::Vector3> CameraForward() const override;
  void ReloadLevel() override;
  bool InTargetArea() const override;
  float SumOfAllUnits() const override;
  // The two leading ints, amount and count, can be swapped without a compile error, so check their
  // order at each call.
  void FlyCoins(int amount, int count, const engine::Vector3& start, const std::string& type,
                const std::string& channel, bool canDouble) override;
  int VipMoneyMultiple() const override;
  void ShowMoneyText(const engine::Vector3& position, int amount) override;
  engine::Transform* HudRoot() const override;
  engine::Transform* HudCurrencyBar() const override;
  engine::GameObject* ShopWindow() const override;
  void RevealTutorialButtons() override;
  void ShowWorldTip() override;
  void SetSumOfAllUnits(float sum) override;
  void AllowEvaluate() override;
  void LockSceneTaps(bool lock) override;
  // The action is taken by value and is meant to run after this call returns, so anything it
  // captures by reference or raw pointer must still be alive then.
  void DelayAction(float seconds, std::function<void()> action) override;
  void SetCameraCanScale(bool can) override;
  void ReleaseCameraAfterLevelUp() override;
  void AllMapProgress(int world) override;
  void FlyStars(int index) override;
  void BuildingUpgradeUI(bool enable) override;
  bool IsADSReduceCosts() const override;
  bool IsVIPEndOfProcess() const override;
  int64_t PlayTimeCounter() const override;
  void SetCameraUnFollow() override;
  // Keep the returned id: RemoveTouchCallback takes nothing else to tell which handler to remove.
  uint64_t AddTouchCallback(std::function<void()> handler, const engine::Object* owner) override;
  void RemoveTouchCallback(uint64_t id) override;
  void ButtonPerform(engine::Transform* button, float scale) override;
  void WiggleIcon(engine::Transform* icon) override;
  void ShowFirstHandbookTip() override;
  void AtNextTouch(std::function<void()> action) override;
  void MoveCameraToVipCemetery(const engine::Vector3& plot) override;
  bool AddDiamonds(int amount, const std::string& channel) override;
  void OpenOfferPopup(engine::Transform* panel, engine::Button* takeButton, engine::Button* closeButton) override;
  void CloseOfferPopup(engine::Transform* panel) override;
  void SetServiceSpeed(float factor) override;
  void StaffHurried(bool hurried) override;
  int OneVisitorCharge(bool vip) const override;
  bool FocusCamera(const engine::Vector3& point, float size, float seconds) override;
  engine::Transform* SceneRegistry() const override;
  std::string ResourcesShowTips(ResourcesType type, int count, int style) const override;
  void TipsUnlockCrematoriumCamera() override;
  void EndTutorial() override;
  void CloseBuildCollider(int group) override;
  void ShowSceneProps() override;
  void MoveCameraToPoint(const engine::Vector3& point, float seconds, std::function<void()> arrived) override;
  void ShowLockTips() override;
  void SetCameraPosition(const engine::Vector3& point) override;
  // The float is a speed here but a duration in MoveCameraToPoint, and the compiler can't tell the
  // two apart.
  void MoveCameraBySpeed(const engine::Vector3& point, float speed) override;
  void NewbieGuideShowUI() override;
  void NewCustomerPerform() override;
  void NewCustomerClose() override;
  void UpgradeShowOrHideUI(bool enable) override;
  void LockScenePan(bool lock) override;
  bool ShowEvaluateIfAllowed() override;
  float VaultGratuity() const override;
  void AddClickEndNotBuilding(std::function<void()> action) override;
  // The answer has two parts: the bool, and the position written through the reference. Read the
  // position only after a true result.
  bool NextUpgradeTipPosition(int buildingId, int unitId, int dataId, engine::Vector3& position) const override;

  void StopCameraMove() override;
  void MoveCameraSize(float size, float seconds) override;
  void MoveCameraToTarget(const engine::Vector3& point, float speed) override;
  std::optional<engine::Vector3> CameraPosition() const override;
  bool IsCameraUnFollow() const override;
  void ClearCameraUnFollow() override;

  bool AddCoin(int count, const std::string& channel) override;
  void LoadScene(const std::string& sceneName) override;
  void UpgradeStar() override;
  void StarEffectTest() override;
  void ShowDailyLoginUI() override;
  void ShowOrHideHud(bool show) override;
  // The second argument is a dataId, whereas NextUpgradeTipPosition takes a unitId in that place
  // and the dataId third.
  bool UpgradeUnit(int buildingId, int dataId, int costStatus) override;
  void AppResetStart() override;
  int64_t DayPlayTime() const override;

 private:
  // The hub's touch callback is one function; the handlers added here hang on it together, so
  // each can be taken off again. A new hub starts with none.
  Action touchCallbacks_;
  // Identifies the hub that touchCallbacks_ was hung on, so that a change of hub can be noticed.
  // Typed as the base Object, it needs no hub class in this header.
  engine::Ref<engine::Object> touchHub_;
};
