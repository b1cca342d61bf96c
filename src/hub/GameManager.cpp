/*
 * Acts as the hub of one game scene. Awake and Start load the world's saved state, link the
 * services and build the input, pools and upgrade models in an order later steps rely on.
 * Afterwards Update polls touches and FixedUpdate drives the shared per-second actions. Each
 * balance change follows one path: check the amount, change the value, refresh the HUD and write
 * the store. Rewards pass through FlyCoins, which credits first and animates afterwards. Taps and
 * bus events are translated into building selections, camera moves and world switches, with money
 * and offline time kept per world.
 */
#include "hub/GameManager.h"

#include "core/Counters.h"
#include "core/RoadWaits.h"
#include "engine/headless/HeadlessDriver.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <climits>
#include <cstdint>

#include "hub/App.h"
#include "core/AudioManager.h"
#include "config/BuildingLevelData.h"
#include "core/BuildingType.h"
#include "core/GM.h"
#include "devtools/GMPanel.h"
#include "core/CameraFocusPurpose.h"
#include "hub/CameraManager.h"
#include "config/ConfigRecords.h"
#include "core/FlyCoin.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "hub/GameSceneManager.h"
#include "hub/RoadQueues.h"
#include "core/Log.h"
#include "core/ResourcesChannel.h"
#include "core/LogicNodeMgr.h"
#include "core/MathUtilLite.h"
#include "core/NumberCast.h"
#include "core/ObjectPoolManager.h"
#include "hub/Prepareloading.h"
#include "core/Scenes.h"
#include "hub/Switchmaploading.h"
#include "core/UpdateCanmeraMsg.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/BuildingTag.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Prop.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/StaffLounge.h"
#include "offers/OfflineRevenue.h"
#include "offers/OfllineCtrl.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/BoneAsh.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/Cremation.h"
#include "facilities/final_rest/Crematorium.h"
#include "facilities/final_rest/CremationIdle.h"
#include "facilities/final_rest/Memorial.h"
#include "facilities/final_rest/WhiteCar.h"
#include "facilities/final_rest/WingBuild.h"
#include "core/MissionConditionType.h"
#include "goals/MissionMgr.h"
#include "goals/RestorePoint.h"
#include "managers/ChestCtrl.h"
#include "managers/DirectorManager.h"
#include "facilities/arrivals/DirectorPost.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsManager.h"
#include "offers/ItemsBase.h"
#include "offers/ShopPanel.h"
#include "services/GameGAEvent.h"
#include "core/GameLinks.h"
#include "services/ReviewUI.h"
#include "services/SDKManager.h"
#include "hud/PlayUI.h"
#include "ui/BackKey.h"
#include "ui/Haptics.h"
#include "ui/RockerPanel.h"
#include "ui/SceneCanvas.h"
#include "ui/UserInput.h"
#include "upgrades/BuildingBase.h"
#include "upgrades/UpgradeCtrl.h"


using engine::PlayerPrefs;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kFlyMaxIcons = 15;
constexpr float kFlyDuration = G::FLY_COINS_DURATION;
constexpr int kDiamondLimit = 20000;  // a single grant or spend above this is refused
// Layer masks for the tap raycasts, one bit per physics layer: people are sought on layers 9, 11
// and 12, props on layer 13. An object on another layer is not found by those casts.
constexpr int kPeopleMask = (1 << 9) | (1 << 11) | (1 << 12);
constexpr int kPropMask = 1 << 13;
constexpr int kBuildingMask = 1 << GameSceneManager::kBuildingLayer;
// Holds the unrounded sum beside the integer key G::SUMOFALLUNITS. LoadSumOfAllUnits trusts it
// only while the two agree.
constexpr const char* kSumOfAllUnitsExact = "sumofallunits_exact";

// Balances never wrap: a sum past the 32-bit range stops at its end.
int SaturatingAdd(int a, int b) {
  // The operands are widened before the addition, since overflow of a signed int is undefined.
  // 2147483000 + 1000 gives 2147484000 in 64 bits and is then cut to 2147483647.
  const int64_t sum = static_cast<int64_t>(a) + static_cast<int64_t>(b);
  return static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

LogicNodeMgr* Bus() { return LogicNodeMgr::Instance(); }

void SendMission(MissionConditionType type, int amount) {
  Bus()->SendEvent(GameEventKey::UpdateMission, ParamList{type, amount});
}

// A refused amount: nothing changes.
bool RefuseAmount(const char* operation, int amount, const std::string& channel) {
  // True means refused, so callers return at once. Zero is an ordinary case and gets a debug line;
  // a negative amount is logged as a warning.
  if (amount > 0) return false;
  if (amount < 0)
    Log::Warn("GameManager:: {}=> amount 传入参数是个负数 {} ({})", operation, amount, channel);
  else
    Log::Debug("GameManager:: {}=> amount 0 ({})", operation, channel);
  return true;
}

// A gain names where it came from: in the log and, for the currencies the analytics client
// knows, as its resource event with the channel for the item id.
void ReportGain(const char* operation, const char* currency, int amount, const std::string& channel) {
  // Callers pass the difference between the new and the old balance, not the amount asked for, so
  // a grant cut off at the integer limit is reported at its real size. A null currency is logged
  // without an analytics event.
  if (amount <= 0) return;  // a balance at its end gains nothing
  Log::Debug("GameManager:: {}=> +{} ({})", operation, amount, channel);
  if (currency) SDKManager::AddResourcesEvent(currency, static_cast<float>(amount), channel);
}

// The scene's world-switch screen, never made on demand.
Switchmaploading* SwitchScreen() { return engine::GameObject::FindObjectOfType<Switchmaploading>(true); }

// The facilities the upgrade models change, from the scene's registry.
std::unique_ptr<UpgradeFacilities> UpgradeFacilitiesOf(const GameSceneManager& registry, const PlayUI* hud) {
  auto f = std::make_unique<UpgradeFacilities>();
  f->highWay = registry.highWay;
  f->parkingLot = registry.parkingLot;
  f->reception = registry.reception;
  f->church = registry.church;
  f->morgue = registry.morgue;
  f->staffLounge = registry.staffLounge;
  f->vault = registry.vault;
  f->crematorium = registry.crematorium;
  f->cemetery = registry.cemetery;
  f->memorial = registry.memorial;
  f->cremation = registry.cremation;
  f->cremationIdle = registry.cremationIdle;
  f->boneAsh = registry.boneAsh;
  f->whiteCar = registry.whiteCar;
  if (hud) f->handBook = hud->handBookCtrl;
  return f;
}

// Prefers the reference taken in Start and otherwise falls back to an instance that already
// exists, so it also works before Start has run. The result may be null and must be checked.
GameSceneManager* Registry(const engine::Ref<GameSceneManager>& held) {
  if (GameSceneManager* r = held.get()) return r;
  return GameSceneManager::InstanceNull() ? nullptr : GameSceneManager::Instance();
}

}  // namespace

GameManager::GameManager() = default;
GameManager::~GameManager() = default;


namespace {
// The run's figures for the headless summary: the world's money, the customer road's counters
// and, per facility, the seconds families waited for it and how many gave up there.
void ReportRunFiguresOf(engine::Ref<GameManager> hub) {
  // Clears the counters on every Start of a hub, so the figures count from the start of the latest
  // scene.
  Counters::Reset();
  RoadWaits::Reset();
  for (const std::string& facility : RoadWaits::Facilities())
    engine::Report::SetFigure("wait_" + facility, [facility] { return std::round(RoadWaits::Get(facility)); });
  // The name is copied into the closure as a string, because the figure is evaluated long after
  // this loop has ended.
  for (const char* name : {"left_parking", "left_reception"})
    engine::Report::SetFigure(name, [n = std::string(name)] { return static_cast<double>(Counters::Get(n)); });
  GameManager::perSecondUpdataAction.Add(road_queues::Sample, hub.get());
  // Holds a Ref to the hub, not a bare pointer: once the hub is gone the figure reads 0.
  engine::Report::SetFigure("money", [hub] { return hub ? static_cast<double>(hub->curMoney) : 0.0; });
  for (const char* name : {"spawned", "parked", "left_angry", "served_reception", "seated_church", "dressed", "buried",
                           "cremated", "urns_stored", "buggy_rides", "departed", "fees", "upgrades",
                           "collected", "rode_bus"})
    engine::Report::SetFigure(name, [n = std::string(name)] { return static_cast<double>(Counters::Get(n)); });
  // Reads the stored flag at the time of the summary, not m_bIsNewbieGuide, so a tutorial finished
  // during the run counts.
  engine::Report::SetFlag("tutorial_done", [hub] {
    GameManager* gm = hub.get();
    return gm && engine::PlayerPrefs::GetInt(G::NEWBIEGUIDE + std::to_string(gm->m_iWorldID), 0) == 1;
  });
}
}  // namespace

void GameManager::ReportRunFigures() { ReportRunFiguresOf(engine::Ref<GameManager>(this)); }

// Appends the world id to the key, so each world has its own entry: in world 2, G::MONEY becomes
// that text followed by 2. Diamonds, coins and tickets are stored without it and are shared by the
// worlds.
std::string GameManager::WorldKey(const char* key) const { return key + std::to_string(m_iWorldID); }

// ---- life cycle ---------------------------------------------------------------------------------

void GameManager::RepairSavedValues() {
  for (int world : {1, 2}) PlayUI::SavedStars(world);
}

// Looks for traces that only play leaves behind. Stars count in any world; world 1 is also proven
// by a finished tutorial or stars in world 2, and is decided there. Other worlds are proven by a
// saved building level above 1.
bool GameManager::HoldsProgress() const {
  if (PlayerPrefs::GetInt(WorldKey(G::SCENE_STAR), 0) > 0) return true;
  if (m_iWorldID == 1)
    return PlayerPrefs::GetInt(G::NEWBIEGUIDE + std::string("2"), 0) == 1 ||
           PlayerPrefs::GetInt(G::SCENE_STAR + std::string("2"), 0) > 0;
  const std::string head = std::to_string(m_iWorldID) + "_";
  // Walks the enum by its integer values under keys such as "2_" plus the id. A building type
  // added outside the range from Parking to WhiteCar would not be looked at.
  for (int id = static_cast<int>(BuildingType::Parking); id <= static_cast<int>(BuildingType::WhiteCar); ++id)
    if (PlayerPrefs::GetInt(head + std::to_string(id), 1) > 1) return true;
  return false;
}

// True means the tutorial still has to run. A stored 1 is done; anything else is believed only
// when the world shows no progress, otherwise the flag is written back as 1 so that the next start
// needs no such check.
bool GameManager::ReadTutorialFlag() const {
  const std::string key = WorldKey(G::NEWBIEGUIDE);
  if (PlayerPrefs::GetInt(key, 0) == 1) return false;
  if (!HoldsProgress()) return true;
  // A damaged flag must not restart the tutorial, which clears the world's levels and money.
  Log::Warn("Tutorial flag '{}' reads as not done on a world with progress; the progress is kept and the "
            "tutorial counts as done",
            key);
  PlayerPrefs::SetInt(key, 1);
  return false;
}

// The order matters: saved values are repaired before anything reads them, the old per-second
// handlers are dropped before new ones are added, and the tutorial flag is read before the level
// data that depends on it.
void GameManager::Awake() {
  Instance();  // this is the scene's hub
  RepairSavedValues();
  if (!login) {
    login = true;
    PlayerPrefs::AddInt("LoginCount", 1);
  }
  if (Prepareloading* boot = Prepareloading::Instance()) boot->CloseLoading();
  if (Switchmaploading* screen = SwitchScreen())
    if (engine::GameObject* panel = screen->loading.get()) panel->SetActive(false);
  // Handlers of an earlier scene must not tick on.
  perSecondUpdataAction.Clear();
  // Countdowns of the facilities advance by the time away as soon as they start.
  OfflineRevenue::MeasureLastQuitTime();
  OfllineCtrl::SceneStarts();
  LinkStartupServices();
  // Loads the tables of this world. If that fails, the saved building levels are left alone,
  // neither cleared nor initialised here.
  const bool configured = G::dc.Load(m_iWorldID);
  if (PlayUI* hud = playUI.get()) canvasObj = hud->transform()->root()->gameObject();
  m_bIsNewbieGuide = ReadTutorialFlag();
  App::Instance()->AppStart();
  if (configured) {
    // A world 1 whose tutorial is still ahead starts from empty levels, so the clearing must come
    // before InitUnitLevel.
    if (m_iWorldID == 1 && m_bIsNewbieGuide) BuildingLevelData::ClearLevelData();
    BuildingLevelData::InitUnitLevel(m_iWorldID);
  }
  if (App::IsInitialized()) App::Instance()->OnGameScene();
}

// These closures capture no hub. They look up the existing one when called, so they stay valid
// after a scene change, and running this again in the next scene merely replaces them.
void GameManager::LinkStartupServices() {
  // The day clock and the platform services reach the hub of whichever scene runs.
  GameLinks::dailyRefresh = [] { DailyRefresh(); };
  GameLinks::addPerSecondAction = [](std::function<void()> act) { perSecondUpdataAction.Add(std::move(act)); };
  GameLinks::curLevel = [] {
    GameManager* hub = Existing();
    // Without a hub the level comes from the store, kept at 1 or above.
    return hub ? hub->curLevel : PlayerPrefs::GetIntIn(G::LEVEL, 1, 1, std::numeric_limits<int>::max());
  };
  GameLinks::isNewbieGuide = [] {
    GameManager* hub = Existing();
    return hub && hub->m_bIsNewbieGuide;
  };
}

// These links hold a Ref to this hub and do nothing, or answer false, once it is gone.
void GameManager::LinkCrematorium() {
  engine::Ref<GameManager> self(this);
  GameLinks::isCrematoriumUnlocked = [] { return Crematorium::IsUnlock(); };
  wing::buildLink = [self](bool init) {
    if (GameManager* hub = self.get())
      if (GameSceneManager* registry = Registry(hub->gameSceneManager)) registry->InitCrematoriumBuild(init);
  };
  wing::unitDataLink = [self](int building, int unitId, bool highest, int& dataId) {
    GameManager* hub = self.get();
    // m_upgradeCtrl is created further on in Start than this link, so until then the answer is
    // false and dataId is not written.
    BuildingBase* model = hub && hub->m_upgradeCtrl ? hub->m_upgradeCtrl->ModelOf(building) : nullptr;
    if (!model) return false;
    return highest ? model->TryGetBuildingMaxLevelDataIdByUnitId(unitId, dataId)
                   : model->TryGetBuildingUnlockDataIdByUnitId(unitId, dataId);
  };
}

// Builds the scene in dependency order: registry first, then level and balances, then missions,
// HUD and pools, and last the input and the upgrade models. Code that needs one of these must come
// after it.
void GameManager::Start() {
  gameSceneManager = GameSceneManager::Instance();
  factory = gameSceneManager->factory;

  curLevel = PlayerPrefs::GetIntIn(G::LEVEL, 1, 1, std::numeric_limits<int>::max());
  curLevelData = nullptr;
  if (GameData* gd = G::dc.gd.get()) {
    if (auto it = gd->levelDict.find(curLevel); it != gd->levelDict.end()) {
      curLevelData = it->second;
    } else if (!gd->levels.empty()) {
      // A level past the table wraps round it; one below 1 wraps from the end.
      const int n = static_cast<int>(gd->levels.size());
      // With 10 levels in the table, level 23 gives 22 % 10 = 2, the third entry. The pointer
      // refers into the table owned by G::dc.gd, so it is valid only as long as that table is.
      int index = (curLevel - 1) % n;
      if (index < 0) index += n;
      curLevelData = &gd->levels[static_cast<size_t>(index)];
    }
  }

  // Money and offline time belong to the world and use its key; diamonds, tickets and coins have
  // one key for both worlds.
  curMoney = PlayerPrefs::GetInt(WorldKey(G::MONEY), 0);
  curTime = PlayerPrefs::GetInt(WorldKey(G::OFFLINETIME), 0);
  curDiamonds = PlayerPrefs::GetInt(G::DIAMONDS, 0);
  curTickets = PlayerPrefs::GetInt("product_ad_tickets_count", 0);
  curCoin = PlayerPrefs::GetInt(G::COIN, 0);
  // A damaged store must not show debt; the stored value stays until the next change.
  curMoney = std::max(curMoney, 0);
  curDiamonds = std::max(curDiamonds, 0);
  SumOfAllUnits = LoadSumOfAllUnits();

  GameData* gd = G::dc.gd.get();
  // A world still in its tutorial starts with the configured sum instead of the stored one.
  // SetMoney also writes it to the store.
  if (m_bIsNewbieGuide && gd) SetMoney(gd->originBuildData.originMoney);
  if (gd) BuildingLevelData::InitUnitLevel(m_iWorldID);
  ChestCtrl::oneVisitorCharge = [](bool vip) {
    GameManager* gm = GameManager::Existing();
    return gm ? gm->GetOneVisitorCharge(vip) : 0;
  };
  DirectorManager::Instance()->Init();
  ReportRunFigures();
  if (Factory* f = factory.get()) {
    // The HUD's new-guest button is the factory's add-guest button.
    if (PlayUI* hud = playUI.get(); hud && hud->newGuest) f->addCarBtn = engine::Ref<engine::GameObject>(hud->newGuest->gameObject());
    if (PlayUI* hud = playUI.get(); hud && hud->handGuideImage)
      f->handGuideImage = engine::Ref<engine::GameObject>(hud->handGuideImage->gameObject());
    // Comes after the two HUD references above, so the factory has its button and hand image when
    // it initialises. A missing HUD part leaves the matching reference as it was.
    f->InitFactory();
  }
  MissionMgr::Instance()->InitMissions(m_iWorldID);
  if (PlayUI* hud = playUI.get()) hud->InitStartProgress();
  if (SceneCanvas* overlay = gameSceneManager->sceneCanvas.get()) overlay->Init();
  // The links must be in place before the crematorium is built on the next line.
  LinkCrematorium();
  gameSceneManager->InitCrematoriumBuild(true);
  // Hangs the icon pools under canvasObj, which Awake took from the HUD's root.
  InitObjectPool();
  if (PlayUI* hud = playUI.get()) {
    hud->UpdateUI(curLevel, curMoney, curDiamonds);
    hud->UpdateTickets(curTickets);
    hud->UpdateCoin(curCoin);
    hud->GameStartUI();
  }

  // The callbacks hold a bare this pointer. That works because userInput is owned by this object
  // and is destroyed with it.
  userInput = std::make_unique<UserInput>([this](Vector2 p) { ControlStart(p); },
                                          [this](Vector2 p) { ControlMove(p); },
                                          [this](Vector2 p) { ControlStationary(p); },
                                          [this](Vector2 p) { ControlEnd(p); });
  // From here on Update passes on touches and the back key, so userInput has to exist first.
  gp = GamePhase::Play;

  // Until this line RefreshUpgrades returns without doing anything. The models receive the
  // registry's facilities as they are now, so the registry must be filled before.
  m_upgradeCtrl = std::make_unique<UpgradeCtrl>(UpgradeFacilitiesOf(*gameSceneManager, playUI.get()));
  m_upgradeCtrl->InitValue();
  // The developer panel exists only with --developer.
  if (PlayUI* hud = playUI.get(); hud && hud->transform()->parent()) GMPanel::Attach(hud->transform()->parent());

  Bus()->AttachListener(GameEventKey::UpdateCamera, this);
  Bus()->AttachListener(GameEventKey::ChangeWorld, this);
  // Remembers that both listeners are attached, so OnDestroy detaches exactly when there is
  // something to detach.
  attachedToBus_ = true;

  // The stored key makes this event go out once per preference store, not once per scene.
  if (PlayerPrefs::GetInt("Start_0", 0) == 0) {
    GameGAEvent::GALogStart(0);
    PlayerPrefs::SetInt("Start_0", 1);
  }

  // Must follow Awake, which empties this list. The second argument names this hub as the
  // handler's owner.
  perSecondUpdataAction.Add([this] { DailyRefreshData(); }, this);
  App::Instance()->SendLoadStartMessage();
}

void GameManager::Update() {
  if (AdsManager* ads = AdsManager::Instance.get()) m_bIsLoadRewardAds = ads->IsAdReady();
  StampPlay();
  if (gp == GamePhase::Play && userInput) userInput->UserControl();
  if (gp == GamePhase::Play && engine::Input::GetKeyDown(engine::KeyCode::Escape)) BackKey::Press();
  if (action) {
    // The action is taken out of the member before it runs, so it may set a new one. That one then
    // runs in the next frame instead of being wiped here.
    CallBack once = std::move(action);
    action = nullptr;
    once();
  }
  // Developer keys of the number row.
  if (!GM::developer) return;
  using engine::KeyCode;
  if (engine::Input::GetKeyDown(KeyCode::Alpha1)) engine::Time::SetTimeScale(1);
  if (engine::Input::GetKeyDown(KeyCode::Alpha2)) engine::Time::SetTimeScale(5);
  if (engine::Input::GetKeyDown(KeyCode::Alpha3)) engine::Time::SetTimeScale(10);
  if (engine::Input::GetKeyDown(KeyCode::Alpha4)) engine::Time::SetTimeScale(20);
  if (engine::Input::GetKeyDown(KeyCode::Alpha5)) NpcWorkHard();
  if (engine::Input::GetKeyDown(KeyCode::Alpha6)) NpcWorkNormal();
}

// Counts steps and fires when a call finds 50. After a reset the calls see 0 to 50, so the next
// firing comes with the 51st step.
void GameManager::FixedUpdate() {
  // Physics steps, not wall-clock time: the clock stops at time scale 0 and speeds up with it.
  const int count = fixedUpdataCount;
  fixedUpdataCount = count + 1;
  if (count >= 50) {
    fixedUpdataCount = 0;
    if (!perSecondUpdataAction.Empty()) perSecondUpdataAction.Invoke();
  }
}

// Losing focus stores the time stamp for the time away and saves the missions, since the process
// may be ended in the background without another call. Regaining it tells the listeners and
// resumes the music.
void GameManager::OnApplicationFocus(bool focus) {
  if (focus) {
    Bus()->SendEvent(GameEventKey::OnlineFocus);
    if (AudioManager* audio = AudioManager::instance.get()) audio->PlayBgm();
    return;
  }
  StoreOfflineTimestamp();
  MissionMgr::Instance()->SaveMissions();
}

// The argument is ignored, so the state is saved on entering and on leaving the pause.
void GameManager::OnApplicationPause(bool /*paused*/) { SaveGameState(); }

void GameManager::OnApplicationQuit() {
  StoreOfflineTimestamp();
  SaveGameState();
}

// May run on a hub that never reached Start, so both the upgrade models and the bus attachment are
// checked first.
void GameManager::OnDestroy() {
  if (m_upgradeCtrl) m_upgradeCtrl->OnDestroy();
  // Shutting down never makes a bus root just to leave it.
  if (attachedToBus_ && LogicNodeMgr::IsInitialized()) {
    LogicNodeMgr::Instance()->DetachListener(GameEventKey::UpdateCamera, this);
    LogicNodeMgr::Instance()->DetachListener(GameEventKey::ChangeWorld, this);
  }
  attachedToBus_ = false;
}

void GameManager::StoreOfflineTimestamp() { OfllineCtrl::StampNow(MathUtilLite::GetTimeStamp()); }

void GameManager::StampPlay() {
  // Time in play is not time away: a kill must not have it paid again at the next start. The
  // stamp waits for this scene's check, which measures the time away from the last run.
  if (!OfllineCtrl::CheckedThisScene() || !engine::Application::isFocused()) return;
  const int64_t now = MathUtilLite::GetTimeStamp();
  // Limits the stamp to one per kPlayStampMs. The first half handles a clock set back: with a last
  // stamp of 100000 and now at 90000 it stamps at once, where the difference alone, being
  // negative, would block stamping until the clock caught up.
  if (now >= lastPlayStamp_ && now - lastPlayStamp_ < kPlayStampMs) return;
  lastPlayStamp_ = now;
  StoreOfflineTimestamp();
}

int GameManager::GetListenerPriority(uint32_t /*eventKey*/) { return 0; }

// A null list is replaced by an empty one, so the handlers need to test only for empty. Both
// branches report the event as handled, and so do other keys.
bool GameManager::HandleEvent(uint32_t key, const ParamList* paramList) {
  static const ParamList kNone;
  const ParamList& params = paramList ? *paramList : kNone;
  if (key == GameEventKey::ChangeWorld) OnChangeWorld(params);
  if (key == GameEventKey::UpdateCamera) OnUpdateCamera(params);
  return true;
}

// ---- scene-level operations ----------------------------------------------------------------------

void GameManager::DelayAction(float seconds, CallBack act) { StartRoutine(DelayAction_(seconds, std::move(act))); }

// Seconds and action are taken by value because the coroutine goes on after DelayAction has
// returned; references would dangle by then.
engine::Routine GameManager::DelayAction_(float seconds, CallBack act) {
  co_await engine::WaitForSeconds(seconds);
  if (act) act();
}

// Saves just the parking lot's car count. The balances need nothing here, since their own methods
// write them with every change.
void GameManager::SaveGameState() {
  if (GameSceneManager* registry = Registry(gameSceneManager))
    if (ParkingLot* lot = registry->parkingLot.get()) lot->SaveParkingLotCarCount();
}

// The wish to ask is cleared first, so a scene without the prompt does not try again. The prompt
// is searched under the HUD's parent, and a missing link in the chain ends the search quietly.
void GameManager::ShowEvaluate() {
  canShowEvaluate = false;
  PlayUI* hud = playUI.get();
  engine::Transform* beside = hud ? hud->transform()->parent() : nullptr;
  if (engine::Transform* prompt = beside ? beside->Find("Additional/ReviewUI") : nullptr)
    if (ReviewUI* review = prompt->gameObject()->GetComponent<ReviewUI>()) review->ShowPanel();
}

// Polled by the per-second actions. The flag is cleared before the work, so one raised flag gives
// one refresh of the shop and the ad counts.
void GameManager::DailyRefreshData() {
  if (!isDailyRefresh) return;
  isDailyRefresh = false;
  ShopPanel::ShopDailyRefresh();
  if (PlayUI* hud = playUI.get()) hud->ResetAdsNumber();
}

void GameManager::DailyRefreshAdsData() {
  if (PlayUI* hud = playUI.get()) hud->ResetAdsNumber();
}

void GameManager::GameStartClick() {
  if (PlayUI* hud = playUI.get()) hud->GameStartClick();
}

void GameManager::ShowSettings() {
  if (SettingsUI* settings = settingsUI.get()) settings->Show();
}

void GameManager::ShowResult() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
  if (ResultUI* result = resultUI.get()) result->ShowResult();
}

// Raises the stored level but not curLevel, which keeps its value until the next Start reads the
// store. NextLevel therefore calls this before it reloads the scene.
void GameManager::AddLevel() { PlayerPrefs::SetInt(G::LEVEL, SaturatingAdd(curLevel, 1)); }

void GameManager::ReloadLevel() {
  if (engine::Scene* s = engine::SceneManager::GetActiveScene()) engine::SceneManager::LoadScene(s->name());
}

void GameManager::NextLevel() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
  AddLevel();
  ReloadLevel();
}

void GameManager::GoToShopScene() { engine::SceneManager::LoadScene("ShopScene"); }

// Puts the world back to its beginning in the store: money, building levels and missions. curMoney
// in memory is not changed here.
void GameManager::NewbieGuideStart() {
  PlayerPrefs::DeleteKey(WorldKey(G::MONEY));
  BuildingLevelData::ClearLevelData();
  MissionMgr::Instance()->ClearMission(m_iWorldID);
}

void GameManager::PlayAd(const std::string& /*placement*/, const CallBack& act) {
  if (act) act();
}

// ---- balances ----------------------------------------------------------------------------------

void GameManager::UpdateHudBalances() {
  if (PlayUI* hud = playUI.get()) hud->UpdateUI(curLevel, curMoney, curDiamonds);
}

// Tells the upgrade models that a balance changed. Gains pass true and redraw the view as well;
// money and diamond spending passes false and updates only the status.
void GameManager::RefreshUpgrades(bool withView) {
  if (!m_upgradeCtrl) return;
  m_upgradeCtrl->UpdateBuildingStatus();
  if (withView) m_upgradeCtrl->UpdateView();
}

// The index picks matching entries from two HUD lists: 0 for money, 1 for diamonds. Without an
// anchor nothing is shown; without a colour the number is white. A negative index becomes a huge
// unsigned value and fails the same bounds check.
void GameManager::ShowGain(int index, int amount) {
  PlayUI* hud = playUI.get();
  if (!hud) return;
  const auto i = static_cast<size_t>(index);
  engine::Transform* anchor = i < hud->profitTextTrans.size() ? hud->profitTextTrans[i].get() : nullptr;
  if (!anchor) return;
  const engine::Color color = i < hud->profitTextColor.size() ? hud->profitTextColor[i] : engine::Color::White();
  hud->showFloatnumber(anchor, color, amount, G::ADD);
}

void GameManager::ReportError(const std::string& analyticsName, const std::string& logLine) {
  GameGAEvent::Event(analyticsName);
  Log::Error("{} ({})", logLine, analyticsName);
}

// Returns false only for a refused amount. A grant that meets a full balance still returns true,
// though nothing is gained.
bool GameManager::AddMoney(int amount, const std::string& channel, bool canDouble) {
  if (RefuseAmount("AddMoney", amount, channel)) return false;
  AdsCtrl* ads = playUI ? playUI->adsCtrl.get() : nullptr;
  // The doubling ad applies only where the caller allows it: a grant of 300 becomes 600. It comes
  // before the balance is changed, so the mission, the floating number and the report show the
  // doubled sum.
  if (ads && ads->IsADSDouble && canDouble) amount = SaturatingAdd(amount, amount);
  const int before = curMoney;
  curMoney = SaturatingAdd(curMoney, amount);
  // What was really added can be less than the grant: 2147483600 plus 100 stops at 2147483647, so
  // 47 was gained.
  const int gained = curMoney - before;
  SendMission(MissionConditionType::EarnMoney, gained);
  if (gained > 0) {
    ShowGain(0, gained);
    // The road's own earnings come many times a minute; the run's counters book them by channel.
    if (!ResourcesChannel::IsEarning(channel)) ReportGain("AddMoney", "Money", gained, channel);
  }
  UpdateHudBalances();
  RefreshUpgrades(true);
  PlayerPrefs::SetInt(WorldKey(G::MONEY), curMoney);
  return true;
}

// All or nothing: on false the balance, the HUD and the store are unchanged, so the caller must
// test the result before handing anything out.
bool GameManager::UseMoney(int amount, const std::string& channel) {
  if (RefuseAmount("UseMoney", amount, channel)) return false;
  if (curMoney < amount) {
    Log::Warn("{}花钱渠道有问题", channel);
    return false;
  }
  curMoney -= amount;
  UpdateHudBalances();
  // The mission counts the price paid, after the balance has been lowered, so a refused purchase
  // makes no progress.
  SendMission(MissionConditionType::UseMoney, amount);
  RefreshUpgrades(false);
  PlayerPrefs::SetInt(WorldKey(G::MONEY), curMoney);
  return true;
}

// Sets the balance outright: no mission progress, no floating number and no upgrade refresh.
// Negative input is logged and stored as 0.
void GameManager::SetMoney(int amount) {
  if (amount < 0) {
    Log::Warn("GameManager:: SetMoney=> amount 传入参数是个负数 {}", amount);
    amount = 0;
  }
  curMoney = amount;
  PlayerPrefs::SetInt(WorldKey(G::MONEY), curMoney);
  UpdateHudBalances();
}

bool GameManager::AddDiamonds(int amount, const std::string& channel) {
  if (RefuseAmount("AddDiamonds", amount, channel)) return false;
  // 20000 itself is accepted and 20001 is refused. The error name carries the channel, the balance
  // and the amount, so the event can be told apart in the analytics.
  if (amount > kDiamondLimit) {
    ReportError("Error_a_channel:" + channel + ":" + std::to_string(curDiamonds) + "_" + std::to_string(amount),
                "GameManager:: AddDiamonds=> refused, above " + std::to_string(kDiamondLimit));
    return false;
  }
  const int diamondsBefore = curDiamonds;
  curDiamonds = SaturatingAdd(curDiamonds, amount);
  ReportGain("AddDiamonds", "Diamond", curDiamonds - diamondsBefore, channel);
  RefreshUpgrades(true);
  UpdateHudBalances();
  ShowGain(1, amount);
  PlayerPrefs::SetInt(G::DIAMONDS, curDiamonds);
  return true;
}

// Three refusals in order: a non-positive amount, one above the limit, one above the balance. The
// last two are reported under different names. The cost sound plays only after these checks, so a
// failed purchase is silent.
bool GameManager::UseDiamonds(int amount, const std::string& channel) {
  if (RefuseAmount("UseDiamonds", amount, channel)) return false;
  if (amount > kDiamondLimit) {
    ReportError("Error_u_channel:" + channel + ":" + std::to_string(curDiamonds) + "_" + std::to_string(amount),
                "GameManager:: UseDiamonds=> refused, above " + std::to_string(kDiamondLimit));
    return false;
  }
  if (curDiamonds < amount) {
    ReportError("Error_Use_channel:" + channel + ":" + std::to_string(curDiamonds) + "_" + std::to_string(amount),
                "GameManager:: UseDiamonds=> 不够钱 " + std::to_string(amount));
    return false;
  }
  if (AudioManager* audio = AudioManager::instance.get()) audio->DCost_UI();
  curDiamonds -= amount;
  UpdateHudBalances();
  RefreshUpgrades(false);
  PlayerPrefs::SetInt(G::DIAMONDS, curDiamonds);
  return true;
}

// Same path as the other gains, plus the manager panel's red mark, because coins may have made
// something there affordable.
bool GameManager::AddCoin(int count, const std::string& channel) {
  if (RefuseAmount("AddCoin", count, channel)) return false;
  const int coinsBefore = curCoin;
  curCoin = SaturatingAdd(curCoin, count);
  ReportGain("AddCoin", "Coin", curCoin - coinsBefore, channel);
  if (PlayUI* hud = playUI.get()) {
    hud->UpdateCoin(curCoin);
    if (DirectorPanel* panel = hud->directorPanel.get()) panel->ShowRedNode();
  }
  PlayerPrefs::SetInt(G::COIN, curCoin);
  RefreshUpgrades(true);
  return true;
}

bool GameManager::UseCoin(int count, const std::string& channel) {
  if (RefuseAmount("UseCoin", count, channel)) return false;
  if (curCoin < count) {
    Log::Warn("{} GameManager:: UseCoin=> not enough coins for {}", channel, count);
    return false;
  }
  curCoin -= count;
  if (PlayUI* hud = playUI.get()) hud->UpdateCoin(curCoin);
  PlayerPrefs::SetInt(G::COIN, curCoin);
  return true;
}

// The ticket key is a literal here, in Start, in UseTickts and in SetTicktsCount. The four must
// stay the same, or a change would not be found at the next start.
bool GameManager::AddTickts(int count, const std::string& channel) {
  if (RefuseAmount("AddTickts", count, channel)) return false;
  const int ticketsBefore = curTickets;
  curTickets = SaturatingAdd(curTickets, count);
  ReportGain("AddTickts", "Ticket", curTickets - ticketsBefore, channel);
  if (PlayUI* hud = playUI.get()) hud->UpdateTickets(curTickets);
  PlayerPrefs::SetInt("product_ad_tickets_count", curTickets);
  RefreshUpgrades(true);
  return true;
}

// The parameter order differs from the other Use methods: channel first, then count. A shortage
// returns false without a log line.
bool GameManager::UseTickts(const std::string& channel, int count) {
  if (RefuseAmount("UseTickts", count, channel)) return false;
  if (curTickets < count) return false;
  curTickets -= count;
  if (PlayUI* hud = playUI.get()) hud->UpdateTickets(curTickets);
  PlayerPrefs::SetInt("product_ad_tickets_count", curTickets);
  return true;
}

void GameManager::SetTicktsCount(int count) {
  curTickets = std::max(count, 0);
  if (PlayUI* hud = playUI.get()) hud->UpdateTickets(curTickets);
  PlayerPrefs::SetInt("product_ad_tickets_count", curTickets);
}

// Counts minutes for this world. The null currency keeps it out of the analytics, and the HUD is
// not refreshed here.
bool GameManager::AddOfflineTime(int count, const std::string& channel) {
  if (RefuseAmount("AddOfflineTime", count, channel)) return false;
  const int minutesBefore = curTime;
  curTime = SaturatingAdd(curTime, count);
  ReportGain("AddOfflineTime", nullptr, curTime - minutesBefore, channel);
  PlayerPrefs::SetInt(WorldKey(G::OFFLINETIME), curTime);
  return true;
}

// Serves the four spendable balances; stars, chests, cards and offline time return false. Money
// goes in with canDouble set, so a running doubling ad applies here too.
bool GameManager::AddResources(ResourcesType type, int count) {
  switch (type) {
    case ResourcesType::Money: return AddMoney(count, "", true);
    case ResourcesType::Diamond: return AddDiamonds(count, "");
    case ResourcesType::Coin: return AddCoin(count, "");
    case ResourcesType::Ticket: return AddTickts(count, "");
    default: return false;
  }
}

bool GameManager::UseResources(ResourcesType type, int count, const std::string& channel) {
  switch (type) {
    case ResourcesType::Money: return UseMoney(count, channel);
    case ResourcesType::Diamond: return UseDiamonds(count, channel);
    case ResourcesType::Coin: return UseCoin(count, channel);
    case ResourcesType::Ticket: return UseTickts(channel, count);
    default: return false;
  }
}

bool GameManager::IsEnoughResources(ResourcesType type, int count) const {
  switch (type) {
    case ResourcesType::Money: return curMoney >= count;
    case ResourcesType::Diamond: return curDiamonds >= count;
    case ResourcesType::Coin: return curCoin >= count;
    case ResourcesType::Ticket: return curTickets >= count;
    default: return false;
  }
}

// Stars are read from the store, since the hub keeps no copy, and are held at 0 or above. A type
// without a balance gives -1, which callers must not take for an amount.
int GameManager::GetCurResources(ResourcesType type) const {
  switch (type) {
    case ResourcesType::Money: return curMoney;
    case ResourcesType::Diamond: return curDiamonds;
    case ResourcesType::Coin: return curCoin;
    case ResourcesType::Ticket: return curTickets;
    case ResourcesType::Star: return PlayerPrefs::GetIntIn(WorldKey(G::SCENE_STAR), 0, 0, std::numeric_limits<int>::max());
    case ResourcesType::OfflineTime: return curTime;
    default: return -1;
  }
}

// Sorts a reward by kind: balances fly as icons and are credited by FlyCoins, chests are opened,
// cards go to the manager they belong to. Stars and other types fall to the default and do
// nothing.
void GameManager::GetReward(ResourcesType type, int value, const std::string& channel, const std::any& extra) {
  if (RefuseAmount("GetReward", value, channel)) return;
  const Vector3 centre(static_cast<float>(engine::Screen::width()) * 0.5f,
                       static_cast<float>(engine::Screen::height()) * 0.5f, 0.0f);
  switch (type) {
    case ResourcesType::Money:
    case ResourcesType::Diamond:
    case ResourcesType::Coin:
    case ResourcesType::Ticket:
    case ResourcesType::OfflineTime:
      // The icon count is at least 10, and FlyCoins cuts it at 15: a reward of 3 shows 10 icons,
      // 12 shows 12 and 500 shows 15. The type travels as its name, which must match the literals
      // FlyCoins compares.
      FlyCoins(value, std::max(value, 10), centre, std::string(ResourcesTypeName(type)), channel, true);
      return;
    case ResourcesType::FreeChest: ChestCtrl::Instance().OpenChests(ChestType::Free, value, nullptr); return;
    case ResourcesType::RareChest: ChestCtrl::Instance().OpenChests(ChestType::Rare, value, nullptr); return;
    case ResourcesType::EpicChest: ChestCtrl::Instance().OpenChests(ChestType::Epic, value, nullptr); return;
    case ResourcesType::RareCard:
    case ResourcesType::EpicCard: {
      // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
      // be exactly int; an id packed as long counts as missing.
      const int* directorId = std::any_cast<int>(&extra);
      if (!directorId) {
        Log::Error("GameManager::GetReward: a card reward without a manager id ({})", channel);
        return;
      }
      DirectorManager::Instance()->AddDirectorCards(*directorId, value, channel);
      return;
    }
    default: return;
  }
}

// ---- flying reward icons -----------------------------------------------------------------------

void GameManager::CreateFlyPool(const char* poolName, const engine::PrefabRef& prefab, int maxCount,
                                engine::Transform* parent) {
  // A missing template leaves the pool registered but without a way to make icons. The template is
  // copied into the closure, which the pool keeps for later.
  auto pool = ObjectPoolManager::instance().CreateObjectPool<ObjectPool>(poolName);
  if (!pool) return;
  pool->ResetMaxCount(maxCount);
  pool->ResetParent(parent);
  if (!prefab) {
    Log::Warn("GameManager: no icon template for {}", poolName);
    return;
  }
  pool->SetPrefab([prefab](engine::Transform* p) { return engine::Instantiate(prefab, p); });
}

void GameManager::InitObjectPool() {
  engine::GameObject* root = canvasObj.get();
  engine::RectTransform* parent = engine::RectTransform::Create("UIFlyParent", root ? root->transform() : nullptr);
  parent->SetLayoutValues({0, 0}, {1, 1}, {0, 0}, {0, 0});  // the whole HUD
  CreateFlyPool(G::FLY_MONEY_POOL, flyMoneyPrefab, 15, parent);
  CreateFlyPool(G::FLY_COIN_POOL, flyCoinPrefab, 15, parent);
  // One flight uses up to 15 icons, so 15 covers a single full flight. Stars get 60, enough for
  // four, and their icons also stay half a second longer after landing.
  CreateFlyPool(G::FLY_STAR_POOL, flyStarPrefab, 60, parent);
  CreateFlyPool(G::FLY_DIAMOND_POOL, flyDiamondPrefab, 15, parent);
  CreateFlyPool(G::FLY_TICKET_POOL, flyTicketPrefab, 15, parent);
  CreateFlyPool(G::FLY_TIME_POOL, flyTimePrefab, 15, parent);
  CreateFlyPool(G::FLY_MUNICIPAL_POOL, flyMunicipalPrefab, 15, parent);
  // These icons hang under their own HUD button; if the HUD or the button is missing they fall
  // back to the common parent.
  engine::GameObject* municipal = playUI ? playUI->municipalShowBtn.get() : nullptr;
  CreateFlyPool(G::MUNICIPAL_POOL, MunicipalPrefab, 15, municipal ? municipal->transform() : parent);
}

// The amount is what is credited, the count is only how many icons fly. Even a count of 0 grants
// the full amount. "Star" and "Municipal" flights credit nothing here.
void GameManager::FlyCoins(int amount, int count, const Vector3& start, const std::string& type,
                           const std::string& channel, bool canDouble) {
  count = std::clamp(count, 0, kFlyMaxIcons);
  // Money is the default, so an unknown type name shows money icons; the crediting below compares
  // the name itself and grants nothing for it.
  std::string poolName = G::FLY_MONEY_POOL;
  if (type == "Diamond") poolName = G::FLY_DIAMOND_POOL;
  else if (type == "Coin") poolName = G::FLY_COIN_POOL;
  else if (type == "Ticket") poolName = G::FLY_TICKET_POOL;
  else if (type == "OfflineTime") poolName = G::FLY_TIME_POOL;
  else if (type == "Star") poolName = G::FLY_STAR_POOL;
  else if (type == "Municipal") poolName = G::FLY_MUNICIPAL_POOL;

  engine::Random& random = engine::Engine::Get().random();
  std::vector<engine::Ref<engine::GameObject>> icons;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* icon = ObjectPoolManager::instance().GetGameObject(poolName, 0.0f);
    // A pool that hands out no icon makes the flight thinner without affecting the grant.
    if (!icon) continue;
    FlyCoin* fly = icon->GetOrAddComponent<FlyCoin>();
    const float r = fly->range;
    // Stars spread sideways by whole units between -6 and 6, other icons by the range set on their
    // FlyCoin. The position is kept in startPos as the fixed start of the flight.
    const float x = type == "Star" ? static_cast<float>(random.Range(-6, 6)) : random.Range(-r, r);
    const float y = random.Range(-r, r);
    fly->startPos = start + Vector3(x, y, 0);
    icon->transform()->SetPosition(fly->startPos);
    icons.emplace_back(icon);
  }
  // The icons are a picture of a grant already made: credited now, the grant reaches the store
  // with whatever claim marked it taken, and a quit during the flight loses nothing.
  if (type == "Money") AddMoney(amount, channel, canDouble);
  else if (type == "Diamond") AddDiamonds(amount, channel);
  else if (type == "Coin") AddCoin(amount, channel);
  else if (type == "Ticket") AddTickts(amount, channel);
  else if (type == "OfflineTime") AddOfflineTime(amount, channel);
  Haptics::Feedback(0.5f);
  if (type == "Star") StartRoutine(WaitStarFx());
  // Hands the list over to the coroutine, so icons is empty afterwards and must not be used below
  // this line.
  StartRoutine(FLyCoins_(std::move(icons), type, poolName));
}

// The arguments are copies owned by the coroutine. The target is read once at the start, so a HUD
// element that moves during the flight is not followed.
engine::Routine GameManager::FLyCoins_(std::vector<engine::Ref<engine::GameObject>> icons, std::string type,
                                       std::string poolName) {
  Vector3 target(0, 0, 0);
  if (PlayUI* hud = playUI.get()) {
    if (type == "Money") target = hud->CollectMoneyPosition();
    else if (type == "Diamond") target = hud->CollectDiamondsPosition();
    else if (type == "Coin") target = PlayUI::PositionOf(hud->coinText);
    else if (type == "Ticket" || type == "OfflineTime") target = PlayUI::PositionOf(hud->ticketsText);
    else if (type == "Star") target = hud->CollectStarMovePosition();
    else if (type == "Municipal") target = PlayUI::PositionOf(hud->municipalShowBtn);
  }
  float elapsed = 0;
  while (elapsed < kFlyDuration) {
    elapsed += engine::Time::deltaTime();
    // The clamp makes the last frame land exactly: if the elapsed time overshoots the duration, t
    // is still 1 and the icon sits on the target.
    const float t = engine::Mathf::Clamp01(elapsed / kFlyDuration);
    for (const auto& ref : icons) {
      engine::GameObject* icon = ref.get();
      // The flight lasts many frames, and an icon can be destroyed in between; such a reference is
      // skipped.
      if (!icon) continue;
      if (FlyCoin* fly = icon->GetComponent<FlyCoin>())
        icon->transform()->SetPosition(engine::Vec3::Slerp(fly->startPos, target, t));
    }
    co_await engine::WaitForEndOfFrame();
  }
  const float keep = type == "Star" ? 0.5f : 0.0f;
  // Each icon goes back through its own routine, so the half second that stars stay delays neither
  // the others nor the HUD effect below.
  for (const auto& icon : icons) StartRoutine(WaitDes(icon, poolName, keep));
  if (PlayUI* hud = playUI.get()) {
    if (type == "Money") hud->BlowCoinText();
    if (type == "Diamond") hud->BlowDiamondText();
  }
}

engine::Routine GameManager::WaitStarFx() {
  co_await engine::WaitForSeconds(0.5);
  if (PlayUI* hud = playUI.get()) hud->MoveFX();
}

// The pool name must be the one the icon came from. Each icon gives its own short buzz, so a
// flight of 15 buzzes 15 times on landing besides the one at its start.
engine::Routine GameManager::WaitDes(engine::Ref<engine::GameObject> icon, std::string poolName, float delay) {
  if (delay > 0) co_await engine::WaitForSeconds(delay);
  Haptics::Feedback(0.5f);
  if (engine::GameObject* go = icon.get()) ObjectPoolManager::instance().RemoveGameObject(poolName, go, true);
}

// Style 1 gives the name of the resource instead of the count, but only for money and coins.
// Offline time shows its minutes in either style.
std::string GameManager::GetResourcesShowTips(ResourcesType type, int count, int style) const {
  const std::string s = G::FormatNum(count);
  switch (type) {
    case ResourcesType::Money: return style == 1 ? "Money" : s;
    case ResourcesType::Coin: return style == 1 ? "M points" : s;
    case ResourcesType::OfflineTime: return s + " min";
    default: return s;
  }
}

// Adds what one visitor pays at the five facilities; a missing one adds nothing. With charges of
// 10, 20, 30, 15 and 25 and a bus fare of 5, a VIP brings 100 and another visitor 105.
int GameManager::GetOneVisitorCharge(bool vip) const {
  GameSceneManager* registry = Registry(gameSceneManager);
  if (!registry) return 0;
  int sum = 0;
  if (ParkingLot* p = registry->parkingLot.get()) sum = SaturatingAdd(sum, p->GetVIpParkingCharge());
  if (Reception* r = registry->reception.get()) sum = SaturatingAdd(sum, r->GetVIpReceptionCharge());
  if (Church* c = registry->church.get()) sum = SaturatingAdd(sum, c->GetVIpChurchCharge());
  if (Morgue* m = registry->morgue.get()) sum = SaturatingAdd(sum, m->GetVIpMorgueCharge());
  if (Cemetery* c = registry->cemetery.get()) {
    sum = SaturatingAdd(sum, c->GetVIpCemetreyCharge());
    if (!vip)
      sum = SaturatingAdd(sum, c->GetBusFare());
  }
  return sum;
}

// Applies the ad's price factor while it runs. The result is cut, not rounded: 99 at a factor of
// 0.5 is 49.5 and costs 49.
int GameManager::AdsReduceCosts(float amount) const {
  AdsCtrl* ads = playUI ? playUI->adsCtrl.get() : nullptr;
  if (ads && ads->IsADSReduceCosts && G::dc.gd) return TruncateToInt(amount * G::dc.gd->Adsratiomsg.ReduceCostssatio);
  return TruncateToInt(amount);
}

// Writes both keys together. 12.75 is stored as 12 and as 12.75, and loading returns 12.75.
void GameManager::SetSumOfAllUnits(float sum) {
  SumOfAllUnits = sum;
  PlayerPrefs::SetInt(WorldKey(G::SUMOFALLUNITS), TruncateToInt(sum));
  PlayerPrefs::SetFloat(WorldKey(kSumOfAllUnitsExact), sum);
}

float GameManager::LoadSumOfAllUnits() const {
  const int truncated = PlayerPrefs::GetInt(WorldKey(G::SUMOFALLUNITS), 0);
  // Whatever wrote only the truncated key since (an older build, the level store) wins.
  if (PlayerPrefs::HasKey(WorldKey(kSumOfAllUnitsExact))) {
    const float exact = PlayerPrefs::GetFloat(WorldKey(kSumOfAllUnitsExact), 0.0f);
    // If the integer key has since become 20, the stored 12.75 cuts to 12, the two disagree and 20
    // is returned.
    if (TruncateToInt(exact) == truncated) return exact;
  }
  return static_cast<float>(truncated);
}

// ---- touches -------------------------------------------------------------------------------------

void GameManager::ControlStart(Vector2 point) {
  if (ClickCallBack) {
    CallBack call = ClickCallBack;  // it may replace itself
    call();
  }
  if (m_bIsLockMouse) return;
  m_bIsUnFollow = true;
  if (Factory* f = factory.get()) f->isFollowWorship = false;
  if (!m_bIsNewbieGuide && playUI)
    if (RockerPanel* stick = playUI->rockerPanel.get()) stick->SetRockerBgPos(point);
  onClick = true;
  mouseOriginalPoint = point;
  mouseLastPoint = point;
  // Drops the steps of the previous drag, so the glide after this one averages its own movement
  // only.
  if (CameraManager* cam = cameraManager.get()) cam->CleanInertialMoveSpeeds();
}

// Pans by the distance since the last point. In the tutorial the view stays still, yet the last
// point is kept up to date, so no stale distance builds up.
void GameManager::ControlMove(Vector2 point) {
  if (m_bIsLockMouse || m_BGLockMouseMove) return;
  if (onClick && !m_bIsNewbieGuide) {
    if (CameraManager* cam = cameraManager.get()) {
      // (0, 0) marks that no earlier point is known, as ControlEnd leaves it. Taking the current
      // point gives a first step of zero; otherwise a finger at (500, 300) would throw the view
      // that far in one step.
      if (mouseLastPoint == Vector2(0, 0)) {
        mouseLastPoint = point;
        cam->CameraMove2();
      }
      const Vector2 delta = point - mouseLastPoint;
      cam->CameraMove(delta.x, delta.y);
    }
  }
  mouseLastPoint = point;
}

// Ends the drag, then decides from the distance between press and release whether it was a tap.
// People are tested first, then props, then buildings.
void GameManager::ControlEnd(Vector2 point) {
  // Comes before the lock test, so a release during a lock also resets the marker that ControlMove
  // looks for.
  mouseLastPoint = Vector2(0, 0);
  if (m_bIsLockMouse) return;
  if (!m_bIsNewbieGuide && onClick)
    if (CameraManager* cam = cameraManager.get()) cam->StartInertialMove();
  onClick = false;

  engine::Camera* view = engine::Camera::main();
  if (!view) return;
  const engine::Ray ray = view->ScreenPointToRay(Vector3(point, 0));
  const float distance = glm::length(point - mouseOriginalPoint);

  // A tapped manager post or actor ends the handling here. The other tags go on, so the prop and
  // building tests below still run after them.
  if (distance < kTapDistance) {
    if (auto hit = engine::Physics::Raycast(ray, kTapRayLength, kPeopleMask)) {
      engine::GameObject* go = hit->gameObject();
      const std::string& tag = go->tag();
      if (tag == "director") {
        if (DirectorPost* post = go->GetComponent<DirectorPost>()) {
          const DirectorData* data = post->directorData;
          // A post without data, or with a building name that cannot be parsed, gives no building;
          // it is logged and the tap ends there.
          const auto building = data ? ParseBuildingType(data->buildType) : std::nullopt;
          if (building)
            Bus()->SendEvent(GameEventKey::SelectBuilding, ParamList{static_cast<int>(*building), std::any(), true});
          else
            Log::Error("GameManager: manager post {} names no building", post->id);
          return;
        }
      } else if (tag == "actor") {
        SendMission(MissionConditionType::ClickAddSpeed, 1);
        if (Actor* actor = go->GetComponent<Actor>()) TapActor(actor);
        return;
      } else if (tag == "npc") {
        if (NPC* npc = go->GetComponent<NPC>()) npc->Clicked();
      } else if (tag == "Planem" || tag == "Planed" || tag == "Planec") {
        // Index 2 is missing here because TapActor uses it for the VIP offer. The numbers are
        // positions in adsSceneInteractions, so the order of that list matters.
        ShowSceneOffer(tag == "Planem" ? 0 : tag == "Planed" ? 1 : 3);
      } else if (tag == "SceneDiamonds" || tag == "SceneMoney") {
        if (ItemsBase* item = go->GetComponent<ItemsBase>()) item->OnClick();
      } else if (tag == "repairPoint") {
        if (RestorePoint* restore = go->GetComponentInParent<RestorePoint>(true))
          Bus()->SendEventNow(GameEventKey::ShowRepairPanel, ParamList{restore});
      }
    }
  }

  if (distance < kBuildingTapDistance) {
    // A prop in front shields the building behind it. Even a hit on the prop layer without a Prop
    // component stops the tap, because the building is tried only when no prop was hit.
    auto propHit = engine::Physics::Raycast(ray, kTapRayLength, kPropMask);
    Prop* prop = propHit ? propHit->gameObject()->GetComponent<Prop>() : nullptr;
    if (prop) {
      prop->TriggerEffect();
    } else if (!propHit) {
      if (auto building = engine::Physics::Raycast(ray, kTapRayLength, kBuildingMask))
        TapBuilding(building->gameObject(), building->point);
    }
  }

  // Not bound to a tap distance: a drag that ends away from buildings triggers it too. The
  // callback is copied first because it may replace itself while running.
  if (!engine::Physics::Raycast(ray, kTapRayLength, kBuildingMask) && ClickEndNotBuildingCallback) {
    CallBack call = ClickEndNotBuildingCallback;
    call();
  }
}

// A tap on one member of a group reaches the others. The helper accepts null, so a visitor without
// a related person needs no test of its own.
void GameManager::TapActor(Actor* actor) {
  auto clickWithFamily = [](Actor* a) {
    if (!a) return;
    a->Clicked();
    a->actorModel->FaimlyClick();
  };
  switch (actor->actorType) {
    case ActorType::Visitor:
      clickWithFamily(actor);
      clickWithFamily(actor->relatedPerson.get());
      return;
    // A family member passes the tap to its leader; without a leader nothing happens. The leader's
    // related person gets the plain click, without the family reaction.
    case ActorType::Faimly: {
      Actor* leader = actor->leader.get();
      if (!leader) return;
      clickWithFamily(leader);
      if (Actor* related = leader->relatedPerson.get()) related->Clicked();
      return;
    }
    default: {
      Actor* related = actor->relatedPerson.get();
      // Either side of the pair may be the VIP, so a tap on the companion counts as well. Pairs
      // without a VIP are ignored.
      const bool vip = actor->actorType == ActorType::VipVisitor || (related && related->actorType == ActorType::VipVisitor);
      if (!vip) return;
      clickWithFamily(actor);
      clickWithFamily(related);
      // The offer appears only while this world's VIP key is still 0; the click reaction above
      // happens either way.
      if (PlayerPrefs::GetInt(WorldKey(G::VIP_GOIN), 0) == 0) ShowSceneOffer(2);
      return;
    }
  }
}

// An index past the list or an empty entry shows nothing, so a scene may have fewer offers than
// the callers know.
void GameManager::ShowSceneOffer(size_t index) {
  AdsCtrl* ads = playUI ? playUI->adsCtrl.get() : nullptr;
  if (!ads || index >= ads->adsSceneInteractions.size()) return;
  if (AdsSceneInteraction* offer = ads->adsSceneInteractions[index].get()) offer->PanelShow();
}

// Turns the tag of the hit object into a building selection. The table covers plain buildings; the
// vault, the crematorium and single units need extra steps and are handled after it.
void GameManager::TapBuilding(engine::GameObject* hit, const Vector3& hitPoint) {
  static const std::pair<const char*, BuildingType> kSelect[] = {
      {"parking", BuildingType::Parking},     {"reception", BuildingType::Hall},
      {"church", BuildingType::Farewell},     {"morgue", BuildingType::Embalming},
      {"cemetery", BuildingType::Cemetery},   {"staff", BuildingType::Staff},
      {"memorial", BuildingType::Memorial},   {"cremation", BuildingType::Cremation},
      {"cremationIdle", BuildingType::CremationIdle}, {"boneAsh", BuildingType::BoneAsh},
      {"whiteCar", BuildingType::WhiteCar},
  };
  const std::string& tag = hit->tag();
  for (const auto& [name, building] : kSelect) {
    if (tag == name) {
      Bus()->SendEvent(GameEventKey::SelectBuilding, ParamList{static_cast<int>(building), std::any()});
      return;
    }
  }
  GameSceneManager* registry = Registry(gameSceneManager);
  if (tag == "vault") {
    Vault* vault = registry ? registry->vault.get() : nullptr;
    // A vault with tips waiting pays them out and opens no selection. With a sum of 0, or without
    // a vault, the tap selects the building.
    if (vault && vault->gratuitySum != 0)
      vault->ReceiveGratuity();
    else
      Bus()->SendEvent(GameEventKey::SelectBuilding, ParamList{static_cast<int>(BuildingType::Vault), std::any()});
  } else if (tag == "crematorium") {
    if (PlayUI* hud = playUI.get()) hud->ShowCrematoriumUnlockPanel();
  } else if (tag == "unit") {
    BuildingTag* unit = hit->GetComponent<BuildingTag>();
    // A unit needs its BuildingTag for the building and the id. Staff rooms and graves react to
    // the hit point first, then the selection goes out with the unit's id, where the plain
    // buildings send an empty value.
    if (!unit) return;
    if (unit->buildingType == BuildingType::Staff && registry)
      if (StaffLounge* lounge = registry->staffLounge.get()) lounge->ClickRoom(hitPoint, unit->tagId);
    if (unit->buildingType == BuildingType::Cemetery && registry)
      if (Cemetery* cemetery = registry->cemetery.get())
        cemetery->ClickCemetery(hitPoint.x, hitPoint.y, hitPoint.z, unit->tagId);
    Bus()->SendEvent(GameEventKey::SelectBuilding, ParamList{static_cast<int>(unit->buildingType), unit->tagId});
  }
}

// ---- camera requests and the world switch -------------------------------------------------------

void GameManager::OnUpdateCamera(const ParamList& params) {
  m_bIsUnFollow = true;
  // The first parameter must hold exactly an UpdateCanmeraMsg; the second, if present, a CallBack.
  // A second value of another type is ignored and the move runs without a callback.
  const UpdateCanmeraMsg* msg = params.empty() ? nullptr : std::any_cast<UpdateCanmeraMsg>(&params[0]);
  if (!msg) {
    Log::Error("GameManager: camera request without its message");
    return;
  }
  CallBack callBack;
  if (params.size() > 1)
    if (const CallBack* given = std::any_cast<CallBack>(&params[1])) callBack = *given;
  CameraManager* cam = cameraManager.get();
  if (msg->param2 == CameraFocusPurpose::BuildingLevelUp) {
    engine::Ref<CameraManager> camRef(cam);
    // A level-up turns camera updates back on once the move is done. This is joined to the
    // caller's callback and goes through a Ref, in case the camera manager is gone by then.
    callBack = Combine(std::move(callBack), [camRef] {
      if (CameraManager* c = camRef.get()) c->IsUpdateCamera = true;
    });
  }
  GameSceneManager* registry = Registry(gameSceneManager);
  if (!registry) return;
  Vector3 point(0, 0, 0);
  float size = 0;
  bool frame = false;
  // The facility named by updateTag fills in point and size. If it is not in this scene, frame
  // stays false and the camera does not move.
  auto ask = [&](auto& facility) {
    if (auto* f = facility.get()) frame = f->TryGetCameraPosition(msg->param1, msg->param2, point, size, callBack);
  };
  switch (static_cast<BuildingType>(msg->updateTag)) {
    case BuildingType::Parking: ask(registry->parkingLot); break;
    case BuildingType::Hall: ask(registry->reception); break;
    case BuildingType::Farewell: ask(registry->church); break;
    case BuildingType::Embalming: ask(registry->morgue); break;
    case BuildingType::Cemetery: ask(registry->cemetery); break;
    case BuildingType::Staff: ask(registry->staffLounge); break;
    case BuildingType::Vault: ask(registry->vault); break;
    case BuildingType::Memorial: ask(registry->memorial); break;
    case BuildingType::Cremation: ask(registry->cremation); break;
    case BuildingType::CremationIdle: ask(registry->cremationIdle); break;
    case BuildingType::BoneAsh: ask(registry->boneAsh); break;
    case BuildingType::WhiteCar: ask(registry->whiteCar); break;
    default: return;
  }
  if (!frame || !cam) return;
  cam->MoveToLookatPointByTime(point, 0.6f, callBack);
  // Position and size run side by side for 0.6 s. The callback rides on the move alone, so it is
  // not called twice. An overview asks for the small overshoot when zooming out.
  cam->MoveSizeByTime(size, 0.6f, nullptr, msg->param2 == CameraFocusPurpose::Overview);
}

void GameManager::OnChangeWorld(const ParamList& params) {
  const int* world = params.empty() ? nullptr : std::any_cast<int>(&params[0]);
  if (!world) {
    Log::Error("GameManager: world switch without a world id");
    return;
  }
  // The world already running is not loaded again. Ids other than 1 and 2 are refused before
  // anything is written to the store.
  if (*world == m_iWorldID) return;
  if (*world != 1 && *world != 2) {
    Log::Error("GameManager: no world {}", *world);
    return;
  }
  PlayerPrefs::SetInt(G::WORLD, *world);
  // The choice is written out before the load begins, so a quit during the switch still starts in
  // the chosen world.
  PlayerPrefs::Save();
  Bus()->SendEventNow(GameEventKey::SceneLoadTip, ParamList{*world});
  if (PlayUI* hud = playUI.get()) hud->WorldTipFalse();
  LoadScene(Scenes::GetSceneName(*world));
}

// Saves while the old scene's parking lot still exists. If the scene has a switch screen, that
// screen performs the load; otherwise the scene is loaded directly.
void GameManager::LoadScene(const std::string& sceneName) {
  SaveGameState();
  // Puts the shop's content back under the shop object before the scene changes. The search
  // includes inactive objects, so a closed shop is found too.
  if (ShopPanel* shop = engine::GameObject::FindObjectOfType<ShopPanel>(true))
    if (engine::GameObject* content = shop->panel.get()) content->transform()->SetParent(shop->transform());
  if (Switchmaploading* screen = SwitchScreen())
    screen->SwitchMap(sceneName);
  else
    engine::SceneManager::LoadScene(sceneName);
}

void GameManager::CloseBuildCollider(int index) {
  if (GameSceneManager* registry = Registry(gameSceneManager)) registry->CloseBuildCollider(index);
}

// Reached by the developer key 5, with NpcWorkNormal on key 6 to undo it. Reception, morgue and
// cemetery are covered; one that this scene lacks is skipped.
void GameManager::NpcWorkHard() {
  GameSceneManager* registry = Registry(gameSceneManager);
  if (!registry) return;
  if (Reception* r = registry->reception.get()) r->NpcWorkHard();
  if (Morgue* m = registry->morgue.get()) m->NpcWorkHard();
  if (Cemetery* c = registry->cemetery.get()) c->NpcWorkHard();
}

void GameManager::NpcWorkNormal() {
  GameSceneManager* registry = Registry(gameSceneManager);
  if (!registry) return;
  if (Reception* r = registry->reception.get()) r->NpcWorkNormal();
  if (Morgue* m = registry->morgue.get()) m->NpcWorkNormal();
  if (Cemetery* c = registry->cemetery.get()) c->NpcWorkNormal();
}
