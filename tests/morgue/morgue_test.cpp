// The morgue, its relics and the vault on small hand-built scenes: the door queue's order, one
// body a second into the first free room, the dressing's time and fee, the crew queue released
// by a stopped dressing, the cremation draw, the camera's seven framings, the relic chance by
// morgue level with its cap, and the vault's tip, cap, whole-number save and time to fill.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../uifound/UiFoundSupport.h"
#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/Counters.h"
#include "core/GameLinks.h"
#include "core/SpeedManager.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/physics/BoxCollider.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Jewel.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Vault.h"
#include "hub/HubComponents.h"

namespace {

// A hub that records the money it is paid and answers the star sum and the VIP factor.
class MoneyHub : public uifound::FakeHub {
 public:
  std::vector<std::pair<int, std::string>> paid;
  float sumOfAllUnits = 0;
  int vipMultiple = 3;
  bool AddMoney(int amount, const std::string& channel, bool) override {
    paid.emplace_back(amount, channel);
    return true;
  }
  float SumOfAllUnits() const override { return sumOfAllUnits; }
  int VipMoneyMultiple() const override { return vipMultiple; }
};

// The engine is declared before the hub and so outlives it. Scene objects that a test leaves
// behind go with the engine, after the destructor below has already taken the hub out of the
// services.
struct MorgueTest : ::testing::Test {
  engine::Engine engine{uifound::GameDataConfig()};
  MoneyHub hub;
  int made = 0;

  // Much of what the morgue reads is static and would carry over from the test before: speeds, tip
  // coefficients, counters, the dressing time. All of it gets a known value here. With a dressing
  // time of 0, a test that does not set its own has its dressings end at once.
  MorgueTest() {
    HubComponents::Register();
    UIServices::Install(&hub);
    Counters::Reset();
    DressingRoomSeat::waitTime = 0;
    SpeedManager::serviceSpeed = 1;
    SpeedManager::ActorSpeed = 1;
    Vault::gratuityCoefficient_A = Vault::gratuityCoefficient_B = 1.0f;
    G::dc.gd = std::make_unique<GameData>();
  }
  ~MorgueTest() override {
    GameLinks::Reset();
    G::dc.gd.reset();
    SpeedManager::serviceSpeed = 1;
    SpeedManager::ActorSpeed = 1;
    // The hub is a member and dies after this body, so the services must let go of its address
    // here.
    UIServices::Install(nullptr);
  }

  void Step(double dt = 1.0 / 60.0) { engine.Frame(dt); }
  void Run(double seconds) {
    // The small tolerance stops rounding from adding a frame: half a second is 30 frames, and a
    // sum of thirty sixtieths can come out just below 0.5.
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Step();
  }
  // Reaching the limit is not reported, so a caller has to check its condition again afterwards.
  void RunUntil(const std::function<bool()>& done, double limit) {
    for (double t = 0; t < limit && !done(); t += 1.0 / 60) Step();
  }

  // The position is local to the parent, and a null parent leaves the node at the scene's root.
  // Children keep the order of creation, which the slots and the paths depend on.
  engine::Transform* Node(const std::string& name, engine::Transform* parent, engine::Vector3 at = {}) {
    engine::Transform* t = engine::GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition(at);
    return t;
  }
  engine::Transform* PathRoot(const std::string& name, engine::Transform* parent,
                              std::vector<engine::Vector3> points) {
    // The root sits at its parent's origin and its children are the path's points in walking
    // order, so the points are given in the parent's space.
    engine::Transform* root = Node(name, parent);
    for (size_t i = 0; i < points.size(); ++i) Node("p" + std::to_string(i), root, points[i]);
    return root;
  }

  // A morgue of `rooms` slots 4 apart along x; each slot: closed look (with its effect anchor),
  // open look and a hidden doctor whose path 0 leads to the door and path 1 to the coffin.
  Morgue* MakeMorgue(int rooms) {
    engine::Transform* root = Node("Morgue", nullptr, {20, 0, 2});
    engine::Transform* outs = Node("Out", root);
    std::vector<engine::Ref<engine::Transform>> out;
    // All five exit paths have the same two points. These scenes can show that a body leaves, but
    // not which way it took; the routes are told apart in the scene tests.
    for (int i = 0; i < 5; ++i) out.push_back(PathRoot("Out_" + std::to_string(i), outs, {{-3, 0, -6}, {-3, 0, -8}}));
    engine::Transform* in = PathRoot("In_0", root, {{-6, 0, -6}, {-5, 0, -6}});
    std::vector<engine::Ref<engine::Transform>> slots;
    for (int r = 0; r < rooms; ++r) {
      engine::Transform* slot = Node("Room_" + std::to_string(r), root, {4.0f * r, 0, 0});
      Node("Anchor", Node("Closed", slot));
      Node("Open", slot)->gameObject()->SetActive(false);
      engine::Transform* doctor = Node("Doctor", slot);
      doctor->gameObject()->AddComponent<engine::BoxCollider>()->isTrigger = true;
      NPC* npc = doctor->gameObject()->AddComponent<NPC>();
      npc->npcType = NPCType::Doctor;
      // Each of the doctor's paths is a single node, the only child of its own root, so the doctor
      // walks straight to the door or to the coffin.
      npc->path.push_back(NPCPath{{PathRoot("ToDoor", slot, {{0, 0, -3}})->GetChild(0)}});
      npc->path.push_back(NPCPath{{PathRoot("ToCoffin", slot, {{0, 0, -2}})->GetChild(0)}});
      // The doctor starts hidden like the open look; opening the room has to show both.
      doctor->gameObject()->SetActive(false);
      slots.push_back(slot);
    }
    Morgue* m = root->gameObject()->AddComponent<Morgue>();
    // The component gets its lists after it was added but before the first frame, in which Awake
    // and Start run and expect to find them.
    for (int r = 0; r < rooms; ++r) m->builds.push_back(BuildId{slots[static_cast<size_t>(r)], Morgue::kFirstRoomId + r});
    m->actorOutPath = out;
    m->actorInPath = {in};
    m->blackHouse = Node("BlackHouse", root, {0, 0, -10});
    m->camerOffsetPoint = Node("CameraOffset", root, {2, 0, 1});
    Step();  // Awake and Start
    return m;
  }
  static SeatActor Room(int unitId, int level = 1, int charge = 40) {
    SeatActor sa;
    sa.unitId = unitId;
    sa.level = level;
    sa.charge = charge;
    sa.npcCount = 1;
    return sa;
  }

  // A body in its hearse with its two looks (before and after the dressing) and its visitor.
  Actor* MakeBody(float weight, bool vip = false) {
    // The running number keeps names unique within a test, because the queue's order is compared
    // by name.
    const std::string n = std::to_string(made++);
    engine::GameObject* go = engine::GameObject::Create("Body_" + n);
    go->AddComponent<engine::BoxCollider>()->isTrigger = true;
    Actor* body = go->AddComponent<Actor>();
    body->meetWeight = weight;
    engine::Transform* look = Node("Look", go->transform());
    Node("Before", look);
    Node("After", look)->gameObject()->SetActive(false);
    body->actorModel->characterModel = look;
    body->actorModel->car = Node("Hearse", go->transform());
    body->actorModel->coffin = Node("Coffin", go->transform());
    body->actorModel->coffin->gameObject()->SetActive(false);
    engine::GameObject* v = engine::GameObject::Create("Visitor_" + n);
    v->AddComponent<engine::BoxCollider>()->isTrigger = true;
    Actor* visitor = v->AddComponent<Actor>();
    // Being a VIP belongs to the visitor, and the body is tied to it by the links below. The
    // morgue's calls still take the flag as an argument of their own, so a test must pass the same
    // value in both places.
    visitor->actorType = vip ? ActorType::VipVisitor : ActorType::Visitor;
    visitor->relatedPerson = body;
    body->relatedPerson = visitor;
    return body;
  }

  // Gives the hub's one-second beat by hand. No engine time passes, so a test can hand out several
  // bodies without any routine moving on in between.
  void Tick() {
    for (auto& h : hub.perSecond) h();
  }
  static std::vector<std::string> Names(const std::vector<engine::Ref<Actor>>& q) {
    std::vector<std::string> out;
    // An empty entry is shown as "?" so that it fails the comparison with a readable list.
    for (const auto& r : q) out.push_back(r ? r->gameObject()->name() : "?");
    return out;
  }
};

// ---- door queue and rooms ---------------------------------------------------------------------------

TEST_F(MorgueTest, DoorQueueTakesTheVipFirstThenAscendingWeightWithTiesInArrivalOrder) {
  struct Arrival {
    float weight;
    bool vip;
  };
  struct Case {
    std::string what;
    std::vector<Arrival> arrivals;
    std::vector<int> order;  // arrival indexes, head first
  } cases[] = {
      {"ascending arrivals keep their order", {{1, false}, {2, false}, {3, false}}, {0, 1, 2}},
      {"a lighter body that comes later goes before heavier ones", {{5, false}, {7, false}, {2, false}}, {2, 0, 1}},
      {"equal weights keep the order of arrival", {{4, false}, {4, false}, {4, false}}, {0, 1, 2}},
      {"the VIP arriving last goes to the front", {{1, false}, {2, false}, {0, true}}, {2, 0, 1}},
      {"a later VIP goes before an earlier one", {{0, true}, {3, false}, {0, true}}, {2, 0, 1}},
      {"bodies after the VIP (weight 0) stay behind it", {{0, true}, {1.9f, false}, {0.9f, false}}, {0, 2, 1}},
  };
  // Take arrivals weighing 5, 7 and 2: 5 stands alone, 7 goes behind it, and 2 goes before the
  // first heavier body, which gives 2, 0, 1. In the last case 0.9 passes 1.9 but stops behind the
  // VIP, whose weight of 0 is not greater.
  for (const Case& c : cases) {
    Morgue* m = MakeMorgue(1);
    std::vector<Actor*> bodies;
    for (const Arrival& a : c.arrivals) {
      bodies.push_back(MakeBody(a.weight, a.vip));
      m->MorgueDoorwayQueue(bodies.back(), a.vip);
    }
    std::vector<std::string> want;
    for (int i : c.order) want.push_back(bodies[static_cast<size_t>(i)]->gameObject()->name());
    EXPECT_EQ(Names(m->actors), want) << c.what;
    engine::Destroy(m->gameObject());
    // The frame lets the destruction take effect, so that the next case's morgue stands alone.
    Step();
  }
}

TEST_F(MorgueTest, OneBodyASecondGoesIntoTheFirstFreeRoomAndTheHeadWaitsWhenAllAreBusy) {
  Morgue* m = MakeMorgue(3);
  m->AddMorgueRoom(Room(13012), true);  // opened first: first in room order
  m->AddMorgueRoom(Room(13011), true);
  // The list holds open rooms in order of opening, not of id: entry 0 is 13012, in slot 1, and
  // entry 1 is 13011, in slot 0. The checks below that pair an entry with a slot depend on this.
  ASSERT_EQ(m->dressingRooms.size(), 2u);
  EXPECT_TRUE(Morgue::DoctorOf(m->builds[1].build.get())->gameObject()->activeSelf());
  EXPECT_FALSE(Morgue::DoctorOf(m->builds[2].build.get())->gameObject()->activeSelf());
  EXPECT_FALSE(m->builds[0].build->GetChild(0)->gameObject()->activeSelf());  // closed look gone
  EXPECT_TRUE(m->builds[0].build->GetChild(1)->gameObject()->activeSelf());
  DressingRoomSeat::waitTime = 1000;  // nobody finishes during the test

  Actor* a = MakeBody(1);
  Actor* b = MakeBody(2);
  Actor* c = MakeBody(3);
  for (Actor* x : {a, b, c}) m->MorgueDoorwayQueue(x, false);
  Tick();
  EXPECT_EQ(m->dressingRooms[0]->actor.get(), a);
  EXPECT_EQ(m->actors.size(), 2u);
  EXPECT_EQ(Morgue::DoctorOf(m->builds[1].build.get())->npcState, NPCState::Work);
  Tick();
  EXPECT_EQ(m->dressingRooms[1]->actor.get(), b);
  // Both rooms are taken by now. Two beats in a row find no free one and must leave the third body
  // at the head, neither lost nor moved back.
  Tick();
  Tick();
  ASSERT_EQ(m->actors.size(), 1u);
  EXPECT_EQ(m->actors[0].get(), c);  // no free room: still the head
  // The first call frees the body's room and says so; the second finds the body in no room and
  // returns false. The freed room is the first in the list, and the next beat fills it.
  EXPECT_TRUE(m->GetOutAutopsyRoom(a));
  EXPECT_FALSE(m->GetOutAutopsyRoom(a));
  Tick();
  EXPECT_EQ(m->dressingRooms[0]->actor.get(), c);
  EXPECT_TRUE(m->actors.empty());

  // Refusals change nothing: a slot opened twice, an id without a slot, an upgrade of a closed room.
  m->AddMorgueRoom(Room(13011), false);
  m->AddMorgueRoom(Room(13099), false);
  // 13013 has a slot but was not opened, so its upgrade must neither open it nor be kept for
  // later.
  m->MorgueRoomUpgrade(Room(13013, 5, 99));
  EXPECT_EQ(m->dressingRooms.size(), 2u);
  // The upgrade replaces fee and level of the open room in place, seen here through the map by id.
  m->MorgueRoomUpgrade(Room(13011, 4, 70));
  EXPECT_EQ(m->idRoomDic.at(13011)->charge, 70);
  EXPECT_EQ(m->idRoomDic.at(13011)->level, 4);
}

TEST_F(MorgueTest, TheDoctorFetchesTheBodyAndLaysItOnTheSideOfItsRoom) {
  Morgue* m = MakeMorgue(2);
  m->AddMorgueRoom(Room(13011), true);
  m->AddMorgueRoom(Room(13012), true);
  DressingRoomSeat::waitTime = 1000;
  Actor* a = MakeBody(1);
  Actor* b = MakeBody(2);
  m->MorgueDoorwayQueue(a, false);
  m->MorgueDoorwayQueue(b, false);
  Tick();
  Tick();
  NPC* d0 = Morgue::DoctorOf(m->builds[0].build.get());
  NPC* d1 = Morgue::DoctorOf(m->builds[1].build.get());
  // A body counts as laid when its look hangs on the doctor, the doctor is at work and the look
  // has its sideways offset. All three are asked for because each alone can hold before the laying
  // is done.
  auto laid = [](Actor* x, NPC* d) {
    return x->actorModel->characterModel->parent() == d->transform() && d->npcState == NPCState::Work &&
           x->actorModel->characterModel->localPosition().x != 0;
  };
  RunUntil([&] { return laid(a, d0) && laid(b, d1); }, 20);
  ASSERT_TRUE(laid(a, d0));
  ASSERT_TRUE(laid(b, d1));
  // The two slots are mirrored: slot 0 lays the body at x 1.08 turned by 90 degrees, slot 1 at x
  // -0.73 turned by 270.
  EXPECT_NEAR(a->actorModel->characterModel->localPosition().x, 1.08f, 1e-4);
  EXPECT_NEAR(b->actorModel->characterModel->localPosition().x, -0.73f, 1e-4);
  const engine::Vector3 even = a->actorModel->characterModel->localEulerAngles();
  const engine::Vector3 odd = b->actorModel->characterModel->localEulerAngles();
  // An angle may come back as -90 or as 270. Adding 360 and taking the remainder maps both to 270.
  EXPECT_NEAR(std::fmod(even.y + 360, 360), 90, 0.5);
  EXPECT_NEAR(std::fmod(odd.y + 360, 360), 270, 0.5);
}

// ---- dressing ------------------------------------------------------------------------------------------

TEST_F(MorgueTest, DressingTakesItsTimeAtTheServiceSpeedAndPaysTheFeeOnItsChannel) {
  struct Case {
    std::string what;
    float waitTime;
    float serviceSpeed;
    bool tutorial;
    bool vip;
    double seconds;  // until the fee
    int fee;
    std::string channel;
  } cases[] = {
      {"ten seconds at speed 1", 10, 1, false, false, 10, 40, "morgue"},
      {"ten seconds at the boost's speed 2", 10, 2, false, false, 5, 40, "morgue"},
      {"the tutorial dresses in five seconds", 30, 1, true, false, 5, 40, "morgue"},
      {"no time ends at once", 0, 1, false, false, 0, 40, "morgue"},
      {"a VIP pays the VIP factor on vip_morgue", 4, 1, false, true, 4, 120, "vip_morgue"},
  };
  // The time until the fee is the dressing time divided by the service speed, so 10 s at speed 2
  // end after 5. The tutorial's five seconds replace the 30 given.
  for (const Case& c : cases) {
    hub.paid.clear();
    Counters::Reset();
    Morgue* m = MakeMorgue(1);
    m->AddMorgueRoom(Room(13011), true);
    m->MorgueRoomUpdataCharge(c.waitTime);
    SpeedManager::serviceSpeed = c.serviceSpeed;
    GameLinks::isNewbieGuide = [t = c.tutorial] { return t; };
    Actor* body = MakeBody(1, c.vip);
    DressingRoomSeat* room = m->dressingRooms[0].get();
    // The body is put into the room by hand and the routine started directly, so neither the door
    // queue nor the doctor's walk counts into the measured time.
    room->actor = body;
    m->StartRoutine(m->PutOnMakeup(room, body, nullptr, c.vip), "PutOnMakeup");
    // A changed time leaves the running dressing alone.
    m->MorgueRoomUpdataCharge(1000);
    double t = 0;
    for (; t < 40 && hub.paid.empty(); t += 1.0 / 60) Step();
    ASSERT_EQ(hub.paid.size(), 1u) << c.what;
    // The tolerance is six frames, enough for the frames in which the routine starts and pays.
    EXPECT_NEAR(t, c.seconds, 0.1) << c.what;
    EXPECT_EQ(hub.paid[0], std::make_pair(c.fee, c.channel)) << c.what;
    EXPECT_EQ(Counters::Get("dressed"), 1) << c.what;
    // The dressing swaps the two looks, child 0 before and child 1 after it. The hearse goes and
    // the body moves to the black house one frame later, hence the step in between.
    EXPECT_FALSE(body->actorModel->characterModel->GetChild(0)->gameObject()->activeSelf()) << c.what;
    EXPECT_TRUE(body->actorModel->characterModel->GetChild(1)->gameObject()->activeSelf()) << c.what;
    Step();
    EXPECT_FALSE(body->actorModel->car->gameObject()->activeSelf()) << c.what;
    EXPECT_NEAR(body->transform()->position().z, m->blackHouse->position().z, 1e-4) << c.what;
    engine::Destroy(m->gameObject());
    Step();
  }
}

// A lounge of one room with two benches of rested crews, as the staff lounge builds it.
StaffLounge* MakeLounge(MorgueTest& t) {
  // One hidden bearer serves as the pattern: the bodies get crews of four although the scene makes
  // a single one here.
  engine::GameObject* bearer = engine::GameObject::Create("CoffinLifter");
  bearer->AddComponent<engine::BoxCollider>()->isTrigger = true;
  bearer->AddComponent<Actor>();
  t.Node("Character", bearer->transform());
  bearer->SetActive(false);
  engine::Transform* root = t.Node("StaffLounge", nullptr, {20, 0, -10});
  t.PathRoot("Home", t.Node("Path", root), {{0, 0, 4}, {0, 0, 2}});
  auto* l = root->gameObject()->AddComponent<StaffLounge>();
  engine::Transform* room = t.Node("Room_0", root);
  // A crew is four bearers, so each bench has four seats.
  for (int b = 0; b < 2; ++b) {
    engine::Transform* group = t.Node("Bench_" + std::to_string(b), room, {0, 0, 2.0f * b});
    for (int k = 0; k < 4; ++k) t.Node("Seat_" + std::to_string(k), group, {0.6f * k, 0, 0});
  }
  l->buildIds.push_back(BuildId{room, 1501});
  for (int i = 0; i < 4; ++i) l->blackMenOutPath.push_back(t.PathRoot("Out_" + std::to_string(i), root, {{0, 0, 6}, {0, 0, 8}}));
  l->coffinLifter = bearer;
  // The lounge gets its rooms, paths and bearer first, then one frame to wake, and is initialised
  // only after that. Called earlier, the initialisation would work on a lounge that has not
  // started.
  t.Step();
  l->InitStaffLounge(2);
  l->SetBlackMenWalkSpeed(4);
  return l;
}

TEST_F(MorgueTest, CrewsAreAskedForInDressingOrderAndAStoppedDressingLeavesNoFlagNorQueueEntry) {
  Morgue* m = MakeMorgue(3);
  for (int r = 0; r < 3; ++r) m->AddMorgueRoom(Room(13011 + r), true);
  StaffLounge* lounge = MakeLounge(*this);
  m->staffLounge = lounge;
  std::vector<Actor*> bodies;
  // With a dressing time of 0 all three dressings end together, so the order in which crews are
  // asked for is the order in which the routines were started.
  for (int i = 0; i < 3; ++i) {
    bodies.push_back(MakeBody(static_cast<float>(i + 1)));
    DressingRoomSeat* room = m->dressingRooms[static_cast<size_t>(i)].get();
    room->actor = bodies.back();
    m->StartRoutine(m->PutOnMakeup(room, bodies.back(), nullptr, false), "PutOnMakeup" + std::to_string(i));
  }
  // The first two get the two rested crews, in order; the third waits at the head with none.
  RunUntil([&] { return m->findMen.size() == 1 && !m->findmening; }, 5);
  ASSERT_EQ(m->findMen.size(), 1u);
  EXPECT_EQ(m->findMen.front().get(), bodies[2]);
  RunUntil([&] { return bodies[0]->actorModel->lifters && !bodies[0]->actorModel->lifters->empty(); }, 20);
  EXPECT_TRUE(bodies[0]->actorModel->lifters && bodies[0]->actorModel->lifters->size() == 4);

  // Stopping every dressing routine part-way releases the queue: no flag, no stale entry.
  m->StopAllRoutines();
  EXPECT_FALSE(m->findmening);
  EXPECT_TRUE(m->findMen.empty());
}

TEST_F(MorgueTest, ADressingStoppedWhileItHoldsTheCrewFlagReleasesIt) {
  Morgue* m = MakeMorgue(1);
  m->AddMorgueRoom(Room(13011), true);
  m->staffLounge = MakeLounge(*this);
  Actor* body = MakeBody(1);
  DressingRoomSeat* room = m->dressingRooms[0].get();
  room->actor = body;
  m->StartRoutine(m->PutOnMakeup(room, body, nullptr, false), "PutOnMakeup");
  // The wait ends in the very frame the flag goes up, so the stop below hits the dressing while it
  // holds the flag.
  RunUntil([&] { return m->findmening; }, 5);
  ASSERT_TRUE(m->findmening);
  m->StopAllRoutines();
  EXPECT_FALSE(m->findmening);
  EXPECT_TRUE(m->findMen.empty());
  // A later body is not held back.
  Actor* next = MakeBody(2);
  // The same room is used again. Had the flag stayed up, the new dressing would wait for its turn
  // without end and the morgue would send out no more bodies.
  room->actor = next;
  m->StartRoutine(m->PutOnMakeup(room, next, nullptr, false), "PutOnMakeup");
  RunUntil([&] { return m->findmening; }, 5);
  EXPECT_TRUE(m->findmening);
}

TEST_F(MorgueTest, CremationIsDrawnOnlyForOrdinaryBodiesWhileTheWingIsOpen) {
  struct Case {
    // The draw r is passed in, so nothing here is random. A body is cremated when ratio x 100 is
    // at least r: 0.3 gives 30, which takes r 30 and refuses 31. Since equality counts, a ratio of
    // 0 still cremates on r 0. The last argument of the call is the demand that stays otherwise.
    std::string what;
    bool vip, open;
    float ratio;
    int r;
    AcotrDemand want;
  } cases[] = {
      {"ratio 0 still cremates when r is 0", false, true, 0.0f, 0, AcotrDemand::Cremation},
      {"ratio 0 buries when r is 1", false, true, 0.0f, 1, AcotrDemand::Burial},
      {"ratio x 100 equal to r cremates", false, true, 0.3f, 30, AcotrDemand::Cremation},
      {"ratio x 100 below r buries", false, true, 0.3f, 31, AcotrDemand::Burial},
      {"0.99 cremates every draw", false, true, 0.99f, 99, AcotrDemand::Cremation},
      {"a closed wing keeps burial", false, false, 1.0f, 0, AcotrDemand::Burial},
      {"a VIP is never cremated", true, true, 1.0f, 0, AcotrDemand::Burial},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Morgue::DrawDemand(c.vip, c.open, c.ratio, c.r, AcotrDemand::Burial), c.want) << c.what;
}

TEST_F(MorgueTest, TheTutorialsSpeedUpLessonStopsTheMoversThenDoublesThemAndAStoppedLessonFreesThem) {
  // The first pass lets the lesson finish, the second stops it while the movers stand still.
  for (bool stopMidway : {false, true}) {
    Morgue* m = MakeMorgue(1);
    GameLinks::isNewbieGuide = [] { return true; };
    Actor* body = MakeBody(1);
    int talks = 0;
    m->StartRoutine(m->ActorGather(body), "ActorGather");
    // The lesson waits as long as no hook is set, and the movers must keep their speed while it
    // does.
    Run(0.5);
    EXPECT_EQ(SpeedManager::ActorSpeed, 1) << "no hook yet: nothing stops";
    // The hook takes itself away on its first call, and the count shows that it ran once.
    m->newbieGuideTipClickAddSpeed = [&talks, m] {
      ++talks;
      m->newbieGuideTipClickAddSpeed = nullptr;
    };
    Step();
    EXPECT_EQ(talks, 1);
    EXPECT_EQ(SpeedManager::ActorSpeed, 0);
    if (stopMidway) {
      // The speed is static and outlives the morgue. A lesson that ended without giving it back
      // would leave every walker standing.
      m->StopAllRoutines();
      EXPECT_EQ(SpeedManager::ActorSpeed, 1) << "a stopped lesson lets the movers walk";
    } else {
      // The test plays the tutorial's part and sets the speed back to 1. The lesson stops the
      // movers once more, and within the 2.1 s below it sets the speed to 2.
      SpeedManager::ActorSpeed = 1;  // the tutorial's talk ends
      Step();
      EXPECT_EQ(SpeedManager::ActorSpeed, 0);
      Run(2.1);
      EXPECT_EQ(SpeedManager::ActorSpeed, 2);
    }
    engine::Destroy(m->gameObject());
    Step();
    // The finished lesson leaves the speed at 2, so it is put back before the second pass checks
    // for 1.
    SpeedManager::ActorSpeed = 1;
  }
}

// ---- camera and estimates --------------------------------------------------------------------------

TEST_F(MorgueTest, CameraFramesTheSevenCases) {
  Morgue* m = MakeMorgue(4);
  // The levels are chosen so that the highest, 5, is not in the first room: a framing that just
  // took the first one would fail case 3. With slots 0 and 1 open, slot 2 is the next closed room
  // for case 4.
  m->AddMorgueRoom(Room(13011, 2), true);
  m->AddMorgueRoom(Room(13012, 5), true);
  const engine::Vector3 offset(-15.6f, 20, 15.22f);
  const engine::Vector3 slot0 = m->builds[0].build->position(), slot1 = m->builds[1].build->position();
  const engine::Vector3 slot2 = m->builds[2].build->position(), anchor = m->camerOffsetPoint->position();
  // The rows depend on their order, because the morgue remembers the last point it gave. Case 4
  // frames slot 2, and both the overview and the building framing in world 1 then start from that
  // point. A row put in between changes what they expect. World 2 has a fixed point instead.
  struct Case {
    std::string what;
    int unitKey, dataid, world;
    bool tutorial;
    bool ok;
    engine::Vector3 point;
    float size;
    bool callback;
  } cases[] = {
      {"1 the tutorial frames room 0", 1301, 3, 1, true, true, slot0 + offset, 13, false},
      {"2 dressing-time guide", 1302, 1, 1, false, true, anchor + offset, 25, true},
      {"3 rooms guide: highest level room", 1301, 3, 1, false, true, slot1 + offset, 13, true},
      {"4 unlock guide: next closed room", 1301, 2, 1, false, true, slot2 + offset, 13, true},
      {"5 overview: the last point given", 13, -1, 1, false, true, slot2 + offset, 20, false},
      {"6 building framing in world 1", 13, 0, 1, false, true, slot2 + engine::Vector3(-22, 20, 15.22f), 30, false},
      {"6 building guide in world 2", 13, 1, 2, false, true, {53.9f, 20, -1.4f}, 30, true},
      {"7 a room's data id", 1301, 13012, 1, false, true, slot1 + offset, 13, false},
      {"7 the dressing-time data id", 1302, 13021, 1, false, true, anchor + offset, 25, false},
      {"7 an unknown id is refused", 1301, 13099, 1, false, false, {}, 13, false},
  };
  for (const Case& c : cases) {
    hub.world = c.world;
    GameLinks::isNewbieGuide = [t = c.tutorial] { return t; };
    engine::Vector3 point;
    float size = 0;
    CallBack cb;
    EXPECT_EQ(m->TryGetCameraPosition(c.unitKey, c.dataid, point, size, cb), c.ok) << c.what;
    // After a refusal the outputs mean nothing, so only the result is compared.
    if (!c.ok) continue;
    EXPECT_NEAR(engine::Vec3::Distance(point, c.point), 0, 1e-3) << c.what;
    EXPECT_FLOAT_EQ(size, c.size) << c.what;
    EXPECT_EQ(static_cast<bool>(cb), c.callback) << c.what;
  }
  // The tutorial's framing is not remembered: the overview still returns the last given point.
  GameLinks::isNewbieGuide = [] { return true; };
  engine::Vector3 point;
  float size = 0;
  CallBack cb;
  m->TryGetCameraPosition(1301, 13011, point, size, cb);
  GameLinks::isNewbieGuide = nullptr;
  m->TryGetCameraPosition(13, -1, point, size, cb);
  // The last framing the table got was the dressing-time one at the anchor. The tutorial's framing
  // of room 0 came after it, and the overview still returns the anchor.
  EXPECT_NEAR(engine::Vec3::Distance(point, anchor + offset), 0, 1e-3);
}

TEST_F(MorgueTest, FeeEstimateTipAndSparklePositions) {
  Morgue* m = MakeMorgue(3);
  // Without an open room the estimate is 0 and not a failure. With fees of 30 and 55 it is 55, not
  // their sum.
  EXPECT_EQ(m->GetVIpMorgueCharge(), 0);
  m->AddMorgueRoom(Room(13011, 1, 30), true);
  m->AddMorgueRoom(Room(13012, 1, 55), true);
  EXPECT_EQ(m->GetVIpMorgueCharge(), 55);
  engine::Vector3 p;
  EXPECT_TRUE(m->TryGetTipPosition(1301, 13013, p));  // the closed room's hidden doctor
  EXPECT_NEAR(p.x, Morgue::DoctorOf(m->builds[2].build.get())->transform()->position().x, 1e-4);
  EXPECT_FALSE(m->TryGetTipPosition(1301, 13011, p));  // already open
  // A room's id is accepted together with the rooms' key 1301 only; under 1302 the same id gives
  // no position.
  EXPECT_FALSE(m->TryGetTipPosition(1302, 13013, p));
  // The list has an entry for 13012 alone, so 13011 is refused although its room is open.
  m->upgradePointList.push_back(BuildId{m->builds[1].build, 13012});
  EXPECT_TRUE(m->TryGetUpgradeFxPosition(13012, p));
  EXPECT_FALSE(m->TryGetUpgradeFxPosition(13011, p));
}

// ---- relics ----------------------------------------------------------------------------------------------

TEST_F(MorgueTest, RelicChanceFollowsTheMorgueLevelAndTheManagersFactor) {
  // The chances are listed by level starting at level 1: 0, then 30, then 100 percent.
  G::dc.gd->propmsg.Jewelsratio = {0.0f, 0.3f, 1.0f};
  G::dc.gameDataId = 1;
  struct Case {
    std::string what;
    int level;
    int r;
    bool drop;
  } cases[] = {
      {"level 1, chance 0: r 0 still drops", 1, 0, true},
      {"level 1, chance 0: r 1 does not", 1, 1, false},
      {"level 2, 30 %: r 30 drops", 2, 30, true},
      {"level 2, 30 %: r 31 does not", 2, 31, false},
      {"level 3, 100 %: every draw", 3, 99, true},
  };
  engine::GameObject* go = engine::GameObject::Create("Relics");
  Jewel* jewel = go->AddComponent<Jewel>();
  for (const Case& c : cases) {
    // The level is read from the saved value, so the order counts: save it, load the levels, then
    // let the relics take their ratio.
    engine::PlayerPrefs::SetInt("1_13", c.level);
    BuildingLevelData::InitUnitLevel(1);
    jewel->GetRatio();
    EXPECT_EQ(Jewel::DropHits(jewel->Jewelsratio, 1.0f, c.r), c.drop) << c.what;
  }
  // The manager's factor multiplies the percentage: 30 x 2 is 60, which takes a draw of 60 and
  // refuses 61.
  EXPECT_TRUE(Jewel::DropHits(30, 2.0f, 60));
  EXPECT_FALSE(Jewel::DropHits(30, 2.0f, 61));
}

TEST_F(MorgueTest, RelicsDropUpToTheCapPlusOneAfterTheCooldownAndNotInTheTutorial) {
  GameData& gd = *G::dc.gd;
  // A chance of 1 lets every draw hit, so the cooldown, the cap and the free spots alone decide
  // what follows.
  gd.propmsg.Jewelsratio = {1.0f};
  gd.propmsg.JewelIntervalTime = 2;
  StarLevelRelationConfig row;
  row.StartLevel = 0;
  row.JewelMaxNumber = 2;
  gd.starLevelRelationConfig.push_back(row);
  // The rows have to be in place before Init is called.
  gd.Init();
  engine::PlayerPrefs::SetInt("1_13", 1);
  BuildingLevelData::InitUnitLevel(1);
  engine::Transform* anchor = Node("RelicSpots_1", nullptr, {20, 0, 2});
  for (int i = 0; i < 5; ++i) Node("Spot_" + std::to_string(i), anchor, {1.0f * i, 0.4f, 0});
  Jewel* jewel = engine::GameObject::Create("Relics")->AddComponent<Jewel>();
  jewel->TransbuildId = {anchor};
  Step();
  jewel->InitJewelCs();
  ASSERT_EQ(jewel->showtrans[0].size(), 5u);
  SeatActor room = Room(13011);

  jewel->ShowJewel(room, {20, 1, 2});
  EXPECT_EQ(jewel->number, 0) << "nothing droppable yet";
  jewel->GetShowJewel("Relic_1");
  // Making the same relic droppable twice leaves one entry, so it does not become more likely.
  jewel->GetShowJewel("Relic_1");
  EXPECT_EQ(jewel->Getjewels.size(), 1u);

  GameLinks::isNewbieGuide = [] { return true; };
  jewel->ShowJewel(room, {20, 1, 2});
  EXPECT_EQ(jewel->number, 0) << "no relic in the tutorial";
  GameLinks::isNewbieGuide = nullptr;

  int drops = 0;
  // A relic may drop while no more than 2 lie there: at 0, 1 and 2 it does, and at 3 the last two
  // passes add nothing. The cooldown starts in those passes as well, and 2.1 s outlast its 2 s
  // each time.
  for (int i = 0; i < 5; ++i) {
    const int before = jewel->number;
    jewel->ShowJewel(room, {20, 1, 2});
    EXPECT_TRUE(jewel->isStarttimer);
    jewel->ShowJewel(room, {20, 1, 2});  // inside the cooldown: nothing
    drops += jewel->number - before;
    Run(2.1);
  }
  EXPECT_EQ(drops, 3) << "JewelMaxNumber 2 lets a third lie, never a fourth";
  EXPECT_EQ(jewel->number, 3);
  // Three of the five spots are taken, and no spot is given out twice.
  EXPECT_EQ(jewel->showtrans[0].size(), 2u);

  // Collecting one frees its spot at the landing height and pays a tip-sized reward.
  engine::GameObject* relic = jewel->Jewelobj.get();
  ASSERT_TRUE(relic);
  EXPECT_NEAR(relic->transform()->position().y, 2, 1e-3);
  // The reward has the size of a visitor's tip, which is the vault's to work out, so a vault must
  // exist by now. With a unit sum of 100 it is 1 + 1 x 10 = 11.
  Vault* vault = engine::GameObject::Create("Vault")->AddComponent<Vault>();
  hub.sumOfAllUnits = 100;
  (void)vault;
  // This call counts rooms from 1, so room 1 gives its spot back to list 0; ShowRewardNote in the
  // scene test counts from 0.
  jewel->GetNoteReward(1, relic);
  EXPECT_EQ(jewel->number, 2);
  ASSERT_EQ(jewel->showtrans[0].size(), 3u);
  // The spot comes back at the height where the relic landed, 2, and not at the 0.4 it was
  // authored with.
  EXPECT_NEAR(jewel->showtrans[0].back().y, 2, 1e-3);
  ASSERT_FALSE(hub.paid.empty());
  EXPECT_EQ(hub.paid.back(), std::make_pair(11, std::string("morgue_jewel")));

  // A full room gets nothing even when the chance hits, but the cooldown starts.
  Run(2.1);
  jewel->showtrans[0].clear();
  jewel->ShowJewel(room, {20, 1, 2});
  EXPECT_EQ(jewel->number, 2);
  EXPECT_TRUE(jewel->isStarttimer);
}

// ---- vault ---------------------------------------------------------------------------------------------

TEST_F(MorgueTest, VaultTipIsBPlusRootOfTheUnitSumTimesA) {
  struct Case {
    // For the third row, 0.5 + 2 x root of 16 gives 8.5. A negative sum counts as 0, so the last
    // row leaves B alone and no root of a negative number is taken.
    float a, b, sum, tip;
  } cases[] = {{1, 1, 0, 1}, {1, 1, 100, 11}, {2, 0.5f, 16, 8.5f}, {1, 1, -5, 1}};
  Vault* vault = engine::GameObject::Create("Vault")->AddComponent<Vault>();
  for (const Case& c : cases) {
    Vault::gratuityCoefficient_A = c.a;
    Vault::gratuityCoefficient_B = c.b;
    hub.sumOfAllUnits = c.sum;
    EXPECT_FLOAT_EQ(vault->GetACustomerTip(), c.tip) << c.a << " " << c.b << " " << c.sum;
  }
}

TEST_F(MorgueTest, VaultCapsItsTipsSavesWholeMoneyAndCollectsOnTap) {
  engine::GameObject* go = engine::GameObject::Create("Vault");
  // The heap is not assigned to the vault, which has to find it among its own children; the marker
  // for an empty vault is assigned below.
  engine::GameObject* heap = Node("Fx_Mesh_money", go->transform())->gameObject();
  engine::GameObject* marker = Node("Empty", go->transform())->gameObject();
  Vault* vault = go->AddComponent<Vault>();
  vault->triangularPyramid = marker;
  Step();
  // The cap goes in before InitVault, which cuts the saved money down to it.
  vault->gratuityMax = 20;
  vault->InitVault();
  EXPECT_FALSE(heap->activeSelf());
  EXPECT_TRUE(marker->activeSelf());
  hub.sumOfAllUnits = 0;  // a tip of 1
  vault->VisitorGiveGratuity();
  EXPECT_TRUE(heap->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("first_tip", 0), 1);
  vault->GetGratuity(11.7f);
  EXPECT_FLOAT_EQ(vault->gratuitySum, 12.7f);
  // The running sum keeps its fraction, 1 + 11.7 = 12.7, but the saved value is the whole part,
  // 12. A restart can therefore lose less than one unit of money.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vault_gratuity1", -1), 12);
  vault->GetGratuity(100);
  EXPECT_FLOAT_EQ(vault->gratuitySum, 20) << "tips beyond the cap are dropped";

  // A restart reads the whole money back, capped again by the current cap.
  engine::PlayerPrefs::SetInt("vault_gratuity1", 12);
  Vault* again = engine::GameObject::Create("Vault2")->AddComponent<Vault>();
  again->gratuityMax = 10;
  again->InitVault();
  EXPECT_FLOAT_EQ(again->gratuitySum, 10);
  // The capped sum is written back at once, so raising the cap later does not bring back the 2
  // that were cut.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vault_gratuity1", -1), 10);

  // Collecting 0.9 pays 0 and empties the vault.
  hub.paid.clear();
  again->gratuitySum = 0.9f;
  again->ReceiveGratuity();
  // The payment is made even when its whole part is 0, and the fraction is dropped with the sum
  // and not kept for the next tap.
  ASSERT_EQ(hub.paid.size(), 1u);
  EXPECT_EQ(hub.paid[0], std::make_pair(0, std::string("vault")));
  EXPECT_FLOAT_EQ(again->gratuitySum, 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("vault_gratuity1", -1), 0);
}

TEST_F(MorgueTest, VaultFillTimeCountsWholeTipsAndAZeroTipNeverFills) {
  StarLevelRelationConfig row;
  row.StartLevel = 0;
  // One visitor is reckoned per 30 s, so the time to fill is the number of whole tips that still
  // fit times 30: room for 2.5 tips gives 2 x 30 = 60.
  row.OfflineVaultTime = 30;
  G::dc.gd->starLevelRelationConfig.push_back(row);
  G::dc.gd->Init();
  Vault* vault = engine::GameObject::Create("Vault")->AddComponent<Vault>();
  hub.sumOfAllUnits = 0;  // tips of 1
  struct Case {
    std::string what;
    float max, sum, a, b;
    // An empty value means the vault will not fill, which must stay distinct from 0, a vault that
    // is already full.
    std::optional<float> seconds;
  } cases[] = {
      {"full: no time", 10, 10, 1, 1, 0.0f},
      {"room for 2.5 tips: two visitors", 10, 7.5f, 1, 1, 60.0f},
      {"empty vault of 100", 100, 0, 1, 1, 3000.0f},
      {"a tip of 0 never fills", 10, 0, 0, 0, std::nullopt},
      {"a negative tip never fills", 10, 0, 1, -3, std::nullopt},
  };
  for (const Case& c : cases) {
    vault->gratuityMax = c.max;
    vault->gratuitySum = c.sum;
    Vault::gratuityCoefficient_A = c.a;
    Vault::gratuityCoefficient_B = c.b;
    EXPECT_EQ(vault->MaxOfflineGratuityTime(), c.seconds) << c.what;
    // The link has to give the same answer as the vault, including the empty value, since callers
    // elsewhere have no vault to ask.
    EXPECT_EQ(GameLinks::VaultSecondsToFull(), c.seconds) << c.what;
  }
  vault->gratuitySum = 0;
  Vault::gratuityCoefficient_A = Vault::gratuityCoefficient_B = 1;
  EXPECT_FLOAT_EQ(vault->OfflineGiveGratuity(4), 4);

  // The next scene's vault keeps the link when the old one goes after it came.
  Vault* next = engine::GameObject::Create("NextVault")->AddComponent<Vault>();
  next->gratuityMax = 3;
  // The new vault has set the link before the old one is destroyed, so the old one must not clear
  // a link that is no longer its own. The answer 90 is the new vault's: three tips of 1 at 30 s
  // each.
  engine::Destroy(vault->gameObject());
  Step();
  EXPECT_EQ(GameLinks::VaultSecondsToFull(), std::optional<float>(90.0f));
  engine::Destroy(next->gameObject());
  Step();
  // When the vault that owns the link goes, the link answers with no value and does not reach into
  // a destroyed object.
  EXPECT_EQ(GameLinks::VaultSecondsToFull(), std::nullopt);
}

TEST_F(MorgueTest, VaultCameraFramings) {
  engine::GameObject* go = engine::GameObject::Create("Vault");
  Vault* vault = go->AddComponent<Vault>();
  vault->cameraOffsetPoint = Node("CameraOffset", go->transform(), {-12, 0, 14});
  // The vault stands at the origin, so the offset point's local position is also its world
  // position.
  const engine::Vector3 base = engine::Vector3(-12, 0, 14) + engine::Vector3(-16.9f, 20, 16.5f);
  const engine::Vector3 closer(5, 0, -5);
  struct Case {
    int unitKey, dataid;
    engine::Vector3 point;
    float size;
    bool callback;
  } cases[] = {{16, 0, base + closer, 14, false},  {16, -1, base, 20, false},       {1601, 1, base + closer, 16, true},
               {16, 4, base + closer, 16, false},   {16, 77, base, 12, false}};
  // Unlike the morgue, the vault refuses no data id: 77 is unknown to it and still gets the plain
  // point with size 12.
  for (const Case& c : cases) {
    engine::Vector3 p;
    float size = 0;
    CallBack cb;
    EXPECT_TRUE(vault->TryGetCameraPosition(c.unitKey, c.dataid, p, size, cb));
    EXPECT_NEAR(engine::Vec3::Distance(p, c.point), 0, 1e-3) << c.dataid;
    EXPECT_FLOAT_EQ(size, c.size) << c.dataid;
    EXPECT_EQ(static_cast<bool>(cb), c.callback) << c.dataid;
  }
}

}  // namespace
