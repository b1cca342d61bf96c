// The church on a small hand-built scene: pew choice with a full church, the full flag's life
// cycle, the family's row along its pew, the fee and its channel, the tutorial pew, pews opened
// past the slots, the fee estimate and the camera framing.
#include <glm/glm.hpp>

#include <algorithm>
#include <set>

#include "ChurchSupport.h"
#include "core/GameEventKey.h"
#include "core/IEventListener.h"
#include "core/LogicNodeMgr.h"
#include "engine/platform/Random.h"

namespace church_test {
namespace {

// Positions come out of float arithmetic on rotated pews, so they are compared by distance.
// Callers pass a wider eps for a place reached by walking.
bool Near(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) { return glm::length(a - b) < eps; }

// Finds the pew that holds the family v. Null means that v holds none, which is how the tests
// recognise a refused family or one that has left.
ChurchSeat* PewOf(Church* c, Actor* v) {
  for (auto& p : c->seatActors)
    if (p->actor.get() == v) return p.get();
  return nullptr;
}

TEST_F(ChurchTest, AFamilyGetsTheOnlyFreePewAndAFullChurchRefusesAndRaisesTheFlag) {
  // The seat must be found whatever the random draws are. With seed % 4 each of the four pews is
  // the free one twice, for example pew 0 for seeds 4 and 8.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    engine::Random::Global().Seed(seed);
    Church* c = MakeChurch(6);
    // Six slots are built but four opened: seatActors lists open pews, while builds lists all the
    // slots.
    c->SetChurchSeat(4, 10);
    ASSERT_EQ(c->seatActors.size(), 4u);
    const int freePew = static_cast<int>(seed % 4);
    // The other pews are filled directly, not through ApplyIntoChurch, so the call under test is
    // the first one to choose a pew.
    for (int i = 0; i < 4; ++i)
      if (i != freePew) c->seatActors[static_cast<size_t>(i)]->actor = MakeFamily();
    Actor* v = MakeFamily();
    ASSERT_TRUE(c->ApplyIntoChurch(v)) << seed;
    EXPECT_EQ(c->seatActors[static_cast<size_t>(freePew)]->actor.get(), v) << seed;
    EXPECT_FALSE(Church::full);

    // Taking the last free pew leaves the flag down. It goes up when a family is turned away,
    // which needs this second one.
    Actor* late = MakeFamily();
    EXPECT_FALSE(c->ApplyIntoChurch(late));
    EXPECT_TRUE(Church::full);
    EXPECT_EQ(PewOf(c, late), nullptr);
    EXPECT_TRUE(late->PathZero()) << "a refused family does not move";
    // The flag is static and would outlive this church, and a destroyed object goes at the end of
    // the frame. Both are cleared before the next seed builds its own church.
    engine::Destroy(c->gameObject());
    Church::full = false;
    Step();
  }
}

TEST_F(ChurchTest, TheFullFlagIsHeldWhilePewsOpenAndReleasedWhenAFamilyLeaves) {
  Church* c = MakeChurch(6);
  c->SetChurchSeat(2, 10);
  Actor* a = MakeFamily();
  Actor* b = MakeFamily();
  ASSERT_TRUE(c->ApplyIntoChurch(a));
  ASSERT_TRUE(c->ApplyIntoChurch(b));
  Actor* waiting = MakeFamily();
  EXPECT_FALSE(c->ApplyIntoChurch(waiting));
  EXPECT_TRUE(Church::full) << "set";

  c->SetChurchSeat(4, 10);
  EXPECT_TRUE(Church::full) << "held: opening pews does not release the counters";
  Run(1);
  EXPECT_TRUE(Church::full) << "held over time";

  c->LeaveChurch(a, false);
  EXPECT_FALSE(Church::full) << "released when a family leaves";
  EXPECT_EQ(PewOf(c, a), nullptr);
  // Leaving is what pays, not sitting down: b is still seated and has paid nothing. The amount is
  // the 10 set as the charge when a's pew was opened.
  ASSERT_EQ(hub.paid.size(), 1u);
  EXPECT_EQ(hub.paid[0], (std::pair<std::string, int>{"church", 10}));
  EXPECT_TRUE(c->ApplyIntoChurch(waiting));
  EXPECT_FALSE(Church::full);
  // This counts seatings, not families inside: a, b and waiting make 3, although a has already
  // left.
  EXPECT_EQ(Counters::Get("seated_church"), 3);
}

TEST_F(ChurchTest, LeavingPaysOncePerPewOnTheVipChannelForAVipAndNothingWithoutAPew) {
  Church* c = MakeChurch(4);
  c->SetChurchSeat(2, 12);
  Actor* vip = MakeFamily();
  vip->actorType = ActorType::VipVisitor;
  ASSERT_TRUE(c->ApplyIntoChurch(vip));
  // The fee belongs to the pew held. The first leave empties the pew, so the second finds none to
  // charge for.
  c->LeaveChurch(vip, true);
  c->LeaveChurch(vip, true);
  Actor* stranger = MakeFamily();
  c->LeaveChurch(stranger, false);
  ASSERT_EQ(hub.paid.size(), 1u) << "the second leave and a family without a pew pay nothing";
  EXPECT_EQ(hub.paid[0].first, "vip_church");
  // The pew's charge of 12 is multiplied by the actor's own profit ratio, which is read here
  // rather than written out so that the test follows that value.
  EXPECT_EQ(hub.paid[0].second, 12 * vip->GetProfitRatio());
}

TEST_F(ChurchTest, TheThreeSitInARowAlongThePewMirroredBySide) {
  struct Row {
    int pew;
    float side;  // +1 for a pew left of the aisle (local x below 0)
  } rows[] = {{0, 1}, {1, -1}};
  for (const Row& r : rows) {
    Church* c = MakeChurch(2);
    c->SetChurchSeat(2, 5);
    // Filling the other pew takes chance out of the choice: with pew 1 free, pew 0 is filled, and
    // the reverse.
    c->seatActors[static_cast<size_t>(1 - r.pew)]->actor = MakeFamily();  // only pew r.pew is free
    Actor* v = MakeFamily();
    ASSERT_TRUE(c->ApplyIntoChurch(v));
    engine::Transform* pew = c->seatActors[static_cast<size_t>(r.pew)]->seat.get();
    EXPECT_EQ(Church::SideOf(pew), r.side);
    const engine::Vector3 at = pew->position(), right = pew->right();
    // Along the pew's right axis, pew 0 (side +1) seats the visitor at -1.1, the first family
    // member at 0 and the second at +1.1. For pew 1 (side -1) the signs swap, which mirrors the
    // row.
    EXPECT_TRUE(Near(v->pathNode.back(), at - right * (1.1f * r.side)));
    auto& fam = v->actorModel->familys;
    EXPECT_TRUE(Near(fam[0]->pathNode.back(), at));
    EXPECT_TRUE(Near(fam[1]->pathNode.back(), at + right * (1.1f * r.side)));
    // The point before the last lies one unit against the church's forward direction from the
    // seat, so this member comes up to its own place from there.
    EXPECT_TRUE(Near(fam[1]->pathNode[fam[1]->pathNode.size() - 2],
                     at + right * (1.1f * r.side) - c->transform()->forward()));
    // Long enough for all three to walk in and sit down. After that the visitor's real position is
    // checked, with 0.2 of tolerance, and not just the planned path.
    Run(12);
    EXPECT_EQ(v->actorState, ActorState::Sit);
    EXPECT_EQ(fam[0]->actorState, ActorState::Sit);
    EXPECT_EQ(fam[1]->actorState, ActorState::Sit);
    EXPECT_TRUE(Near(v->transform()->position(), at - right * (1.1f * r.side), 0.2f));

    c->LeaveChurch(v, false);
    EXPECT_EQ(v->actorState, ActorState::Walk);
    // Both ends of the row must be sent to the same last point of the way out, although they start
    // from different seats.
    const auto out = c->GetOutChurchPath(0);
    EXPECT_TRUE(Near(v->pathNode.back(), out.back()));
    EXPECT_TRUE(Near(fam[1]->pathNode.back(), out.back()));
    engine::Destroy(c->gameObject());
    Step();
  }
}

TEST_F(ChurchTest, TheTutorialSeatsAtPewSevenOrTheLastPewOfASmallerChurchButNeverTwoFamiliesOnOne) {
  GameLinks::isNewbieGuide = [] { return true; };
  // The expected index is the smaller of 7 and the number of pews less 1: nine pews give 7, three
  // give 2 and a single pew gives 0.
  struct Row {
    int pews;
    size_t want;
  } rows[] = {{9, 7}, {8, 7}, {3, 2}, {1, 0}};
  for (const Row& r : rows) {
    Church* c = MakeChurch(r.pews);
    c->SetChurchSeat(r.pews, 5);
    Actor* v = MakeFamily();
    ASSERT_TRUE(c->ApplyIntoChurch(v)) << r.pews;
    EXPECT_EQ(c->seatActors[r.want]->actor.get(), v) << r.pews << " pews";
    // A church of one pew has no room for a second family, so that half of the check needs at
    // least two.
    if (r.pews > 1) {
      Actor* next = MakeFamily();
      ASSERT_TRUE(c->ApplyIntoChurch(next));
      EXPECT_EQ(c->seatActors[r.want]->actor.get(), v) << "the framed pew keeps its family";
      EXPECT_NE(PewOf(c, next), nullptr) << "the next family sits elsewhere";
    }
    engine::Destroy(c->gameObject());
    Step();
  }
}

TEST_F(ChurchTest, PewsOpenInSlotOrderUpToTheSlotsAndTheTipPointsAtTheNextSlot) {
  Church* c = MakeChurch(8);
  for (const BuildId& b : c->builds) EXPECT_FALSE(b.build->gameObject()->activeSelf()) << "closed pews hide";
  c->SetChurchSeat(3, 10);
  engine::Vector3 tip;
  // Slots count from 0, so with three pews open the next to open is builds[3], the fourth.
  ASSERT_TRUE(c->GetNextUpgradeTipPostion(tip));
  EXPECT_TRUE(Near(tip, c->builds[3].build->position()));
  // The count is a total, not an addition: going from 3 to 5 opens pews 3 and 4. The new charge
  // applies to those two, while pews 0 to 2 keep 10.
  c->SetChurchSeat(5, 30);
  EXPECT_EQ(c->seatActors[0]->charge, 10) << "open pews keep their charge";
  EXPECT_EQ(c->seatActors[4]->charge, 30);
  EXPECT_EQ(c->GetVIpChurchCharge(), 30);
  c->UpdateCharge(7);
  EXPECT_EQ(c->GetVIpChurchCharge(), 7);
  // More pews are asked for than there are slots. The list of pews stops at 8 while curSeatCount
  // keeps the 10 asked for, and with no slot left the tip has no place to point at, so the call
  // returns false.
  c->SetChurchSeat(10, 7);
  EXPECT_EQ(c->seatActors.size(), 8u);
  EXPECT_EQ(c->curSeatCount, 10);
  EXPECT_FALSE(c->GetNextUpgradeTipPostion(tip));
  for (const BuildId& b : c->builds) EXPECT_TRUE(b.build->gameObject()->activeSelf());
  EXPECT_EQ(MakeChurch(2)->GetVIpChurchCharge(), 0) << "no pew open";
}

TEST_F(ChurchTest, CameraFramingFollowsTheUnitAndThePurpose) {
  Church* c = MakeChurch(2);
  const engine::Vector3 anchor = c->camerOffsetPoint->position();
  const engine::Vector3 def = anchor + engine::Vector3(-19.72f, 20, 19.156f);
  // In world 1 the church as a whole (unit 12) is framed from the anchor, in world 2 from a fixed
  // point. For units 1201 and 1202 purpose 1 moves the view by (8, 0, -8), and the guide is then
  // the unit's first data id: 1201 x 10 + 1 = 12011.
  struct Row {
    int world, unit, purpose;
    engine::Vector3 look;
    float size;
    int guide;  // 0: no finish callback
  } rows[] = {
      {1, 12, -1, def, 20, 0},   {2, 12, -1, {15.8f, 20, 6.8f}, 20, 0}, {1, 12, 0, def, 25, 0},
      {1, 12, 1, def, 25, 12},   {2, 12, 1, {15.8f, 20, 6.8f}, 25, 12}, {1, 12, 4, def, 23, 0},
      {1, 1201, 1, def + engine::Vector3(8, 0, -8), 24, 12011},       {1, 1202, 1, def + engine::Vector3(8, 0, -8), 24, 12021},
      {1, 1201, 0, def, 22, 0},  {1, 1301, 1, def, 23, 0},
  };
  for (const Row& r : rows) {
    hub.world = r.world;
    engine::Vector3 look;
    float size = 0;
    bool outer = false;
    // The callback goes in by reference and may come back wrapped. Running cb after the call must
    // therefore do both things: raise the guide event where one is due and still call the function
    // passed in.
    CallBack cb = [&outer] { outer = true; };
    ASSERT_TRUE(c->TryGetCameraPosition(r.unit, r.purpose, look, size, cb));
    EXPECT_TRUE(Near(look, r.look)) << r.unit << "/" << r.purpose;
    EXPECT_EQ(size, r.size) << r.unit << "/" << r.purpose;
    std::vector<int> guides;
    // Records the second parameter of each SetForceSelecteUnitUI event. The size is tested before
    // that parameter is read, and the other key is received without being recorded.
    struct Listener : IEventListener {
      std::vector<int>* out;
      bool HandleEvent(uint32_t key, const ParamList* p) override {
        if (key == GameEventKey::SetForceSelecteUnitUI && p && p->size() > 1) out->push_back(std::any_cast<int>((*p)[1]));
        return true;
      }
      int GetListenerPriority(uint32_t) override { return 0; }
    } listener;
    listener.out = &guides;
    for (uint32_t key : {GameEventKey::TaskGoGuide, GameEventKey::SetForceSelecteUnitUI})
      LogicNodeMgr::Instance()->AttachListener(key, &listener);
    // Called by hand in place of a finished camera move. The listener is a local object attached
    // by its address, so it is detached before it goes out of scope.
    cb();
    for (uint32_t key : {GameEventKey::TaskGoGuide, GameEventKey::SetForceSelecteUnitUI})
      LogicNodeMgr::Instance()->DetachListener(key, &listener);
    EXPECT_TRUE(outer) << "the callback passed in still runs";
    if (r.guide)
      EXPECT_EQ(guides, std::vector<int>{r.guide}) << r.unit << "/" << r.purpose;
    else
      EXPECT_TRUE(guides.empty()) << r.unit << "/" << r.purpose;
  }
}


TEST_F(ChurchTest, TheLevelModelsPewsFollowTheirSlotsAcrossALevelChange) {
  // Fourteen slots, to match the fourteen seats looked up in each level model below.
  Church* c = MakeChurch(14);
  for (int lv = 1; lv <= 2; ++lv) {
    engine::Transform* root = Node("Level_" + std::to_string(lv), c->transform(), {});
    root->gameObject()->SetActive(false);
    c->scenes.emplace_back(root->gameObject());
    c->scenesName.push_back("Farewell_" + std::to_string(lv));
  }
  c->SetChurchSeat(3, 5);
  for (int lv = 1; lv <= 2; ++lv) {
    c->UpgradeScene(lv, true);
    Step();  // the old model goes at the end of the frame
    // The roots built above start empty, so the model brought in by UpgradeScene is child 0.
    engine::Transform* seats = c->scenes[static_cast<size_t>(lv - 1)]->transform()->GetChild(0)->Find("Seat");
    ASSERT_TRUE(seats) << lv;
    for (int k = 0; k < 14; ++k) {
      auto* show = c->builds[static_cast<size_t>(k)].build->gameObject()->GetComponent<SeatShowWithLevel>();
      engine::GameObject* seat = seats->GetChild(k)->gameObject();
      EXPECT_TRUE(std::find(show->seatsList.begin(), show->seatsList.end(), seat) != show->seatsList.end())
          << "level " << lv << " pew " << k;
      EXPECT_EQ(seat->activeSelf(), k < 3) << "level " << lv << " pew " << k;
      // After the change to level 2 the list may still hold entries for seats of the level 1
      // model, which is gone. Such entries test as null, so live ones are counted instead of
      // taking the list's size.
      EXPECT_EQ(std::count_if(show->seatsList.begin(), show->seatsList.end(), [](const auto& s) { return !!s; }), 1)
          << "one live seat per slot";
    }
  }
  // Pew 3 opens after the level 2 model is in place, so the slot must reach the seat of the
  // current model, in scenes[1].
  c->SetChurchSeat(4, 5);
  EXPECT_TRUE(c->scenes[1]->transform()->GetChild(0)->Find("Seat")->GetChild(3)->gameObject()->activeSelf())
      << "a pew opened later shows its seat";
}

}  // namespace
}  // namespace church_test
