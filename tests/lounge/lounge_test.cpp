// The staff lounge on a small hand-built scene: crews sent out and home in order, one coffin
// lift at a time, rest that survives a save and reload across time away (and a clock set back),
// the rest board's skips, and queue flags released by routines that are stopped half-way.
// The morgue is not in this scene: the test requests crews as it will.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../uifound/UiFoundSupport.h"
#include "config/BuildingLevelData.h"
#include "core/BinaryDateTime.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Clock.h"
#include "facilities/arrivals/Actor.h"
#include "hub/HubComponents.h"
#include "facilities/arrivals/StaffLounge.h"
#include "offers/OfflineRevenue.h"

namespace {

constexpr int64_t kNow = 1'800'000'000'000;  // ms since 1970, a fixed moment

class LoungeTest : public uifound::UiTest {
 protected:
  std::shared_ptr<engine::ManualClock> clock = std::make_shared<engine::ManualClock>(kNow, 3600);
  std::filesystem::path dir;
  engine::GameObject* bearer = nullptr;
  StaffLounge* lounge = nullptr;
  int bodies = 0;

  void SetUp() override {
    HubComponents::Register();
    engine.SetClock(clock);
    dir = std::filesystem::temp_directory_path() /
          ("lounge_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine.SetPrefsStore(engine::SqlitePrefsStore::Open(dir, clock.get()));
    OfflineRevenue::lastQuitTime = 0;
    bearer = engine::GameObject::Create("CoffinLifter");
    bearer->AddComponent<engine::BoxCollider>()->isTrigger = true;
    bearer->AddComponent<Actor>();
    engine::GameObject::Create("Character")->transform()->SetParent(bearer->transform(), false);
    bearer->SetActive(false);
  }
  void TearDown() override {
    engine.SetPrefsStore(nullptr);
    std::filesystem::remove_all(dir);
  }

  engine::Transform* Node(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::Transform* t = engine::GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition(at);
    return t;
  }

  // Two rooms of two benches; four exit routes; home path 0 from the door inwards.
  StaffLounge* MakeLounge(int crews) {
    engine::GameObject* go = engine::GameObject::Create("StaffLounge");
    engine::Transform* root = go->transform();
    engine::Transform* path = Node("Path", root, {});
    engine::Transform* home = Node("0", path, {});
    Node("door", home, {4, 0, -3});
    Node("inside", home, {4, 0, -1});
    auto* l = go->AddComponent<StaffLounge>();
    for (int r = 0; r < 2; ++r) {
      engine::Transform* room = Node("Room_" + std::to_string(r), root, {6.0f * r, 0, 0});
      for (int b = 0; b < 2; ++b) {
        engine::Transform* group = Node("Bench_" + std::to_string(b), room, {0, 0, 2.0f * b});
        for (int k = 0; k < 4; ++k) Node("Seat_" + std::to_string(k), group, {0.6f * k, 0, 0});
      }
      l->buildIds.push_back(BuildId{room, 1501});
    }
    l->masks = Node("Masks", root, {});
    for (int i = 0; i < 4; ++i) Node("Mask_" + std::to_string(i), l->masks.get(), {});
    for (int i = 0; i < 4; ++i) {
      engine::Transform* exit = Node("Out_" + std::to_string(i), root, {});
      Node("a", exit, {10, 0, 0.5f * i});
      Node("b", exit, {14, 0, 0.5f * i});
    }
    for (int i = 0; i < 4; ++i) l->blackMenOutPath.push_back(root->GetChild(root->childCount() - 4 + i));
    l->surplusBlackMenPrent = Node("Line", root, {-4, 0, 0});
    l->coffinLifter = bearer;
    Step();  // Awake and Start
    l->InitStaffLounge(crews);
    l->SetBlackMenWalkSpeed(4);
    return l;
  }

  // A dressed body at the morgue's holding point: its coffin, then its bearer slots.
  Actor* MakeBody() {
    engine::GameObject* go = engine::GameObject::Create("Body_" + std::to_string(bodies++));
    go->transform()->SetPosition({14, 0, 0});
    go->AddComponent<engine::BoxCollider>()->isTrigger = true;
    Actor* a = go->AddComponent<Actor>();
    engine::Transform* coffin = Node("Coffin", go->transform(), {});
    a->actorModel->coffin = coffin;
    engine::Transform* slots = Node("LifterSlots", go->transform(), {});
    for (int i = 0; i < 4; ++i) Node("Slot_" + std::to_string(i), slots, {0.5f * i, 0, 0});
    a->meetWeight = 10.0f + bodies;
    return a;
  }

  // The clock's second: seating, then rest, as subscribed.
  void Tick() {
    for (auto& h : hub.perSecond) h();
    Run(1.0);
  }
  void RunUntil(const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit && !done(); t += 1.0 / 60) Step();
  }
  static Actor* First(const Crew& c) { return c && !c->empty() ? (*c)[0].get() : nullptr; }
  bool Carried(Actor* body) const { return body->actorModel->lifters && body->actorModel->lifters->size() == 4; }
  bool Flags() const { return lounge->coffinUp || lounge->isBlackMenGoHome || lounge->blackMenGoSeat; }
};

TEST_F(LoungeTest, CrewsGoOutInBenchOrderAndSitOnTheFirstFreeBenchInReturnOrder) {
  lounge = MakeLounge(3);
  ASSERT_EQ(lounge->unlockRoom, 3);
  std::vector<Actor*> bodiesOut;
  std::vector<Actor*> crewOf;
  for (int i = 0; i < 3; ++i) {
    Actor* body = MakeBody();
    const LoungeSeat& next = *lounge->Bench(i / 2, i % 2);
    crewOf.push_back(First(next.blackMen));
    ASSERT_TRUE(lounge->GetBlackMen(body)) << i;
    EXPECT_EQ(next.blackMenState, BlackMenState::Null);
    EXPECT_EQ(next.blackMen, nullptr);
    bodiesOut.push_back(body);
  }
  // Every open bench is away: a fourth body waits and nothing changes.
  EXPECT_FALSE(lounge->GetBlackMen(MakeBody()));
  EXPECT_EQ(lounge->Bench(1, 1)->blackMenState, BlackMenState::Rested);  // locked, never sent
  RunUntil([&] { return Carried(bodiesOut[0]) && Carried(bodiesOut[1]) && Carried(bodiesOut[2]); }, 10);
  for (int i = 0; i < 3; ++i) EXPECT_EQ((*bodiesOut[i]->actorModel->lifters)[0].get(), crewOf[i]) << i;

  // The second crew comes home first, then the first: they take the Null benches in scan order.
  lounge->BlackMenGoHomeFromCemetery(bodiesOut[1]->actorModel->lifters);
  lounge->BlackMenGoHomeFromCrematorium(bodiesOut[0]->actorModel->lifters);
  RunUntil([&] { return lounge->blackMenNotSeat.size() == 2 && !lounge->isBlackMenGoHome; }, 1);
  ASSERT_EQ(lounge->blackMenNotSeat.size(), 2u);
  EXPECT_EQ(First(lounge->blackMenNotSeat[0]), crewOf[1]);
  EXPECT_EQ(First(lounge->blackMenNotSeat[1]), crewOf[0]);
  EXPECT_TRUE(bodiesOut[1]->actorModel->lifters->empty());
  for (int s = 0; s < 3; ++s) Tick();
  EXPECT_EQ(First(lounge->Bench(0, 0)->blackMen), crewOf[1]);
  EXPECT_EQ(First(lounge->Bench(0, 1)->blackMen), crewOf[0]);
  EXPECT_EQ(lounge->Bench(1, 0)->blackMenState, BlackMenState::Null);
  // Once seated a returning crew rests before its next job; the third crew is still out.
  RunUntil([&] { return lounge->Bench(0, 1)->blackMenState == BlackMenState::Idle; }, 10);
  EXPECT_EQ(lounge->Bench(0, 0)->blackMenState, BlackMenState::Idle);
  EXPECT_FALSE(lounge->GetBlackMen(MakeBody()));
  EXPECT_FALSE(Flags());
}

TEST_F(LoungeTest, StandingCrewsSitWhenABenchFreesAndNeedNoRestTheFirstTime) {
  lounge = MakeLounge(5);  // four benches, one crew standing in line
  ASSERT_EQ(lounge->blackMenNotSeat.size(), 1u);
  const Crew standing = lounge->blackMenNotSeat.front();
  ASSERT_TRUE(lounge->GetBlackMen(MakeBody()));
  Tick();
  RunUntil([&] { return lounge->Bench(0, 0)->blackMenState != BlackMenState::GoSeat; }, 10);
  EXPECT_EQ(lounge->Bench(0, 0)->blackMen, standing);
  EXPECT_EQ(lounge->Bench(0, 0)->blackMenState, BlackMenState::Rested);
  EXPECT_TRUE(lounge->blackMenNewCreate.empty());
}

TEST_F(LoungeTest, OneCoffinLiftAtATime) {
  lounge = MakeLounge(2);
  Actor* a = MakeBody();
  Actor* b = MakeBody();
  a->actorState = b->actorState = ActorState::Drive;
  lounge->CoffinRiseAnimation(a);
  lounge->CoffinRiseAnimation(b);
  double t = 0, aWalk = -1, bWait = -1;
  for (; t < 5 && bWait < 0; t += 1.0 / 60) {
    Step();
    if (aWalk < 0 && a->actorState == ActorState::Walk) aWalk = t;
    if (bWait < 0 && b->actorState == ActorState::Wait) bWait = t;
  }
  EXPECT_NEAR(aWalk, 1.0, 0.05);
  EXPECT_NEAR(bWait, 2.0, 0.05);
  RunUntil([&] { return !lounge->coffinUp; }, 3);
  EXPECT_EQ(b->actorState, ActorState::Walk);
  EXPECT_FALSE(lounge->coffinUp);
}

// A lounge levelled past its last authored coffin keeps putting the finest coffin on each body.
TEST_F(LoungeTest, LevelsPastTheLastCoffinKeepTheFinestOne) {
  lounge = MakeLounge(1);
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* look = engine::GameObject::Create("Coffin_" + std::to_string(i + 1));
    look->SetActive(false);
    lounge->coffins.emplace_back(look);
  }
  for (const auto& [lv, want] : std::vector<std::pair<int, std::string>>{{1, "Coffin_1"}, {3, "Coffin_3"}, {5, "Coffin_3"}}) {
    lounge->level = lv;
    engine::GameObject* coffin = lounge->GetCoffin(MakeBody());
    ASSERT_NE(coffin, nullptr) << "level " << lv;
    EXPECT_EQ(coffin->name().rfind(want, 0), 0u) << "level " << lv << " got " << coffin->name();
  }
  lounge->level = 0;
  EXPECT_EQ(lounge->GetCoffin(MakeBody()), nullptr);
}

TEST_F(LoungeTest, RestIsRestoredAfterTimeAwayAcrossASaveAndReload) {
  struct Case {
    std::string what;
    int64_t awayMs;     // clock moved between the sessions (negative: set back)
    float savedRest;    // seconds rested when the game closed
    BlackMenState state;  // of bench 0 after the first tick of the new session
    float rested;
  };
  const std::vector<Case> cases = {
      {"away 1 s with 1 s rested of 3", 1000, 1, BlackMenState::Idle, 3},
      {"away long: nothing restored", 60'000, 1, BlackMenState::Rested, 0},
      {"rest completed while away", 2000, 1, BlackMenState::Rested, 0},
      {"clock set back: no rest added back", -1000, 2, BlackMenState::Idle, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clock->SetUtcMs(kNow);
    engine.SetPrefsStore(nullptr);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine.SetPrefsStore(engine::SqlitePrefsStore::Open(dir, clock.get()));
    OfflineRevenue::MeasureLastQuitTime();
    hub.perSecond.clear();
    lounge = MakeLounge(2);
    Tick();  // the first tick writes no stamp
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(StaffLounge::OfflineTimeKey()));
    LoungeSeat& bench = *lounge->Bench(0, 0);
    bench.blackMenState = BlackMenState::Idle;
    bench.ildeTime = c.savedRest - 1;
    Tick();
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(StaffLounge::OfflineTimeKey()));
    ASSERT_FLOAT_EQ(engine::PlayerPrefs::GetFloat(lounge->IdleTimeKey(0)), c.savedRest);
    ASSERT_TRUE(engine.prefs().Commit());
    engine::Destroy(lounge->gameObject());
    Step();

    // A new process: the store is read back from its file, the hub measures the time away.
    engine.SetPrefsStore(nullptr);
    clock->SetUtcMs(kNow + c.awayMs);
    engine.SetPrefsStore(engine::SqlitePrefsStore::Open(dir, clock.get()));
    OfflineRevenue::MeasureLastQuitTime();
    EXPECT_GE(OfflineRevenue::lastQuitTime, 0);
    hub.perSecond.clear();
    lounge = MakeLounge(2);
    Tick();
    EXPECT_EQ(lounge->Bench(0, 0)->blackMenState, c.state);
    EXPECT_FLOAT_EQ(lounge->Bench(0, 0)->ildeTime, c.rested);
    EXPECT_EQ(lounge->Bench(0, 1)->blackMenState, BlackMenState::Rested);
    engine::Destroy(lounge->gameObject());
    Step();
  }
}

TEST_F(LoungeTest, RestCountsDownOnItsBoardAndEndsOnTheFourthTick) {
  lounge = MakeLounge(2);
  Tick();
  LoungeSeat& bench = *lounge->Bench(0, 0);
  bench.blackMenState = BlackMenState::Idle;
  std::vector<float> left;
  for (int i = 0; i < 4; ++i) {
    Tick();
    if (bench.blackMenState == BlackMenState::Idle) left.push_back(bench.restedTime - bench.ildeTime);
  }
  EXPECT_EQ(left, (std::vector<float>{2, 1, 0}));
  EXPECT_EQ(bench.blackMenState, BlackMenState::Rested);
}

TEST_F(LoungeTest, StoppedRoutinesReleaseTheirFlagsAndTheNextRequestIsServed) {
  lounge = MakeLounge(2);
  // A body taken out of the scene during its lift frees the lift.
  Actor* gone = MakeBody();
  lounge->CoffinRiseAnimation(gone);
  Step();
  ASSERT_TRUE(lounge->coffinUp);
  gone->gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(lounge->coffinUp);
  Actor* next = MakeBody();
  lounge->CoffinRiseAnimation(next);
  Step();
  EXPECT_EQ(next->actorState, ActorState::Wait);
  RunUntil([&] { return !lounge->coffinUp; }, 3);

  // A crew deactivated on its walk home, while its return step holds the queue.
  Actor* b1 = MakeBody();
  Actor* b2 = MakeBody();
  ASSERT_TRUE(lounge->GetBlackMen(b1));
  ASSERT_TRUE(lounge->GetBlackMen(b2));
  RunUntil([&] { return Carried(b1) && Carried(b2); }, 10);
  const Crew lost = b1->actorModel->lifters;
  lounge->BlackMenGoHomeFromCemetery(lost);
  ASSERT_TRUE(lounge->isBlackMenGoHome);
  for (const auto& r : *lost) r->gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(Flags());
  // The other crew is still taken home and seated.
  Actor* kept = First(b2->actorModel->lifters);
  lounge->BlackMenGoHomeFromCemetery(b2->actorModel->lifters);
  RunUntil([&] { return !lounge->blackMenNotSeat.empty() && !lounge->isBlackMenGoHome; }, 1);
  Tick();
  RunUntil([&] { return !lounge->blackMenGoSeat; }, 1);
  EXPECT_EQ(First(lounge->Bench(0, 0)->blackMen), kept);
  // The seating routine stopped half-way releases both of its flags.
  lounge->blackMenNotSeat.push_back(std::make_shared<std::vector<engine::Ref<Actor>>>());
  lounge->BlackMenGoSeat();
  ASSERT_TRUE(lounge->blackMenGoSeat);
  lounge->StopAllRoutines();
  EXPECT_FALSE(Flags());
}

TEST_F(LoungeTest, RestBoardSkipCostsDiamondsOrGoesFreeOnlyWhenOffered) {
  hub.canvas = LoadWith<SceneCanvas>("UI/SceneCanvas");
  ASSERT_TRUE(hub.canvas);
  ASSERT_TRUE(G::dc.Load(1));
  BuildingLevelData::InitUnitLevel(1);
  hub.canvas->loungeCdTime.cdTime = 60;
  struct Case {
    std::string what;
    int diamonds;
    bool mission, cooldown;
    bool skipped;
    int diamondsAfter;
  };
  const std::vector<Case> cases = {
      {"paid with diamonds", 50, false, true, true, -1},
      {"free after the mission, off cooldown", 0, true, false, true, 0},
      {"not free before the mission", 0, false, false, false, 0},
      {"not free on cooldown", 0, true, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hub.perSecond.clear();
    engine::PlayerPrefs::SetFloat("1_blackmen_idle_time_0", 0);  // no rest left over from the last case
    lounge = MakeLounge(2);
    Tick();
    LoungeSeat& bench = *lounge->Bench(0, 0);
    bench.blackMenState = BlackMenState::Idle;
    Tick();
    engine::GameObject* board = bench.timeText.get();
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->activeSelf());
    const int price = hub.canvas->GetCostDiamond(board);
    EXPECT_EQ(price, SceneCanvas::SkipCost(bench.restedTime - bench.ildeTime,
                                           BuildingLevelData::GetTimeByDataID(15021),
                                           G::dc.gd->costSettingData.staffLoungeIdleDiamondCost, true));
    hub.balance[ResourcesType::Diamond] = c.diamonds;
    hub.canvas->isMissionComplet = c.mission;
    hub.canvas->loungeCdTime.time = c.cooldown ? 10 : 0;
    hub.canvas->ResetBoard(board);
    EXPECT_EQ(bench.blackMenState, c.skipped ? BlackMenState::Rested : BlackMenState::Idle);
    EXPECT_EQ(board->activeSelf(), !c.skipped);
    EXPECT_EQ(hub.balance[ResourcesType::Diamond], c.diamondsAfter < 0 ? c.diamonds - price : c.diamondsAfter);
    engine::Destroy(lounge->gameObject());
    Step();
  }
}

}  // namespace

#include "engine/scene/SceneManager.h"
#include "hub/StartupComponents.h"

namespace {

// The lounge as both world scenes author it: two rooms of two benches of four seats, a cover per
// bench, four exit routes to the morgue, the way home and the bearer template; a crew sent out
// walks its route to the morgue's holding point.
TEST(LoungeScenes, BothWorldsAuthorTheLoungeAndACrewWalksToTheMorgue) {
  for (const std::string scene : {"PlayScene", "PlayScene_2"}) {
    SCOPED_TRACE(scene);
    engine::Engine e;
    e.SetResourceRoot(STILLWATER_SOURCE_DATA_DIR);
    StartupComponents::Register();
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene, &error)) << error;
    e.Frame(0.02);
    StaffLounge* l = engine::GameObject::FindObjectOfType<StaffLounge>();
    ASSERT_TRUE(l);
    ASSERT_EQ(l->buildIds.size(), 2u);
    for (const BuildId& id : l->buildIds) {
      ASSERT_TRUE(id.build.get());
      ASSERT_EQ(id.build->childCount(), 2);
      for (int b = 0; b < 2; ++b) EXPECT_EQ(id.build->GetChild(b)->childCount(), 4);
    }
    ASSERT_TRUE(l->masks.get());
    EXPECT_EQ(l->masks->childCount(), 4);
    ASSERT_EQ(l->blackMenOutPath.size(), 4u);
    for (const auto& route : l->blackMenOutPath) EXPECT_EQ(route.get() ? route->childCount() : 0, 2);
    EXPECT_GE(l->GetActorPath(0).size(), 2u);
    EXPECT_GE(l->GetActorPath(1).size(), 2u);  // to the cemetery
    EXPECT_GE(l->GetActorPath(2).size(), 2u);  // to the crematorium
    EXPECT_FALSE(l->coffins.empty());
    ASSERT_TRUE(l->coffinLifter.get());
    EXPECT_TRUE(l->coffinLifter->GetComponent<Actor>());
    ASSERT_TRUE(l->surplusBlackMenPrent.get());

    l->InitStaffLounge(5);
    EXPECT_EQ(l->unlockRoom, 4);
    EXPECT_EQ(l->blackMenNotSeat.size(), 1u);
    for (const auto& mask : l->masks->children()) EXPECT_FALSE(mask->gameObject()->activeSelf());
    l->SetBlackMenWalkSpeed(3);
    engine::GameObject* bodyGo = engine::GameObject::Create("Body");
    Actor* body = bodyGo->AddComponent<Actor>();
    ASSERT_TRUE(l->GetBlackMen(body));
    // The world's start opened the lounge already, so the crew sent is the one on its way.
    Crew sent;
    for (const Crew& crew : l->blackMen)
      if (!crew->empty() && (*crew)[0] && (*crew)[0]->GetPathCount() > 0) sent = crew;
    ASSERT_TRUE(sent);
    const engine::Vector3 end = l->blackMenOutPath[0]->GetChild(1)->position();
    for (int i = 0; i < 500 && (*sent)[0]->GetPathCount() > 0; ++i) e.Frame(0.02);
    EXPECT_LT(glm::distance((*sent)[0]->transform()->position(), end), 0.05f);
  }
}

}  // namespace
