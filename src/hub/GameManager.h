#pragma once
// The hub of a world's game scene: brings the scene up in a fixed order, keeps the player's
// balances (money per world; diamonds, coins and tickets shared by both worlds), owns the
// once-a-second clock, turns touches on the scene into pans and taps, answers camera and world
// switch requests, and saves what must survive on focus loss, pause and quit.
//
// Balances stay 32-bit like the stored values; gains saturate at the 32-bit limit instead of
// wrapping, and every operation refuses an amount of zero or less (with a log line).
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Action.h"
#include "core/CallBack.h"
#include "config/ConfigEnums.h"
#include "core/GamePhase.h"
#include "core/IEventListener.h"
#include "core/SingleInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/PrefabRef.h"
#include "ui/ResultUI.h"
#include "ui/SettingsUI.h"

struct LevelData;
class Actor;
class CameraManager;
class Factory;
class GameSceneManager;
class PlayUI;
class UpgradeCtrl;
class UserInput;

class GameManager : public SingleInstance<GameManager>, public IEventListener {
 public:
  GameManager();
  ~GameManager() override;

  // The hub of the running scene, never made on demand: null while the scene has none.
  static GameManager* Existing() { return InstanceNull() ? nullptr : Instance(); }

  // ---- fields ---------------------------------------------------------------------------------
  inline static Action dailyRefreshDataAction;  // kept for scene controls; nothing fires it
  // The game's once-a-second clock: fired on the 3rd physics step after the hub exists, then on
  // every 51st. Emptied by each new hub when it is created.
  inline static Action perSecondUpdataAction;

  int m_iWorldID = 1;  // authored with the scene
  engine::Ref<SettingsUI> settingsUI;
  engine::Ref<PlayUI> playUI;
  engine::Ref<ResultUI> resultUI;
  engine::Ref<engine::GameObject> canvas;
  engine::PrefabRef flyMoneyPrefab, flyDiamondPrefab, flyStarPrefab, flyCoinPrefab, flyTicketPrefab,
      flyTimePrefab, flyMunicipalPrefab, MunicipalPrefab;
  engine::Ref<engine::GameObject> toast;
  GamePhase gp = GamePhase::Prepare;
  CallBack action;  // runs once on the next frame when set
  std::unique_ptr<UserInput> userInput;
  int curLevel = 1;
  int curMoney = 0;
  int curDiamonds = 0;
  int curTickets = 0;
  int curCoin = 0;
  int curTime = 0;  // stored offline-time credit of this world, minutes
  engine::Ref<engine::GameObject> player;
  engine::Ref<CameraManager> cameraManager;
  engine::Ref<GameSceneManager> gameSceneManager;
  engine::Vector2 mouseOriginalPoint{0, 0};
  engine::Vector2 mouseLastPoint{0, 0};
  std::unique_ptr<UpgradeCtrl> m_upgradeCtrl;
  engine::Ref<Factory> factory;
  std::vector<engine::Ref<engine::GameObject>> buttons;
  bool m_bIsNewbieGuide = true;
  bool m_bIsLockMouse = false;
  bool m_bIsUnFollow = false;
  bool m_BGLockMouseMove = false;
  bool onClick = false;
  engine::Vector3 StartReturnPos{0, 0, 0};
  float StartReturnSize = 20;
  float SumOfAllUnits = 0;
  int fixedUpdataCount = 48;
  engine::Ref<engine::GameObject> canvasObj;
  bool m_bIsUIMaskClick = true;
  bool m_bIsLoadRewardAds = false;
  CallBack ClickCallBack;
  CallBack ClickEndNotBuildingCallback;
  bool canShowEvaluate = false;
  inline static bool isDailyRefresh = false;
  inline static bool isShowShop = true;
  inline static bool login = false;

  // ---- life cycle and scene-level operations -------------------------------------------------
  int WorldID() const { return m_iWorldID; }
  const LevelData* CurrentLevelData() const { return curLevelData; }
  // Listens to 105 [UpdateCanmeraMsg, optional CallBack] and 112 [int world id]. Sends 102
  // [int building id, int unit tag or an empty value for none, optional bool], 106
  // [MissionConditionType, int amount], 111 [], 124 [int world id] and 214 [RestorePoint*].
  int GetListenerPriority(uint32_t eventKey) override;
  bool HandleEvent(uint32_t key, const ParamList* paramList) override;

  // Runs the action once after `seconds` of scaled game time.
  void DelayAction(float seconds, CallBack act);
  void SaveGameState();
  void ShowEvaluate();
  static void DailyRefresh() { isDailyRefresh = true; }
  void DailyRefreshData();
  void DailyRefreshAdsData();
  void GameStartClick();
  // For controls of the scene: the settings pop-up, and the result screen after the tap sound.
  void ShowSettings();
  void ShowResult();
  void GameOver() { gp = GamePhase::GameOver; }
  // Stores "Level" = current level + 1; the level in memory changes with the next load.
  void AddLevel();
  void ReloadLevel();
  void NextLevel();
  void GoToShopScene();
  void NewbieGuideStart();
  // The reward gate: every reward is granted at once.
  void PlayAd(const std::string& placement, const CallBack& act);

  // ---- balances ------------------------------------------------------------------------------
  // Gains double while the income boost runs and the caller allows it. Each operation answers
  // whether it changed the balance.
  bool AddMoney(int amount, const std::string& channel, bool canDouble);
  // Hangs the run's money and customer counters on the headless summary.
  void ReportRunFigures();
  bool UseMoney(int amount, const std::string& channel);
  void SetMoney(int amount);
  // Refuses grants above 20000 (reported as an error).
  bool AddDiamonds(int amount, const std::string& channel);
  // Refuses spends above 20000 or above the balance.
  bool UseDiamonds(int amount, const std::string& channel);
  bool AddCoin(int count, const std::string& channel);
  bool UseCoin(int count, const std::string& channel);
  bool AddTickts(int count, const std::string& channel);
  // Spends `count` tickets (one unless told otherwise); false when fewer are held.
  bool UseTickts(const std::string& channel, int count = 1);
  bool HaveTickts() const { return curTickets > 0; }
  void SetTicktsCount(int count);
  bool AddOfflineTime(int count, const std::string& channel);
  bool AddResources(ResourcesType type, int count);
  bool UseResources(ResourcesType type, int count, const std::string& channel);
  bool IsEnoughResources(ResourcesType type, int count) const;
  int GetCurResources(ResourcesType type) const;
  // Missions, star rewards and renovations grant through here; `extra` is a manager id for
  // card rewards.
  void GetReward(ResourcesType type, int value, const std::string& channel, const std::any& extra = {});
  // Credits the amount at once, then up to 15 icons fly from `start` to the HUD counter of the
  // type.
  void FlyCoins(int amount, int count, const engine::Vector3& start, const std::string& type,
                const std::string& channel, bool canDouble);
  std::string GetResourcesShowTips(ResourcesType type, int count, int style) const;
  // The money one visitor brings along the whole road (the bus fare only for a non-VIP).
  int GetOneVisitorCharge(bool vip) const;
  int AdsReduceCosts(float amount) const;
  // The star sum and its store: the truncated value under "sumofallunits" + world (what older
  // saves hold) and the exact value beside it, so fractions survive a restart.
  void SetSumOfAllUnits(float sum);
  // The stored star sum: the exact value while it agrees with the truncated one, else the latter.
  float LoadSumOfAllUnits() const;

  // ---- touches, camera requests, world switch, staff speed -----------------------------------
  // A drag ending this far (pixels) from its start is still a tap of people and pick-ups...
  static constexpr float kTapDistance = 100;
  // ...and this far still a tap of props and buildings.
  static constexpr float kBuildingTapDistance = 50;
  static constexpr float kTapRayLength = 500;
  void ControlStart(engine::Vector2 point);
  void ControlMove(engine::Vector2 point);
  void ControlStationary(engine::Vector2 point) { ControlMove(point); }
  void ControlEnd(engine::Vector2 point);
  void LoadScene(const std::string& sceneName);
  void CloseBuildCollider(int index);
  void NpcWorkHard();
  void NpcWorkNormal();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(GameManager, m_iWorldID),          SW_FIELD(GameManager, settingsUI),
                      SW_FIELD(GameManager, playUI),              SW_FIELD(GameManager, resultUI),
                      SW_FIELD(GameManager, canvas),              SW_FIELD(GameManager, flyMoneyPrefab),
                      SW_FIELD(GameManager, flyDiamondPrefab),    SW_FIELD(GameManager, flyStarPrefab),
                      SW_FIELD(GameManager, flyCoinPrefab),       SW_FIELD(GameManager, flyTicketPrefab),
                      SW_FIELD(GameManager, flyTimePrefab),       SW_FIELD(GameManager, flyMunicipalPrefab),
                      SW_FIELD(GameManager, MunicipalPrefab),     SW_FIELD(GameManager, toast),
                      SW_FIELD(GameManager, player),              SW_FIELD(GameManager, cameraManager),
                      SW_FIELD(GameManager, buttons),             SW_FIELD(GameManager, StartReturnPos),
                      SW_FIELD(GameManager, StartReturnSize),     SW_FIELD(GameManager, SumOfAllUnits)};
  }

  // What controls of the scene may call (a button's "onClickCalls").
  static constexpr auto Calls() {
    return std::tuple{SW_CALL(GameManager, GameStartClick), SW_CALL(GameManager, ShowSettings),
                      SW_CALL(GameManager, ShowResult),     SW_CALL(GameManager, GameOver),
                      SW_CALL(GameManager, NextLevel),      SW_CALL(GameManager, GoToShopScene),
                      SW_CALL(GameManager, NewbieGuideStart), SW_CALL(GameManager, DailyRefreshAdsData)};
  }

  // Before the facilities: its creation empties the tick, which the crematorium's creation then
  // subscribes to. The vault's start must come before the hub's, so the vault runs lower still.
  int executionOrder() const override { return -50; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnApplicationFocus(bool focus) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  void LinkStartupServices();
  // Saved values that many parts read, clamped before the first of them does.
  static void RepairSavedValues();
  // Whether the flag says the tutorial still runs; a world that holds progress has finished it
  // whatever its flag says.
  bool ReadTutorialFlag() const;
  // Stars in this world, or (for world 1) a later world reached; a later world's own tutorial
  // raises nothing, so a level above the first is progress there.
  bool HoldsProgress() const;
  // The crematorium wing asks the hub through these: is it open, build it, which unit to show.
  void LinkCrematorium();
  void StoreOfflineTimestamp();
  // Keeps the offline stamp at the moment of play, once a second.
  void StampPlay();
  static constexpr int64_t kPlayStampMs = 1000;
  int64_t lastPlayStamp_ = 0;
  void InitObjectPool();
  void CreateFlyPool(const char* poolName, const engine::PrefabRef& prefab, int maxCount,
                     engine::Transform* parent);
  void UpdateHudBalances();
  void RefreshUpgrades(bool withView);
  void ShowGain(int index, int amount);
  void ReportError(const std::string& analyticsName, const std::string& logLine);
  std::string WorldKey(const char* key) const;
  void TapActor(Actor* actor);
  void ShowSceneOffer(size_t index);
  void TapBuilding(engine::GameObject* hit, const engine::Vector3& hitPoint);
  void OnUpdateCamera(const ParamList& params);
  void OnChangeWorld(const ParamList& params);

  engine::Routine DelayAction_(float seconds, CallBack act);
  engine::Routine FLyCoins_(std::vector<engine::Ref<engine::GameObject>> icons, std::string type, std::string poolName);
  engine::Routine WaitStarFx();
  engine::Routine WaitDes(engine::Ref<engine::GameObject> icon, std::string poolName, float delay);

  const LevelData* curLevelData = nullptr;
  bool attachedToBus_ = false;
};
