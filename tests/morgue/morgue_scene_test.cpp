// The morgue, relics and vault as the world scenes author them, with the real hub and staff
// lounge: the bindings the facilities rely on, and one body from the hearse's stop through its
// dressing and the bearers' carry to the routing point at the morgue's exit.
#include "../hub/HubFixture.h"

#include <algorithm>

#include "core/Counters.h"
#include "core/GameLinks.h"
#include "core/ObjectsShowOrHide.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/Jewel.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/Prop.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Cemetery.h"
#include "hub/GameSceneManager.h"

namespace {

// Each test starts the scene it needs itself, so the fixture holds no scene of its own. The links
// are cleared in this destructor because it runs before the base fixture's, and the next test then
// begins without hooks left by this one.
class MorgueSceneTest : public HubFixture {
 protected:
  ~MorgueSceneTest() override { GameLinks::Reset(); }
  // Null as long as there is no hub, so a scene that did not load shows up as a failed assertion
  // on the registry and not as a crash inside the getter.
  GameSceneManager* Registry() { return Hub() ? Hub()->gameSceneManager.get() : nullptr; }
};

TEST_F(MorgueSceneTest, BothWorldsBindRoomsDoctorsRoutesRelicSpotsAndTheVault) {
  // The same checks run on both scenes, one after the other in one test. The scene's name is
  // streamed into the early assertions because the line number alone would not tell which world
  // failed.
  for (const std::string scene : {"PlayScene", "PlayScene_2"}) {
    Start(scene);
    ASSERT_TRUE(Registry()) << scene;
    Morgue* m = Registry()->morgue.get();
    ASSERT_TRUE(m) << scene;
    // This is an assertion and not an expectation because the loop below takes the raw slot out of
    // each entry and walks its children.
    ASSERT_EQ(m->builds.size(), 6u) << scene;
    for (size_t i = 0; i < m->builds.size(); ++i) {
      engine::Transform* slot = m->builds[i].build.get();
      ASSERT_TRUE(slot) << scene << " room " << i;
      // Room ids follow the slots' order without gaps: slot 0 is 13011 and slot 5 is 13016.
      EXPECT_EQ(m->builds[i].unitId, 13011 + static_cast<int>(i));
      // The order of a slot's children is a rule the morgue relies on: child 0 is the closed look,
      // whose own first child anchors the effect, and child 1 is the open look. A scene edit that
      // reorders them fails here or at the active checks below.
      ASSERT_TRUE(slot->GetChild(0) && slot->GetChild(0)->GetChild(0)) << "closed look with its effect anchor";
      // Rooms bought before start are open, with their doctor; the others show closed.
      const bool open = m->idRoomDic.count(m->builds[i].unitId) > 0;
      EXPECT_EQ(slot->GetChild(0)->gameObject()->activeSelf(), !open);
      EXPECT_EQ(slot->GetChild(1)->gameObject()->activeSelf(), open);
      // The doctor must be found in a closed room too, where its object is inactive; opening the
      // room only has to switch it on.
      NPC* doctor = Morgue::DoctorOf(slot);
      ASSERT_TRUE(doctor) << scene << " room " << i;
      EXPECT_EQ(doctor->gameObject()->activeSelf(), open);
      ASSERT_EQ(doctor->path.size(), 2u);
      for (const NPCPath& p : doctor->path) {
        ASSERT_FALSE(p.pathList.empty());
        // The list can have the right length and still hold an empty reference, when the scene
        // names a node that did not bind, so each node is checked by itself.
        for (const auto& node : p.pathList) EXPECT_TRUE(node.get());
      }
    }
    ASSERT_EQ(m->actorInPath.size(), 1u);
    ASSERT_EQ(m->actorOutPath.size(), 5u);
    // A usable route needs a start and an end, hence at least two points. Index 4 matters beyond
    // its size: its last point is the routing point that the body test below waits for.
    for (int i = 0; i < 5; ++i) EXPECT_GE(m->GetOutMorguePath(i).size(), 2u) << "exit path " << i;
    EXPECT_GE(m->GetIntoMorguePath(0).size(), 2u);
    EXPECT_GE(m->GetActorPath(0).size(), 2u);
    EXPECT_GE(m->GetActorPath(1).size(), 2u);
    EXPECT_TRUE(m->blackHouse && m->camerOffsetPoint && m->staffLounge);
    EXPECT_EQ(m->upgradePointList.size(), 7u);

    Jewel* jewel = Registry()->jewel.get();
    ASSERT_TRUE(jewel);
    ASSERT_EQ(jewel->TransbuildId.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
      ASSERT_TRUE(jewel->TransbuildId[i].get());
      EXPECT_EQ(jewel->showtrans[i].size(), 4u);
      // The room number is read from the name of the spots' parent and counts from 1, while the
      // list counts from 0: entry 0 must give 1 and entry 5 must give 6. Renaming a holder in the
      // scene would send a collected relic's spot to another room.
      EXPECT_EQ(Prop::RoomOf(jewel->TransbuildId[i]->parent()->name()), static_cast<int>(i) + 1);
    }

    Vault* vault = Registry()->vault.get();
    ASSERT_TRUE(vault);
    EXPECT_TRUE(vault->moneyModel && vault->triangularPyramid && vault->cameraOffsetPoint && vault->upgradeFxPoint);
  }
}

TEST_F(MorgueSceneTest, WorkHardKeepsTheDoctorsBubbleUpUntilOneStopEndsEveryRepetition) {
  Start();
  Morgue* m = Registry()->morgue.get();
  SeatActor sa;
  sa.unitId = 13011;
  // Room 13011 may be open from the start of the scene. Opening it again is refused without any
  // change, so this call gives an open first room in either case.
  m->AddMorgueRoom(sa, true);
  NPC* doctor = Morgue::DoctorOf(m->builds[0].build.get());
  // The bubble object may not exist yet, which counts as not visible.
  auto visible = [&] { return doctor->emoji && doctor->emoji->activeSelf(); };
  m->NpcWorkHard();
  Step();
  bool always = true;
  for (int i = 0; i < 500; ++i) {  // 10 s: the bubble would fade after 3 s without the repeats
    // Visibility is sampled after every step, so a gap of a single frame between two repetitions
    // would turn the flag false for good.
    Step();
    always = always && visible();
  }
  EXPECT_TRUE(always);
  m->NpcWorkHard();  // a second start without a stop adds a repetition
  Step();
  m->NpcWorkNormal();
  EXPECT_FALSE(visible());
  // 300 steps are 6 s. The repeats must come at most 3 s apart to keep the bubble from fading, so
  // a repetition that outlived the stop would show it again within this time.
  Step(300);
  EXPECT_FALSE(visible()) << "one stop ends both repetitions";
}

TEST_F(MorgueSceneTest, TheVaultsTapTaskHintEndsAtTheNextTouchOnce) {
  Start();
  Vault* vault = Registry()->vault.get();
  ASSERT_TRUE(vault);
  int before = 0;
  Hub()->ClickCallBack = [&before] { ++before; };
  // The cap is set before the tip because tips beyond the cap are dropped; 50 leaves room for the
  // whole 5. VaultCameraFramings asks for the same framing of a vault that was given no tip and
  // gets no callback.
  vault->gratuityMax = 50;
  vault->GetGratuity(5);
  engine::Vector3 point;
  float size = 0;
  CallBack arrived;
  ASSERT_TRUE(vault->TryGetCameraPosition(16, 4, point, size, arrived));
  ASSERT_TRUE(arrived);
  // The hand is looked up through its parent's transform because it is hidden at this point, as
  // the next check shows.
  engine::GameObject* hand = engine::GameObject::Find("ObjectsShowOrHide")->transform()->Find("PointHand")->gameObject();
  EXPECT_FALSE(hand->activeSelf());
  arrived();
  EXPECT_TRUE(hand->activeSelf());
  Tap({270, 480});
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_EQ(before, 1) << "the hub's own callback still runs";
  // Showing the hand by another way tells two cases apart: if the hint's step were still hooked to
  // the touch, the second tap would hide the hand again.
  ObjectsShowOrHide::Instance()->ShowObj("PointHand");
  Tap({270, 480});
  EXPECT_TRUE(hand->activeSelf()) << "the hint's step ran once and went";
  EXPECT_EQ(before, 2) << "the hub's callback stays";
}

TEST_F(MorgueSceneTest, ATappedRelicIsCollectedFromTheRoomItsHolderNames) {
  Start();
  Jewel* jewel = Registry()->jewel.get();
  ASSERT_TRUE(jewel);
  jewel->GetShowJewel("Relic_1");
  // The room index counts from 0 here, so the relic takes one of the four spots of the third room
  // and leaves three.
  jewel->ShowRewardNote(2, {20, 1, 2});
  ASSERT_EQ(jewel->number, 1);
  EXPECT_EQ(jewel->showtrans[2].size(), 3u);
  engine::GameObject* relic = jewel->Jewelobj.get();
  ASSERT_TRUE(relic);
  engine::Transform* tap = relic->transform()->Find("Tap");
  // The tap target is a child of the relic, and the relic's child 0 is its look; collecting starts
  // from the Prop on the child, without being told the room.
  Prop* prop = tap ? tap->GetComponent<Prop>() : nullptr;
  ASSERT_TRUE(prop);
  EXPECT_EQ(prop->propType, PropType::Jewel);
  ASSERT_TRUE(relic->transform()->GetChild(0));
  // Named like the relic row it was drawn from (the handbook makes its first relics droppable
  // at start as well).
  EXPECT_EQ(std::count(jewel->Getjewels.begin(), jewel->Getjewels.end(), relic->transform()->GetChild(0)->name()), 1)
      << relic->transform()->GetChild(0)->name();
  Step(30);  // it lands
  const int64_t moneyBefore = Hub()->curMoney;
  engine::GameObject* hint = engine::GameObject::Find("ObjectsShowOrHide")->transform()->Find("RemainsGuide")->gameObject();
  EXPECT_TRUE(hint->activeSelf()) << "the first relic of the scene shows its hint";
  // The effect is called directly, in place of a tap on the screen. The room has to come from the
  // holder's name, and the proof is that the third room's list is back at four spots.
  prop->TriggerEffect();
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_EQ(jewel->number, 0);
  EXPECT_EQ(jewel->showtrans[2].size(), 4u);
  EXPECT_GT(Hub()->curMoney, moneyBefore);
  jewel->ShowRewardNote(2, {20, 1, 2});
  EXPECT_FALSE(hint->activeSelf()) << "later relics show no hint";
}

TEST_F(MorgueSceneTest, ABodyIsFetchedDressedPaidCarriedOutAndWaitsAtTheRoutingPoint) {
  Start();
  Morgue* m = Registry()->morgue.get();
  StaffLounge* lounge = Registry()->staffLounge.get();
  ASSERT_TRUE(m && lounge);
  lounge->InitStaffLounge(1);
  lounge->SetBlackMenWalkSpeed(4);
  // The embalming model opened the first room at start; its level row sets the fee.
  ASSERT_FALSE(m->dressingRooms.empty());
  // The fee comes from the scene's level data, so it is read here instead of being written as a
  // number. Despite its name, the next call sets the dressing time, here 2 s, and leaves the fee
  // alone.
  const int charge = m->dressingRooms[0]->charge;
  m->MorgueRoomUpdataCharge(2);
  const int64_t feesBefore = Counters::Get("fees.morgue");

  engine::GameObject* go = engine::GameObject::Create("Body");
  go->AddComponent<engine::BoxCollider>()->isTrigger = true;
  Actor* body = go->AddComponent<Actor>();
  engine::Transform* look = engine::GameObject::Create("Look", go->transform())->transform();
  engine::GameObject::Create("Before", look);
  engine::GameObject::Create("After", look)->SetActive(false);
  body->actorModel->characterModel = look;
  body->actorModel->car = engine::GameObject::Create("Hearse", go->transform())->transform();
  body->actorModel->coffin = engine::GameObject::Create("Coffin", go->transform())->transform();
  body->actorModel->coffin->gameObject()->SetActive(false);
  Actor* visitor = engine::GameObject::Create("Visitor")->AddComponent<Actor>();
  // The link is needed both ways: the dressing and the carry work on the body, but the demand
  // checked at the end, burial or cremation, is written on the visitor.
  visitor->relatedPerson = body;
  body->relatedPerson = visitor;
  const std::vector<engine::Vector3> in = m->GetIntoMorguePath(0);
  go->transform()->SetPosition(in.front());

  m->ApplyIntoMorgue(body);
  m->MorgueDoorwayQueue(body, false);
  // Steps until the condition holds or the time is over, then asks once more for the result. The
  // condition therefore runs at least twice, and one with a side effect, such as the lift sampling
  // below, must bear that.
  auto runUntil = [&](const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds && !done(); t += kStep) Step();
    return done();
  };
  ASSERT_TRUE(runUntil([&] { return m->dressingRooms[0]->actor.get() == body; }, 3)) << "in a room within a second";
  ASSERT_TRUE(runUntil([&] { return Counters::Get("dressed") == 1; }, 60)) << "dressed";
  EXPECT_EQ(Counters::Get("fees.morgue") - feesBefore, charge);
  ASSERT_TRUE(runUntil([&] { return body->actorModel->lifters && body->actorModel->lifters->size() == 4; }, 60))
      << "a crew came";
  EXPECT_FALSE(m->findmening);
  // How far the coffin stood above the body while the crew lifted it.
  float rise = 0;
  // The coffin is raised only for part of the carry, so its height is sampled inside both waits
  // below and the greatest value kept. A single look at the end would find it wherever it was set
  // down.
  auto lift = [&] {
    rise = std::max(rise, body->actorModel->coffin->position().y - body->transform()->position().y);
  };
  ASSERT_TRUE(runUntil([&] {
    lift();
    return !m->dressingRooms[0]->actor;
  }, 120)) << "laid in its coffin, room free";
  // The coffin reaches the routing point and goes on from there at once (its burial route).
  const engine::Vector3 routing = m->GetOutMorguePath(4).back();
  ASSERT_TRUE(runUntil([&] {
    lift();
    // The body does not stop at the routing point, so its distance is tested at every step;
    // running for a fixed time and looking afterwards would miss it.
    return engine::Vec3::Distance(body->transform()->position(), routing) < 0.5f;
  }, 120)) << "at the routing point";
  EXPECT_GT(rise, 0.7f) << "the crew's coffin never rose";
  EXPECT_EQ(visitor->acotrDemand, AcotrDemand::Burial);  // no wing open: burial
  EXPECT_TRUE(body->actorModel->coffin->gameObject()->activeSelf());
  // The road runs on meanwhile: the doctor rests unless the next body came.
  EXPECT_TRUE(Morgue::DoctorOf(m->builds[0].build.get())->npcState == NPCState::Idle || m->dressingRooms[0]->actor);
}

// From the routing point an ordinary burial takes the coffin round by the morgue's exit path 0
// while the family leaves by the church's exit path 1, and the cemetery is asked when the coffin
// has come; a VIP's coffin and family walk the VIP route 0 together to a VIP plot.
TEST_F(MorgueSceneTest, FromTheRoutingPointABurialAndAVipTakeTheirOwnRoutes) {
  struct Case {
    const char* what;
    bool vip;
  };
  for (const Case c : {Case{"an ordinary burial", false}, Case{"a VIP", true}}) {
    SCOPED_TRACE(c.what);
    // A new scene for each case, so that the first family's place in the burial queue cannot be
    // taken for the second one's.
    Start();
    Morgue* m = Registry()->morgue.get();
    Church* church = Registry()->church.get();
    Cemetery* cemetery = Registry()->cemetery.get();
    ASSERT_TRUE(m && church && cemetery);
    // A walker with the parts needed to follow a path. The speed of 6 covers about 0.12 in one
    // step, far less than the 0.5 used below as arrival distance, so a walker cannot jump over a
    // target.
    auto mover = [](const char* name, const engine::Vector3& at) {
      engine::GameObject* go = engine::GameObject::Create(name);
      go->AddComponent<engine::BoxCollider>()->isTrigger = true;
      Actor* a = go->AddComponent<Actor>();
      go->transform()->SetPosition(at);
      a->walkSpeed = 6;
      return a;
    };
    Actor* body = mover("Body", m->GetOutMorguePath(4).front());
    Actor* visitor = mover("Visitor", church->GetOutChurchPath(0).back());
    Actor* member = mover("Member", visitor->transform()->position());
    visitor->actorModel->familys.emplace_back(member);
    visitor->relatedPerson = body;
    body->relatedPerson = visitor;
    // The kind is set on the visitor, not on the body, and before the routine starts, since the
    // routing chooses between the two sets of routes by it.
    if (c.vip) visitor->actorType = ActorType::VipVisitor;
    const std::vector<engine::Vector3> coffinWay = c.vip ? m->GetActorPath(0) : m->GetOutMorguePath(0);
    const std::vector<engine::Vector3> familyWay = c.vip ? m->GetActorPath(0) : church->GetOutChurchPath(1);
    // The loops below read back() of both routes, which an empty vector does not allow, so the
    // test must end here without them.
    ASSERT_FALSE(coffinWay.empty() || familyWay.empty()) << "the scene has the route";
    // Asked: the family is in the burial queue or holds a VIP plot.
    auto asked = [&] {
      return std::any_of(cemetery->actors.begin(), cemetery->actors.end(),
                         [visitor](const engine::Ref<Actor>& a) { return a.get() == visitor; }) ||
             std::any_of(cemetery->vipCemeteryLists.begin(), cemetery->vipCemeteryLists.end(),
                         [visitor](const auto& row) { return row->actor.get() == visitor; });
    };
    auto near = [](const Actor* a, const engine::Vector3& p) {
      return engine::Vec3::Distance(a->transform()->position(), p) < 0.5f;
    };
    // The routine is started directly on a body placed on exit path 4, which leaves out the
    // dressing, the crew and the carry.
    m->StartRoutine(m->ActorGather(body), "ActorGather");
    bool coffinCame = false, familyCame = false, memberCame = false, askedEarly = false;
    for (double t = 0; t < 60 && !coffinCame; t += kStep) {
      Step();
      // Nearness alone would also be true for a route that passes close to its own end, so the
      // path must be used up as well. The family's flags stay set once true, because those walkers
      // may go on after arriving.
      coffinCame = body->GetPathCount() == 0 && near(body, coffinWay.back());
      familyCame = familyCame || near(visitor, familyWay.back());
      memberCame = memberCame || near(member, familyWay.back());
      // This comes after coffinCame is updated, so a request in the very step of the arrival is
      // not counted as early.
      askedEarly = askedEarly || (!coffinCame && asked());
    }
    EXPECT_TRUE(coffinCame) << "the coffin walked its route to the end";
    EXPECT_FALSE(askedEarly) << "the cemetery is asked only when the coffin has come";
    Step(2);  // the arrival's callbacks
    EXPECT_TRUE(asked());
    // The family's route can take longer than the coffin's, so it gets up to 30 s more before its
    // flags are judged.
    for (double t = 0; t < 30 && !(familyCame && memberCame); t += kStep) {
      Step();
      familyCame = familyCame || near(visitor, familyWay.back());
      memberCame = memberCame || near(member, familyWay.back());
    }
    EXPECT_TRUE(familyCame) << "the visitor took the family's route";
    EXPECT_TRUE(memberCame) << "the family followed";
  }
}

}  // namespace
