#pragma once
// What the interface, the HUD, the effects and the offer controller ask of the floors above
// them: the balances and the reward gate of the game hub, the once-a-second clock, the HUD's
// canvas, badges and buttons, the overlay of the scene and the application's flags. The hub
// floor installs the game's answers at start; without them (a test of one floor) every question
// gets the answer of an empty wallet. Tests put their own in place.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Button;
class GameObject;
class Object;
class Transform;
}  // namespace engine

class SceneCanvas;
enum class ResourcesType;

class UIServices {
 public:
  virtual ~UIServices() = default;

  // The installed services, else the game's own, else the empty answers.
  static UIServices& Current();
  // Null puts the game's own back. The caller keeps `services` alive while installed.
  static void Install(UIServices* services);
  // The hub floor's answers, set once at start. The caller keeps `services` alive.
  static void SetGame(UIServices* services);

  // False in the loading scene.
  virtual bool HasHub() const;
  virtual int WorldID() const;
  virtual int GetCurResources(ResourcesType type) const;
  virtual bool UseResources(ResourcesType type, int count, const std::string& channel);
  virtual bool AddResources(ResourcesType type, int count);
  virtual bool UseDiamonds(int amount, const std::string& channel);
  // Diamonds granted on `channel`; false when the hub refuses them (none, or above its limit).
  virtual bool AddDiamonds(int amount, const std::string& channel);
  // A fee earned on `channel`; doubled while the income boost runs when canDouble. No hub: refused.
  virtual bool AddMoney(int amount, const std::string& channel, bool canDouble);
  // The reward gate of a placement; runs `reward` when granted.
  virtual void PlayAd(const std::string& placement, const std::function<void()>& reward);
  // Adds a handler to the once-a-second clock; it goes when `owner` is destroyed.
  virtual void AddPerSecond(std::function<void()> handler, const engine::Object* owner);
  // The canvas that holds the HUD (the toast lives there).
  virtual engine::GameObject* HudCanvas() const;
  virtual bool IsADSDouble() const;
  virtual void ShowVipHeadAni(const engine::Vector3& position, float number);
  virtual void ShowX2Ani(const engine::Vector3& position);
  // The HUD's money and diamond bursts.
  virtual void ShowHudMoneyBurst();
  virtual void ShowHudDiamondBurst();
  virtual SceneCanvas* GetSceneCanvas() const;
  // The direction the scene camera looks, when there is one.
  virtual std::optional<engine::Vector3> CameraForward() const;
  virtual void ReloadLevel();
  // The sum of every unit level bought in this world (the star bar's measure).
  virtual float SumOfAllUnits() const;
  // Icons fly from `start` to the HUD counter of `type`; `amount` is credited when they land.
  virtual void FlyCoins(int amount, int count, const engine::Vector3& start, const std::string& type,
                        const std::string& channel, bool canDouble);
  // The VIP money factor of the cemetery's used VIP graves (1 without tables).
  virtual int VipMoneyMultiple() const;
  // A money number rising from `position` on the scene's overlay.
  virtual void ShowMoneyText(const engine::Vector3& position, int amount);
  // The HUD's root, where the offer controller hangs its panels.
  virtual engine::Transform* HudRoot() const;
  // The HUD's currency bar (the counter group holding the money label), when there is a HUD.
  virtual engine::Transform* HudCurrencyBar() const;
  // The shop window's content once the shop has been reached; null before.
  virtual engine::GameObject* ShopWindow() const;
  // Shows the HUD buttons that wait for the tutorial's end: settings, map, star bar, shop.
  virtual void RevealTutorialButtons();
  // The HUD's hint that another world can be visited shows.
  virtual void ShowWorldTip();
  // The application's flag that keeps the privacy page shut.
  virtual bool InTargetArea() const;

  // ---- what the upgrade models ask of the hub, the HUD and the camera ----
  // Replaces the world's star sum and stores it.
  virtual void SetSumOfAllUnits(float sum);
  // The rating prompt may show after the upgrade panel's next real close.
  virtual void AllowEvaluate();
  // While locked, scene taps and panning are ignored.
  virtual void LockSceneTaps(bool lock);
  // Runs `action` once after `seconds` of game time; without a hub, at once.
  virtual void DelayAction(float seconds, std::function<void()> action);
  virtual void SetCameraCanScale(bool can);
  // After a building level-up's framing: the camera follows its targets again.
  virtual void ReleaseCameraAfterLevelUp();
  // The star bar recounts from the star sum and awards the next star when it is full.
  virtual void AllMapProgress(int world);
  // Star icons fly into the star bar from the star slot `index`.
  virtual void FlyStars(int index);
  // Fades the HUD's currency groups and shop buttons in or out around a level-up.
  virtual void BuildingUpgradeUI(bool enable);
  virtual bool IsADSReduceCosts() const;
  // False while an accepted VIP visit is still being served (no star flights then).
  virtual bool IsVIPEndOfProcess() const;
  // The application's total play-time counter.
  virtual int64_t PlayTimeCounter() const;

  // ---- what the missions ask of the hub and the HUD ----
  // Pays a reward of `type` (chests open, cards go to the manager `rewardId`).
  virtual void GetReward(ResourcesType type, int value, const std::string& channel, int rewardId);
  // The HUD switches on the feature tied to this rewarded mission.
  virtual void MissionRewardUnlock(int missionId);

  // ---- what the task panel asks of the hub and the HUD ----
  // The camera stops following a visitor.
  virtual void SetCameraUnFollow();
  // `handler` runs at the start of every scene touch until removed or its owner is destroyed;
  // the id removes it (0: nothing was added).
  virtual uint64_t AddTouchCallback(std::function<void()> handler, const engine::Object* owner);
  virtual void RemoveTouchCallback(uint64_t id);
  // The HUD's press feel on a button, and its wiggle of an icon.
  virtual void ButtonPerform(engine::Transform* button, float scale);
  virtual void WiggleIcon(engine::Transform* icon);
  // The handbook shows the first of its queued new-entry tips.
  virtual void ShowFirstHandbookTip();
  // ---- what the upgrade panel asks of the hub, the HUD and the vault ----
  // The HUD steps back (false) while the panel is open and comes back (true) after.
  virtual void UpgradeShowOrHideUI(bool enable);
  // While locked, dragging does not pan the scene.
  virtual void LockScenePan(bool lock);
  // Opens the rating prompt when a level-up allowed it; true when it opened.
  virtual bool ShowEvaluateIfAllowed();
  // The tips waiting in the vault (0 without one).
  virtual float VaultGratuity() const;
  // `action` runs whenever a tap ends on no building.
  virtual void AddClickEndNotBuilding(std::function<void()> action);
  // Where the next purchase of a unit (data id) of the building adds something, as its facility
  // says; false when the facility has no such spot or is missing.
  virtual bool NextUpgradeTipPosition(int buildingId, int unitId, int dataId, engine::Vector3& position) const;
  // ---- what the handbook asks of the camera ----
  // Stops the camera's running moves and zooms.
  virtual void StopCameraMove();
  // Zooms to orthographic `size` over `seconds`.
  virtual void MoveCameraSize(float size, float seconds);
  // One step of the camera toward `point` (speed 0: the camera's follow speed).
  virtual void MoveCameraToTarget(const engine::Vector3& point, float speed);
  // Where the camera stands, when there is one.
  virtual std::optional<engine::Vector3> CameraPosition() const;
  // Set by a touch on the scene or any other camera request (SetCameraUnFollow); a follow ends.
  virtual bool IsCameraUnFollow() const;
  virtual void ClearCameraUnFollow();
  // ---- what the facilities ask of the hub ----
  // Runs `action` once at the start of the next touch (a hint that goes with it). No hub: never.
  virtual void AtNextTouch(std::function<void()> action);
  // The camera moves to frame a VIP grave, unless scene touches are locked. No hub: nothing.
  virtual void MoveCameraToVipCemetery(const engine::Vector3& plot);
  // ---- what the offers ask of the hub, the HUD and the camera ----
  // An offer's popup opens (the take and close buttons dimmed and shown as the HUD does) and
  // closes. No HUD: shown or hidden at once.
  virtual void OpenOfferPopup(engine::Transform* panel, engine::Button* takeButton, engine::Button* closeButton);
  virtual void CloseOfferPopup(engine::Transform* panel);
  // The service speed of every facility (1 is normal), and the staff's hurried look.
  virtual void SetServiceSpeed(float factor);
  virtual void StaffHurried(bool hurried);
  // What one visitor pays now (0 without a hub).
  virtual int OneVisitorCharge(bool vip) const;
  // The camera rig glides to `point` with orthographic `size` over `seconds`; true when it was
  // already within a unit of it and was put there at once.
  virtual bool FocusCamera(const engine::Vector3& point, float size, float seconds);
  // The scene's registry object, which holds the offers' markers ("Ads/PlanePos/..."); null
  // without a world scene.
  virtual engine::Transform* SceneRegistry() const;
  // ---- what the star rewards ask of the hub and the camera ----
  // A reward amount as the pop-ups write it (the hub's words for some kinds). No hub: the number.
  virtual std::string ResourcesShowTips(ResourcesType type, int count, int style) const;
  // The camera glides to the crematorium wing. No hub or no wing: nothing.
  virtual void TipsUnlockCrematoriumCamera();
  // The tutorial's seams to the hub: end it (tutorial and tap lock off), leave only the n-th group
  // of building tap colliders tappable (0: all), show the scene's tappable props, move the camera
  // to a point in a time, and let the lock signs show their full tips.
  virtual void EndTutorial();
  virtual void CloseBuildCollider(int group);
  virtual void ShowSceneProps();
  virtual void MoveCameraToPoint(const engine::Vector3& point, float seconds, std::function<void()> arrived);
  virtual void ShowLockTips();
  // The world-one script's camera: the rig put at a point at once (a follow), a move at a speed
  // in units per second; and the HUD's ad row and new-guest button with its hint hand.
  virtual void SetCameraPosition(const engine::Vector3& point);
  virtual void MoveCameraBySpeed(const engine::Vector3& point, float speed);
  virtual void NewbieGuideShowUI();
  // The add-guest button's wiggle, once per appearance, and its reset when the button is pressed.
  virtual void NewCustomerPerform();
  virtual void NewCustomerClose();

  // ---- what the developer panel asks of the hub, the HUD and the application ----
  // Coins granted on `channel`; false when the hub refuses them. No hub: refused.
  virtual bool AddCoin(int count, const std::string& channel);
  // Saves the game and goes to the scene `sceneName` ("PlayScene", "PlayScene_2"). No hub: nothing.
  virtual void LoadScene(const std::string& sceneName);
  // The current world's next star at once, with its whole star-up sequence. No HUD: nothing.
  virtual void UpgradeStar();
  // The star-earned effect onto the first star slot, nothing else. No HUD: nothing.
  virtual void StarEffectTest();
  // Prepares and shows the daily login at once. No HUD: nothing.
  virtual void ShowDailyLoginUI();
  // Shows or hides the HUD. No HUD: nothing.
  virtual void ShowOrHideHud(bool show);
  // Buys the unit `dataId` of building `buildingId` as `costStatus` (a CostStatus number) through
  // its upgrade model; false when the model refuses or is missing.
  virtual bool UpgradeUnit(int buildingId, int dataId, int costStatus);
  // The application's login stamp and play-time bases start again from the store.
  virtual void AppResetStart();
  // Today's play time, whole seconds.
  virtual int64_t DayPlayTime() const;
};
