// The crematorium wing in the world scene: its lock (restored, started, counted down across a
// restart, finished for diamonds, refused without stars or the named currency), the stations'
// rules (memorial seats, fees, the columbarium's reservations, buggies or walking) and the whole
// road with every station at work.
#include "../hub/HubFixture.h"

#include <algorithm>
#include <map>
#include <set>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/Counters.h"
#include "core/GameEventKey.h"
#include "core/MissionConditionType.h"
#include "upgrades/CostStatus.h"
#include "core/GameLinks.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "hud/PlayUI.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/final_rest/BoneAsh.h"
#include "facilities/final_rest/Cremation.h"
#include "facilities/final_rest/CremationIdle.h"
#include "facilities/final_rest/Crematorium.h"
#include "facilities/final_rest/Memorial.h"
#include "facilities/final_rest/WhiteCar.h"
#include "facilities/final_rest/WingBuild.h"
#include "goals/MissionMgr.h"
#include "goals/TaskItem.h"
#include "goals/TasksPanel.h"
#include "managers/DirectorManager.h"
#include "offers/OfflineRevenue.h"
#include "core/BinaryDateTime.h"
#include "upgrades/UpgradeCtrl.h"
#include "upgrades/WingBuildings.h"

namespace {

constexpr int kTick = 51;  // frames of one per-second tick
constexpr int64_t kNowMs = 1'700'000'000'000;

class WingTest : public HubFixture {
 protected:
  // The tables stay loaded from test to test: what a test changes in them is put back.
  ~WingTest() override {
    GameLinks::Reset();
    if (G::dc.gd && saved_) {
      Record() = record_;
      G::dc.gd->moduleRatiosDict.at(1)->ratio = ratio_;
    }
  }
  void Start() {
    HubFixture::Start();
    if (!saved_ && G::dc.gd) {
      record_ = Record();
      ratio_ = G::dc.gd->moduleRatiosDict.at(1)->ratio;
      saved_ = true;
    }
  }

  // A save of world 1 whose tutorial is done, with `stars` and `money`.
  static void Save(int stars, int money) {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt("World", 1);
    engine::PlayerPrefs::SetInt("Scene_Star1", stars);
    engine::PlayerPrefs::SetInt("Money1", money);
  }
  // The wing open with the first unit of every station bought.
  static void SaveOpenWing(int waitingGroups = 1) {
    Save(5, 0);
    engine::PlayerPrefs::SetInt(Crematorium::CREMATORIUM_UNLOCK, 1);
    for (const char* key : {"1_1701_17011", "1_1701_17012", "1_1702_17021", "1_1801_18011", "1_1801_18012",
                            "1_1802_18021", "1_1803_18031", "1_1804_18041", "1_1902_19021", "1_2001_20011",
                            "1_2002_20021", "1_2003_20031", "1_2102_21021"})
      engine::PlayerPrefs::SetInt(key, 1);
    engine::PlayerPrefs::SetInt("1_1901_19011", waitingGroups);
  }
  // The game was left `seconds` ago.
  static void LeftAgo(int seconds) {
    engine::PlayerPrefs::SetString(std::string(OfflineRevenue::PlayerOfflineTime) + "_1",
                                   BinaryDateTime::ToText(kNowMs - 1000LL * seconds));
  }
  GameSceneManager* Registry() { return Hub() ? Hub()->gameSceneManager.get() : nullptr; }
  Crematorium* Lock() { return Registry()->crematorium.get(); }
  void Ticks(int n) { Step(kTick * n); }
  static SceneModuleUnlockData& Record() { return *G::dc.gd->sceneModuleUnlockDatasDict.at(1); }
  // Every ordinary body goes to the wing.
  static void AllToCremation() {
    for (float& r : G::dc.gd->moduleRatiosDict.at(1)->ratio) r = 1;
  }

 private:
  SceneModuleUnlockData record_;
  std::vector<float> ratio_;
  bool saved_ = false;
};

TEST_F(WingTest, TheSavedStateRestoresTheLockAndTheUnlockKeyWins) {
  struct Case {
    const char* what;
    int unlocked, secondsLeft, awayFor;
    CrematoriumState state;
    float unlockTime;  // seconds left after the restore
  };
  const Case cases[] = {
      {"nothing saved", 0, 0, 0, CrematoriumState::Lock, 0},
      {"a countdown and the unlock key: the key wins", 1, 100, 0, CrematoriumState::Unlock, 0},
      {"a countdown, minus the time away", 0, 300, 120, CrematoriumState::Unlocking, 180},
      {"a countdown that ran out while away", 0, 100, 150, CrematoriumState::Unlocking, -50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save(2, 0);
    engine::PlayerPrefs::SetInt(Crematorium::CREMATORIUM_UNLOCK, c.unlocked);
    engine::PlayerPrefs::SetInt(Crematorium::CREMATORIUM_UNLOCK_TIME, c.secondsLeft);
    if (c.awayFor) LeftAgo(c.awayFor);
    Start();
    Crematorium* lock = Lock();
    ASSERT_TRUE(lock);
    EXPECT_EQ(lock->crematoriumState, c.state);
    EXPECT_EQ(Crematorium::IsUnlock(), c.state == CrematoriumState::Unlock);
    EXPECT_EQ(GameLinks::IsCrematoriumUnlocked(), c.state == CrematoriumState::Unlock);
    EXPECT_EQ(lock->lockModel->gameObject()->activeSelf(), c.state != CrematoriumState::Unlock);
    EXPECT_EQ(lock->unlockModel->gameObject()->activeSelf(), c.state == CrematoriumState::Unlock);
    if (c.state == CrematoriumState::Unlocking) {
      EXPECT_NEAR(lock->unlockTime, c.unlockTime, 1.5f);
      Ticks(1);
      // Ran out while away: the first tick opens the wing.
      EXPECT_EQ(lock->crematoriumState, c.unlockTime <= 1 ? CrematoriumState::Unlock : CrematoriumState::Unlocking);
    }
    // The wing's rooms are built only when it is open.
    EXPECT_EQ(Registry()->memorial->memorialRooms.empty(), lock->crematoriumState != CrematoriumState::Unlock);
  }
}

TEST_F(WingTest, TheUnlockCountsDownAndGoesOnAfterASaveAndReload) {
  Save(2, 40000);
  Start();
  Crematorium* lock = Lock();
  ASSERT_TRUE(lock);
  Record().time = 120;
  lock->UnlockPanel();
  ASSERT_EQ(lock->crematoriumState, CrematoriumState::Unlocking);
  EXPECT_EQ(Hub()->curMoney, 40000 - Record().cost);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Crematorium::CREMATORIUM_UNLOCKING), 1);
  Ticks(10);
  const int saved = engine::PlayerPrefs::GetInt(Crematorium::CREMATORIUM_UNLOCK_TIME);
  EXPECT_NEAR(saved, 110, 1);
  // Closed for 60 s: the countdown went on meanwhile.
  LeftAgo(60);
  Load();
  Step();
  lock = Lock();
  EXPECT_EQ(lock->crematoriumState, CrematoriumState::Unlocking);
  EXPECT_NEAR(lock->unlockTime, static_cast<float>(saved - 60), 1.5f);
  // The rest runs out; the wing opens and builds its rooms.
  Ticks(static_cast<int>(lock->unlockTime) + 2);
  EXPECT_EQ(lock->crematoriumState, CrematoriumState::Unlock);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(Crematorium::CREMATORIUM_UNLOCK), 1);
  EXPECT_FALSE(Registry()->memorial->memorialRooms.empty());
  ASSERT_TRUE(Hub()->m_upgradeCtrl->memorialBuilding) << "the wing's models come with the open wing";
}

TEST_F(WingTest, TheUnlockIsPaidInItsCurrencyOrRefusedNeverFree) {
  struct Case {
    const char* what;
    int stars, money, diamonds;
    const char* costType;
    int cost;
    CrematoriumState state;
    int moneyLeft, diamondsLeft;
  };
  const Case cases[] = {
      {"stars and money", 2, 30000, 0, "Money", 30000, CrematoriumState::Unlocking, 0, 0},
      {"too little money", 2, 29999, 0, "Money", 30000, CrematoriumState::Lock, 29999, 0},
      {"too few stars", 1, 30000, 0, "Money", 30000, CrematoriumState::Lock, 30000, 0},
      {"a price in diamonds", 2, 0, 600, "Diamond", 500, CrematoriumState::Unlocking, 0, 100},
      {"too few diamonds", 2, 30000, 100, "Diamond", 500, CrematoriumState::Lock, 30000, 100},
      {"diamonds above what one spend may take", 2, 0, 30000, "Diamond", 30000, CrematoriumState::Lock, 0, 30000},
      {"a currency the game does not know", 2, 30000, 30000, "Gems", 10, CrematoriumState::Lock, 30000, 30000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save(c.stars, c.money);
    engine::PlayerPrefs::SetInt(G::DIAMONDS, c.diamonds);
    Start();
    Record().costType = c.costType;
    Record().cost = c.cost;
    Lock()->UnlockPanel();
    EXPECT_EQ(Lock()->crematoriumState, c.state);
    EXPECT_EQ(Hub()->curMoney, c.moneyLeft);
    EXPECT_EQ(Hub()->curDiamonds, c.diamondsLeft);
  }
}

TEST_F(WingTest, TheDiamondFinishOpensOnlyWhenTheDiamondsArePaid) {
  for (const bool rich : {false, true}) {
    SCOPED_TRACE(rich ? "enough diamonds" : "too few diamonds");
    Save(2, 30000);
    engine::PlayerPrefs::SetInt(G::DIAMONDS, rich ? 500 : 1);
    Start();
    Crematorium* lock = Lock();
    lock->UnlockPanel();
    Ticks(1);
    const int price = lock->DiamondPrice();
    ASSERT_GT(price, 1);
    lock->CostDiamondUnlock();
    EXPECT_EQ(lock->crematoriumState, rich ? CrematoriumState::Unlock : CrematoriumState::Unlocking);
    EXPECT_EQ(Hub()->curDiamonds, rich ? 500 - price : 1);
    // Finished early: the countdown's seconds stay saved, the unlock key decides.
    EXPECT_GT(engine::PlayerPrefs::GetInt(Crematorium::CREMATORIUM_UNLOCK_TIME), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Crematorium::CREMATORIUM_UNLOCK), rich ? 1 : 0);
  }
}

TEST_F(WingTest, TheUnlockPanelShowsThePriceThenTheFinishAndClosesOnceTheWingIsOpen) {
  Save(2, 30000);
  Start();
  PlayUI* hud = Hub()->playUI.get();
  ASSERT_TRUE(hud && hud->crematoriumUnlockPanel);
  engine::GameObject* panel = hud->crematoriumUnlockPanel.get();
  auto shown = [panel](const char* part) { return panel->transform()->Find(part)->gameObject()->activeSelf(); };
  hud->ShowCrematoriumUnlockPanel();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_TRUE(shown("UnlockButton"));
  EXPECT_FALSE(shown("CompletButton"));
  EXPECT_FALSE(shown("NeedStar"));
  // The unlock button closes the panel and starts the countdown.
  panel->transform()->Find("UnlockButton")->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Lock()->crematoriumState, CrematoriumState::Unlocking);
  hud->ShowCrematoriumUnlockPanel();
  EXPECT_FALSE(shown("UnlockButton"));
  EXPECT_TRUE(shown("CompletButton"));
  EXPECT_TRUE(shown("NeedImage/UnlockingBg"));
  Ticks(1);
  EXPECT_EQ(panel->transform()->Find("CompletButton/CostText")->gameObject()->GetComponent<engine::Text>()->text(),
            std::to_string(Lock()->DiamondPrice()))
      << "the finish price follows the board";
  Lock()->UnlockComplet();
  hud->ShowCrematoriumUnlockPanel();
  EXPECT_FALSE(panel->activeSelf()) << "an open wing closes the panel at once";
}

TEST_F(WingTest, AFamilySitsOnTheSeatsLeftAfterOneOfFourIsDropped) {
  using engine::Vector3;
  const std::vector<Vector3> four{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
  struct Case {
    const char* what;
    std::vector<Vector3> seats;
    int drop;
    std::vector<float> xs;  // the seats taken, in order
  };
  const Case cases[] = {
      {"the first of four dropped", four, 0, {1, 2, 3}},
      {"the third of four dropped", four, 2, {0, 1, 3}},
      {"three seats: none dropped", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1, {0, 1, 2}},
      {"six seats (with the coffin stand's)", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}},
       5, {0, 1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto taken = Memorial::SeatsFor(c.seats, c.drop);
    ASSERT_EQ(taken.size(), c.xs.size());
    for (size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken[i].x, c.xs[i]);
  }
  // The scene's rooms seat a family of three after the drop.
  SaveOpenWing();
  Start();
  for (const MemorialRoom& room : Registry()->memorial->memorialRooms) EXPECT_GE(room.seats.size() - 1, 3u);
  for (const auto& group : Registry()->cremationIdle->crematoriumIdleRoom.seats) EXPECT_GE(group.size(), 4u);
}

TEST_F(WingTest, FeesTruncateTheirRatiosProducts) {
  DirectorManager& d = *DirectorManager::Instance();
  struct Case {
    const char* what;
    float DirectorManager::*ratio;
    float value, all;
    int (*fee)(int);
    int base, expected;
  };
  const Case cases[] = {
      {"furnace: 9 x 1.5 x 1.2 = 16.2", &DirectorManager::cremationCharge, 1.5f, 1.2f, Cremation::CremationFurnaceCharge, 9, 16},
      {"memorial: 7 x 3 (VIP) x 1.1 = 23.1", &DirectorManager::memorialCharge, 1.1f, 1, Memorial::MemorialCharge, 21, 23},
      {"waiting room: 5 x 1.2 x 1.5 = 9", &DirectorManager::cremationIdleCharge, 1.2f, 1.5f, CremationIdle::CremationIdleCharge, 5, 9},
      {"buggy: no module ratio", &DirectorManager::buggyCharge, 1.5f, 3, WhiteCar::WhiteCharge, 5, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float keep = d.*c.ratio, keepAll = d.allModuleChargeRatio;
    d.*c.ratio = c.value;
    d.allModuleChargeRatio = c.all;
    EXPECT_EQ(c.fee(c.base), c.expected);
    d.*c.ratio = keep;
    d.allModuleChargeRatio = keepAll;
  }
  EXPECT_EQ(BoneAsh::BoneAshCharge(7), 7) << "the columbarium's fee has no ratios";
}

TEST_F(WingTest, AHallCoolsOnceStoredAndReservedPlacesFillItAndTakesTheReservedUrnsStill) {
  SaveOpenWing();
  Start();
  BoneAsh* columbarium = Registry()->boneAsh.get();
  ASSERT_FALSE(columbarium->boneAshRooms.empty());
  columbarium->InitBoneAshRoomSize(1, true);  // three places
  BoneAshRoom* hall = columbarium->RoomOf(20011);
  ASSERT_TRUE(hall && hall->unlock);
  ASSERT_EQ(hall->count, 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(columbarium->ApplyIntoBoneAshRoom(), hall);
  EXPECT_TRUE(hall->Full());
  EXPECT_FALSE(hall->cooling) << "reservations alone do not cool a hall";
  EXPECT_EQ(columbarium->ApplyIntoBoneAshRoom(), nullptr) << "the only open hall is taken";
  std::vector<engine::Ref<Actor>> families;
  for (int i = 0; i < 3; ++i) {
    Actor* leader = engine::GameObject::Create("Leader")->AddComponent<Actor>();
    families.emplace_back(leader);
    columbarium->StartRoutine(columbarium->StorageOfBoneAshe(families.back(), hall), "store");
    Step(110);  // the two seconds of storing
    if (i == 0) {
      EXPECT_EQ(hall->count, 1);
      EXPECT_EQ(hall->readyLoadCount, 2);
      EXPECT_TRUE(hall->cooling) << "the first urn stored starts the cooling";
    }
  }
  EXPECT_EQ(hall->count, 3) << "the reserved urns are stored while the hall cools";
  EXPECT_EQ(hall->readyLoadCount, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(BoneAsh::Key(20011)), 3);
  Ticks(static_cast<int>(BoneAshRoom::coolTime) + 1);
  EXPECT_FALSE(hall->cooling);
  EXPECT_EQ(hall->count, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(BoneAsh::Key(20011)), 0);
}

// Only a store into a hall or a new capacity starts its cooling: a hall full by reservations
// alone stays warm through another hall's store or emptying.
TEST_F(WingTest, AHallCoolsOnlyAfterAStoreIntoItOrACapacityChange) {
  struct Case {
    const char* what;
    std::function<void(BoneAsh&, BoneAshRoom& other)> event;
    bool cools;
  };
  const Case cases[] = {
      {"a store into the other hall",
       [this](BoneAsh& b, BoneAshRoom& other) {
         Actor* leader = engine::GameObject::Create("Leader")->AddComponent<Actor>();
         other.readyLoadCount += 1;
         b.StartRoutine(b.StorageOfBoneAshe(engine::Ref<Actor>(leader), &other), "store");
         Step(110);
         ASSERT_EQ(other.count, 1);
       },
       false},
      {"the other hall emptied", [](BoneAsh& b, BoneAshRoom& other) { b.ResetBoneAsh(other); }, false},
      {"a capacity change", [](BoneAsh& b, BoneAshRoom&) { b.InitBoneAshRoomSize(1, false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveOpenWing();
    Start();
    BoneAsh* columbarium = Registry()->boneAsh.get();
    columbarium->InitBoneAshRoomSize(1, true);  // three places
    columbarium->AddBoneAshRoom(20012, 1, true);
    BoneAshRoom* reserved = columbarium->RoomOf(20011);
    BoneAshRoom* other = columbarium->RoomOf(20012);
    ASSERT_TRUE(reserved && other && other->unlock);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(columbarium->ApplyIntoBoneAshRoom(), reserved);
    ASSERT_TRUE(reserved->Full());
    c.event(*columbarium, *other);
    EXPECT_EQ(reserved->cooling, c.cools);
    EXPECT_FALSE(other->cooling) << "one urn of three";
    Ticks(2);
    EXPECT_EQ(reserved->curCoolingTime > 0, c.cools);
  }
}

// A buggy is a shuttle: its driver keeps the shuttle's speed, 8, on the road.
TEST_F(WingTest, BuggiesDriveAtTheShuttleSpeed) {
  SaveOpenWing();
  engine::PlayerPrefs::SetInt("1_2101_21011", 1);
  Start();
  WhiteCar* stand = Registry()->whiteCar.get();
  ASSERT_FALSE(stand->buses.empty());
  NPC* driver = stand->buses[0].driver.get();
  ASSERT_TRUE(driver);
  const engine::Vector3 from = driver->transform()->position();
  driver->SetPath(std::vector<engine::Vector3>{from + driver->transform()->forward() * 200.0f}, true);
  const float t0 = engine::Time::time();
  Step(50);
  const float travelled = engine::Vec3::Distance(driver->transform()->position(), from);
  EXPECT_NEAR(travelled / (engine::Time::time() - t0), 8.0f, 0.2f);
}

TEST_F(WingTest, WithoutABuggyFamiliesWalkAndABuggyPurchaseOpensOnlyWhatIsMissing) {
  SaveOpenWing();
  Start();
  WhiteCar* stand = Registry()->whiteCar.get();
  ASSERT_FALSE(stand->buses.empty());
  EXPECT_FALSE(stand->unlock) << "no buggy bought";
  engine::Ref<Actor> leader(engine::GameObject::Create("Leader")->AddComponent<Actor>());
  stand->ApplyDriveCar(leader.get());
  EXPECT_TRUE(stand->actorQueue.empty()) << "no queue without a buggy";
  EXPECT_EQ(leader->action.size(), 1u) << "it sets off on foot at the next frame";
  Step(2);
  EXPECT_TRUE(stand->actorQueue.empty());
  // This leader has no car in the lot, so it leaves the scene at once; it paid no fare.
  EXPECT_FALSE(leader) << "gone";
  EXPECT_EQ(Counters::Get("fees.crematorium_white_car"), 0);

  auto* model = static_cast<WhiteCarBuilding*>(Hub()->m_upgradeCtrl->whiteCarBuilding.get());
  ASSERT_TRUE(model);
  for (int level = 1; level <= 3; ++level) {
    SCOPED_TRACE(level);
    ASSERT_TRUE(BuildingLevelData::AddLevelByDataID(21011));
    model->Unlock(21011, false);
    model->Unlock(21011, false);  // twice: nothing more opens
    EXPECT_EQ(stand->OpenBuggies(), std::min<int>(WhiteCarBuilding::BuggyTotal(21011), static_cast<int>(stand->buses.size())));
  }
  EXPECT_TRUE(stand->unlock);
  Actor* rider = engine::GameObject::Create("Rider")->AddComponent<Actor>();
  stand->ApplyDriveCar(rider);
  EXPECT_EQ(stand->actorQueue.size(), 1u) << "with a buggy the family queues at the stand";
}

TEST_F(WingTest, AnUrnWaitsForItsFamilysGroupAndFreesNoOtherFamilysGroup) {
  SaveOpenWing();
  Start();
  CremationIdle* room = Registry()->cremationIdle.get();
  Cremation* furnaces = Registry()->cremation.get();
  CrematoriumIdleRoom& r = room->crematoriumIdleRoom;
  ASSERT_GE(r.Groups(), 2);
  ASSERT_TRUE(r.unlock[0]);
  ASSERT_FALSE(r.unlock[1]) << "one group open";
  engine::Ref<Actor> a(engine::GameObject::Create("A")->AddComponent<Actor>());
  engine::Ref<Actor> b(engine::GameObject::Create("B")->AddComponent<Actor>());
  room->ApplyIntoCrematoriumIdleRoom(a.get());
  room->ApplyIntoCrematoriumIdleRoom(b.get());
  Ticks(2);
  ASSERT_EQ(r.SeatOf(a.get()), 0);
  ASSERT_EQ(r.SeatOf(b.get()), -1) << "B waits for the group A holds";
  EXPECT_EQ(r.GetSeat(b.get()), 0);
  // B's urn is ready first: the carrier waits for B's group and leaves A's alone.
  NPC* carrier = furnaces->cremationRooms[0].npcBoneAsh.get();
  ASSERT_TRUE(carrier);
  furnaces->StartRoutine(furnaces->DeliverAsh(b, 0, nullptr), "DeliverAsh");
  Ticks(3);
  EXPECT_EQ(carrier->actorBehavior, ActorBehavior::Nothing);
  EXPECT_TRUE(r.use[0]) << "A still sits";
  // An urn for B handed over at group 0 would leave A's group held all the same.
  room->ActorOutCremationIdleRoom(b.get(), nullptr, 0);
  EXPECT_TRUE(r.use[0]);
  // A takes its urn and goes; B is seated, and its urn follows.
  room->ActorOutCremationIdleRoom(a.get(), nullptr, 0);
  EXPECT_FALSE(r.use[0]);
  Ticks(2);
  ASSERT_EQ(r.SeatOf(b.get()), 0);
  EXPECT_TRUE(r.use[0]);
  Ticks(2);
  EXPECT_EQ(carrier->actorBehavior, ActorBehavior::SendAshes);
  for (int s = 0; s < 60 && carrier->actorBehavior != ActorBehavior::Nothing; ++s) Ticks(1);
  EXPECT_EQ(carrier->actorBehavior, ActorBehavior::Nothing) << "delivered";
  EXPECT_FALSE(r.use[0]) << "B took its urn: no group is held";
  EXPECT_TRUE(room->cremationIdleActorList.empty());
}

TEST_F(WingTest, TheWingsModelsShowInTheUpgradePanelAndTheirPurchasesReachTheRooms) {
  Save(5, 100000);
  engine::PlayerPrefs::SetInt(Crematorium::CREMATORIUM_UNLOCK, 1);
  Start();
  Listen({GameEventKey::ShowUpgradePanel});
  GameSceneManager* r = Registry();
  struct Case {
    const char* what;
    int building, dataId;
    CostStatus status;
    std::function<bool()> done;
  };
  // The wing opens with its first room, furnace, sofa group and hall; more are bought.
  const int furnaceCharge = r->cremation->RoomOf(18011)->charge;
  const int waitingCharge = r->cremationIdle->crematoriumIdleRoom.charge;
  const Case cases[] = {
      {"a second memorial room", 17, 17012, CostStatus::Buy, [r] { return r->memorial->RoomOf(17012)->unlock; }},
      {"a dearer furnace", 18, 18011, CostStatus::Upgrade,
       [r, furnaceCharge] { return r->cremation->RoomOf(18011)->charge > furnaceCharge; }},
      {"a dearer waiting room", 19, 19021, CostStatus::Upgrade,
       [r, waitingCharge] { return r->cremationIdle->crematoriumIdleRoom.charge > waitingCharge; }},
      {"the first buggy", 21, 21011, CostStatus::Buy, [r] { return r->whiteCar->OpenBuggies() == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    recorder_.events.clear();
    EXPECT_FALSE(c.done());
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::SelectBuilding, ParamList{c.building, std::any()});
    Step(2);
    EXPECT_EQ(recorder_.Of(GameEventKey::ShowUpgradePanel).size(), 1u);
    EXPECT_EQ(Hub()->m_upgradeCtrl->m_curSelectBuding, Hub()->m_upgradeCtrl->ModelOf(c.building));
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::UnitUpgrade, ParamList{c.dataId, c.status});
    Step(2);
    EXPECT_TRUE(c.done());
  }
}

TEST_F(WingTest, ALevelUpKeepsTheOpenFurnacesLitAndTheStoredUrnsShown) {
  SaveOpenWing();
  engine::PlayerPrefs::SetInt(BoneAsh::Key(20011), 2);
  Start();
  Cremation* furnaces = Registry()->cremation.get();
  BoneAsh* columbarium = Registry()->boneAsh.get();
  auto lit = [furnaces](size_t i) {
    return furnaces->cremationRooms[i].furnace->Find("Fx_IncineratorFirePlane_1")->gameObject()->activeSelf();
  };
  ASSERT_TRUE(furnaces->cremationRooms[0].unlock);
  ASSERT_FALSE(furnaces->cremationRooms[2].unlock);
  for (const bool init : {true, false}) {
    SCOPED_TRACE(init ? "at start" : "a level-up in play");
    // A new level model comes with its furnaces dark.
    for (auto& room : furnaces->cremationRooms) room.furnace->Find("Fx_IncineratorFirePlane_1")->gameObject()->SetActive(false);
    furnaces->UpgradeScene(2, init);
    columbarium->UpgradeScene(2, init);
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(2));
    const BoneAshRoom& hall = *columbarium->RoomOf(20011);
    EXPECT_EQ(hall.count, 2) << "the stored urns were restored";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(columbarium->GetBox(hall, k)->gameObject()->activeSelf(), k < 2);
  }
}

// Every station at work: bodies routed to the wing pass the memorial rooms, the furnaces, the
// waiting room (one sofa group for two furnaces, so urns come ready before their families are
// seated) and the columbarium, and leave by buggy.
TEST_F(WingTest, TheWholeRoadServesEveryFamilyOnceAndHoldsNoGroup) {
  SaveOpenWing(1);
  engine::PlayerPrefs::SetInt("1_2101_21011", 1);
  Start();
  AllToCremation();
  Cremation* furnaces = Registry()->cremation.get();
  // Quick furnaces: urns come ready while the families before them still hold the sofa group.
  furnaces->InitCremationRoomWaitTime(2);
  furnaces->InitCremationRoomTidyCorpseTime(1);
  ASSERT_EQ(furnaces->cremationRooms.size(), 3u);
  std::vector<FurnaceState> seen{furnaces->cremationRooms[0].state};
  const int frames = 50 * 900;
  for (int i = 0; i < frames; ++i) {
    Step();
    const FurnaceState s = furnaces->cremationRooms[0].state;
    if (s != seen.back()) seen.push_back(s);
  }
  // The first furnace's cycle, in order.
  const std::vector<FurnaceState> cycle{FurnaceState::Free,     FurnaceState::Fetching,      FurnaceState::Burning,
                                        FurnaceState::Tidying,  FurnaceState::WaitingForAsh, FurnaceState::Cooling,
                                        FurnaceState::Free};
  ASSERT_GE(seen.size(), cycle.size());
  EXPECT_TRUE(std::equal(cycle.begin(), cycle.end(), seen.begin()));
  const int64_t cremated = Counters::Get("cremated");
  EXPECT_GE(cremated, 4);
  EXPECT_GE(Counters::Get("fees.cremation_fire"), 1);
  EXPECT_GE(Counters::Get("fees.memorial"), 1);
  EXPECT_GE(Counters::Get("fees.cremation_idle"), 1);
  // Drain: no new bodies for the wing, and every family in the wing finishes.
  for (float& ratio : G::dc.gd->moduleRatiosDict.at(1)->ratio) ratio = 0;
  Ticks(400);
  const int64_t finished = Counters::Get("cremated");
  EXPECT_EQ(Counters::Get("urns_stored"), finished) << "each urn stored once";
  EXPECT_EQ(Counters::Get("buggy_rides"), finished) << "each family rode once";
  CrematoriumIdleRoom& r = Registry()->cremationIdle->crematoriumIdleRoom;
  EXPECT_TRUE(std::none_of(r.use.begin(), r.use.end(), [](bool u) { return u; })) << "no group held";
  EXPECT_TRUE(Registry()->cremationIdle->cremationIdleActorList.empty());
  EXPECT_TRUE(Registry()->whiteCar->actorQueue.empty());
}

// One furnace's cycle as the player sees it: the furnace burns ("Fire") only while a body is in
// it, the ash carrier waits at its furnace turned towards the room, the ash comes out onto its
// barrow at the stove seat, and the barrow goes to its carrying spot when the furnace cools.
TEST_F(WingTest, AFurnaceBurnsWhileABodyIsInItAndItsAshComesOutOntoTheAshCarriersBarrow) {
  SaveOpenWing(1);
  Start();
  AllToCremation();
  Cremation* furnaces = Registry()->cremation.get();
  furnaces->InitCremationRoomWaitTime(3);
  furnaces->InitCremationRoomTidyCorpseTime(2);
  CremationRoom& room = furnaces->cremationRooms.at(0);
  engine::Animator* furnace = room.furnace->gameObject()->GetComponent<engine::Animator>();
  ASSERT_TRUE(furnace);
  NPC* ash = room.npcBoneAsh.get();
  ASSERT_TRUE(ash);
  engine::Transform* barrow = ash->transform()->Find("barrow");
  ASSERT_TRUE(barrow);
  const engine::Vector3 seat = room.stoveSeat->position() + engine::Vector3(0, 1, 0);
  const engine::Vector3 forward = furnaces->transform()->forward();
  // What the furnace plays in each state, the burn (its bar shown) apart from the pause after it.
  std::map<std::pair<FurnaceState, bool>, std::set<std::string>> played;
  float facing = 1, nearest = 1e9f;
  int cooling = 0;
  for (int i = 0; i < 50 * 900 && cooling < 75; ++i) {
    Step();
    played[{room.state, room.bar->activeSelf()}].insert(furnace->GetCurrentStateName());
    if (room.state == FurnaceState::Burning) facing = glm::dot(ash->transform()->forward(), forward);
    if (room.state == FurnaceState::Tidying && barrow->gameObject()->activeInHierarchy())
      nearest = std::min(nearest, engine::Vec3::Distance(barrow->position(), seat));
    if (room.state == FurnaceState::Cooling) ++cooling;
  }
  ASSERT_EQ(cooling, 75) << "the first furnace never cooled";
  using Key = std::pair<FurnaceState, bool>;
  const std::pair<Key, const char*> expected[] = {{{FurnaceState::Free, false}, "Idle"},
                                                  {{FurnaceState::Burning, true}, "Fire"},
                                                  {{FurnaceState::Burning, false}, "Idle"},
                                                  {{FurnaceState::Tidying, true}, "Idle"}};
  for (const auto& [key, state] : expected)
    EXPECT_EQ(played[key], std::set<std::string>{state}) << static_cast<int>(key.first) << " " << key.second;
  EXPECT_LT(facing, -0.99f) << "the ash carrier does not face the room while the body burns";
  EXPECT_LT(nearest, 0.05f) << "the ash never reached the stove seat on the barrow";
  const engine::Vector3 carried = barrow->localPosition();
  EXPECT_NEAR(carried.x, 0, 1e-3f);
  EXPECT_NEAR(carried.y, 1.1f, 1e-3f);
  EXPECT_NEAR(carried.z, 0.5f, 1e-3f);
}

// A body that gets its room while it is still walking in from the morgue walks that walk to its
// end and turns off towards the room there, straight across from where it then stands: no step
// back to a point it has passed.
TEST_F(WingTest, ABodyTurnsTowardsItsMemorialRoomWhereItsWalkInEnds) {
  SaveOpenWing(1);
  Start();
  AllToCremation();
  Memorial* memorial = Registry()->memorial.get();
  ASSERT_TRUE(memorial);
  const engine::Vector3 forward = memorial->transform()->forward();
  engine::Ref<Actor> walking;  // given its room with some of its walk in left
  engine::Vector3 corner(0);
  for (int i = 0; i < 50 * 300; ++i) {
    const std::vector<engine::Ref<Actor>> waiting = memorial->memorialActorList;
    Step();
    if (!walking && !waiting.empty() && memorial->memorialActorList.size() < waiting.size() && waiting.front() &&
        waiting.front()->pathNode.size() > 4) {
      walking = waiting.front();
      corner = walking->pathNode[walking->pathNode.size() - 4];  // then the door, two points at the seat
    }
    if (walking && walking->pathNode.size() == 4) {  // at the end of its walk in
      EXPECT_NEAR(glm::dot(corner - walking->transform()->position(), forward), 0, 1e-3f)
          << "the corner is not across from where the walk in ended";
      return;
    }
  }
  FAIL() << "no body was given a memorial room while still walking in";
}

// The go button of a task on the best memorial room: the camera frames the room, then the unit
// card is selected at once and the pointer stands over the room a frame later.
TEST_F(WingTest, ATasksGoButtonFramesTheBestMemorialRoomAndPointsAtItAFrameAfterItsCard) {
  SaveOpenWing(1);
  Start();
  Step(3);
  auto* panel = engine::GameObject::FindObjectOfType<TasksPanel>();
  ASSERT_TRUE(panel);
  // The second task of the first batch stands for one on the memorial rooms.
  std::shared_ptr<Mission> task = MissionMgr::Instance()->GetMission(102);
  ASSERT_TRUE(task);
  const MissionConditionType kind = task->m_conditionType;
  task->m_conditionType = MissionConditionType::UpgradeMemorialRoom;
  Tap(UiCentre(panel->openBtn.get()));
  Step(30);
  auto* row = dynamic_cast<TaskItem*>(panel->Row(1));
  ASSERT_TRUE(row && row->TaskID() == 102);
  Listen({GameEventKey::TaskGoGuide, GameEventKey::SetForceSelecteUnitUI});
  Tap(UiCentre(row->getRewardsBtn.get()));
  int cardFrame = -1, pointerFrame = -1;
  for (int frame = 0; frame < 150 && pointerFrame < 0; ++frame) {
    Step();
    if (cardFrame < 0 && !recorder_.Of(GameEventKey::SetForceSelecteUnitUI).empty()) cardFrame = frame;
    if (!recorder_.Of(GameEventKey::TaskGoGuide).empty()) pointerFrame = frame;
  }
  task->m_conditionType = kind;
  ASSERT_GE(cardFrame, 0) << "no unit card was selected";
  ASSERT_GE(pointerFrame, 0) << "no pointer";
  EXPECT_GT(pointerFrame, cardFrame) << "the pointer waits for the bus's next delivery";
  const auto card = recorder_.Of(GameEventKey::SetForceSelecteUnitUI).front();
  EXPECT_EQ(std::any_cast<int>(card.params.at(0)), 17);
  const int room = std::any_cast<int>(card.params.at(1));
  engine::Transform* slot = wing::SlotOf(Registry()->memorial->buildIds, room);
  ASSERT_TRUE(slot) << room;
  const auto at = std::any_cast<engine::Vector3>(recorder_.Of(GameEventKey::TaskGoGuide).front().params.at(0));
  EXPECT_LT(engine::Vec3::Distance(at, slot->position() + engine::Vector3(-3.8f, 0, -4.2f)), 1e-3f);
}

}  // namespace
