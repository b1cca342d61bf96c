// The reception hall on a bare engine: a hall of three desks with their lanes, exits and hall
// paths built by hand, visitors made as plain movers, and a wallet that records every payment.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "config/G.h"
#include "core/Counters.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/ReceptionDoor.h"
#include "managers/DirectorManager.h"

namespace {

class Wallet : public UIServices {
 public:
  struct Payment {
    std::string channel;
    int amount;
  };
  std::vector<Payment> paid;
  int vipMultiple = 3;
  bool AddMoney(int amount, const std::string& channel, bool) override {
    paid.push_back({channel, amount});
    return true;
  }
  int VipMoneyMultiple() const override { return vipMultiple; }
};

engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector3 at = engine::Vector3(0)) {
  engine::GameObject* go = engine::GameObject::Create(name, parent);
  go->transform()->SetPosition(at);
  return go;
}

// A path root under `parent` with one child per point.
engine::Transform* Route(const std::string& name, engine::Transform* parent, const std::vector<engine::Vector3>& points) {
  engine::Transform* root = Node(name, parent)->transform();
  for (size_t i = 0; i < points.size(); ++i) Node("p" + std::to_string(i), root, points[i]);
  return root;
}

class Hall : public ::testing::Test {
 protected:
  static constexpr int kDesks = 3;
  engine::Engine e{engine::EngineConfig{}};
  Wallet wallet;
  Reception* hall = nullptr;
  engine::Transform* space = nullptr;  // a parking space, facing +z
  std::vector<Actor*> visitors;

  void SetUp() override {
    UIServices::Install(&wallet);
    Counters::Reset();
    G::dc.gd.reset();  // no tables: the hall keeps its own 30 s of patience
    G::dc.gameDataId = 0;
    Church::full = false;
    engine::GameObject* go = engine::GameObject::Create("Reception");
    engine::Transform* root = go->transform();
    root->SetEulerAngles({0, 90, 0});  // the lanes run along the hall's forward axis, +x
    engine::Transform* paths = Node("Path", root)->transform();
    Route("0", paths, {{-3, 0, -6}, {-2, 0, -6}});
    Route("1", paths, {{-2, 0, -8}, {6, 0, -8}});
    Route("2", paths, {{-3, 0, -5}});
    Route("3", paths, {{-3, 0, -7}});
    Route("4", paths, {{9, 0, 0}, {10, 0, 0}});
    engine::GameObject* direction = Node("PathDirection", root);
    direction->transform()->SetEulerAngles({0, -90, 0});
    hall = go->AddComponent<Reception>();
    for (int i = 0; i < kDesks; ++i) {
      const float z = 2.0f * static_cast<float>(i);
      hall->actorInPath.emplace_back(Route("Lane_" + std::to_string(i), root, {{-4, 0, z}, {0, 0, z}, {4, 0, z}}));
      engine::GameObject* desk = Node("Desk_" + std::to_string(i), root, {5.2f, 0, z});
      desk->AddComponent<NPC>();
      desk->SetActive(false);
      hall->builds.push_back({desk->transform(), 11011 + i});
    }
    hall->actorOutPath.emplace_back(Route("Exit_0", root, {{6, 0, -3}, {8, 0, -3}}));
    hall->actorOutPath.emplace_back(Route("Exit_1", root, {{6, 0, 7}, {8, 0, 7}}));
    engine::GameObject* seller = Node("FlowerSeller", root, {10, 0, 1});
    hall->flowersNpc = seller->AddComponent<NPC>();
    seller->SetActive(false);  // the stand is not bought yet
    hall->vipNpc = Node("VipDesk", root, {-2, 0, -4.8f})->AddComponent<NPC>();
    space = Node("Space", nullptr, {-12, 0, 0})->transform();
    e.Frame(0.02);  // the hall starts
  }
  void TearDown() override { UIServices::Install(nullptr); }

  void Open(int unitId, float seconds, int charge = 20) {
    SeatActor sa;
    sa.unitId = unitId;
    sa.level = 1;
    sa.charge = charge;
    sa.waitTime = seconds;
    hall->AddReceptionistCount(sa, true);
  }
  Actor* Visitor(engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("Visitor_" + std::to_string(visitors.size()));
    go->AddComponent<engine::BoxCollider>()->isTrigger = true;
    Actor* a = go->AddComponent<Actor>();
    a->meetWeight = static_cast<float>(visitors.size() + 1);
    a->walkSpeed = 4;
    go->transform()->SetPosition(at);
    visitors.push_back(a);
    return a;
  }
  void Run(double seconds, double step = 0.02) {
    const int frames = static_cast<int>(std::lround(seconds / step));
    for (int i = 0; i < frames; ++i) e.Frame(step);
  }
  std::vector<size_t> LaneSizes() const {
    std::vector<size_t> out;
    for (const auto& lane : hall->actors) out.push_back(lane.size());
    return out;
  }
  int Paid(const std::string& channel) const {
    int sum = 0;
    for (const auto& p : wallet.paid)
      if (p.channel == channel) sum += p.amount;
    return sum;
  }
};

TEST_F(Hall, DesksOpenInSlotOrderAndRefuseWhatTheyCannotOpen) {
  Open(11012, 5);  // any slot's id opens the next slot in order
  ASSERT_EQ(hall->seatActors.size(), 1u);
  EXPECT_TRUE(hall->builds[0].build->gameObject()->activeSelf());
  EXPECT_FALSE(hall->builds[1].build->gameObject()->activeSelf());
  EXPECT_EQ(hall->seatActors[0]->unitId, 11012);
  EXPECT_EQ(hall->seatActors[0]->npcList.size(), 1u);
  Open(11012, 5);  // already owned
  Open(99999, 5);  // no such slot
  EXPECT_EQ(hall->seatActors.size(), 1u);
  EXPECT_EQ(hall->actors.size(), 1u);
  Open(11011, 5);
  Open(11013, 5);
  Open(11014, 5);  // a fourth desk in a hall of three
  EXPECT_EQ(hall->seatActors.size(), 3u);
  EXPECT_EQ(hall->actors.size(), 3u);

  SeatActor up;
  up.unitId = 11011;
  up.level = 4;
  up.charge = 90;
  up.waitTime = 2;
  EXPECT_TRUE(hall->ReceptionistUpgrade(up));
  EXPECT_EQ(hall->seatActors[1]->charge, 90);
  EXPECT_EQ(hall->seatActors[1]->waitTime, 2);
  up.unitId = 4242;
  EXPECT_FALSE(hall->ReceptionistUpgrade(up));
  EXPECT_EQ(hall->GetVIpReceptionCharge(), 90);
  EXPECT_EQ(hall->GetVIpReceptionTime(), 2);
}

// Lanes of 6 and 2 and a third desk: 4, 3 and 1, and the visitor moved into the new lane is
// served at the new desk.
TEST_F(Hall, ANewDeskSharesTheLanesOutAndServesWhoMovedIntoIt) {
  Open(11011, 1000);
  Open(11012, 1000);
  const int sizes[] = {6, 2};
  for (int lane = 0; lane < 2; ++lane)
    for (int k = 0; k < sizes[lane]; ++k) {
      Actor* a = Visitor({-4.0f - 1.5f * static_cast<float>(k), 0, 2.0f * static_cast<float>(lane)});
      hall->actors[static_cast<size_t>(lane)].emplace_back(a);
      hall->receptionActors.push_back({engine::Ref<Actor>(a), 0, lane});
    }
  // Lane 0 passes its 4th and 5th visitors on; lane 1 then passes its 4th, the 5th of lane 0.
  Actor* lastOfLaneOne = hall->actors[0][4].get();
  Open(11013, 1);
  EXPECT_EQ(LaneSizes(), (std::vector<size_t>{4, 3, 1}));
  ASSERT_EQ(hall->actors[2].front().get(), lastOfLaneOne);
  for (const ReceptionActor& r : hall->receptionActors) {
    if (r.actor.get() == lastOfLaneOne) {
      EXPECT_EQ(r.indexPath, 2);
    }
  }
  Run(12);
  // Only the third desk is quick: its one fee is the moved visitor's, served at lane 2's desk,
  // who has left by exit 1 (lane changers always do).
  EXPECT_EQ(Counters::Get("served_reception"), 1);
  EXPECT_EQ(Paid("reception"), 20);
  const engine::Vector3 exit1 = hall->actorOutPath[1]->GetChild(1)->position();
  EXPECT_LT(glm::distance(lastOfLaneOne->transform()->position(), exit1), 0.1f);
}

// Served visitors wait in their lane for a pew; a new desk moves none of them, so none is served
// twice.
TEST_F(Hall, ANewDeskLeavesServedVisitorsWhereTheyAre) {
  Open(11011, 1);
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(hall->ApplyIntoReception(space, Visitor({-12, 0, 1.0f + static_cast<float>(k)})));
  Run(40);
  ASSERT_EQ(Counters::Get("served_reception"), 4);
  ASSERT_TRUE(hall->receptionActors.empty());
  Open(11012, 1);
  EXPECT_EQ(LaneSizes(), (std::vector<size_t>{4, 0}));
  Run(20);
  EXPECT_EQ(Counters::Get("served_reception"), 4);
  EXPECT_EQ(Paid("reception"), 4 * 20);
}

// With a 30 s limit a standing visitor shows Time after 15 s, Angry after 27 s and leaves after
// 30 s; walking does not count.
TEST_F(Hall, PatienceShowsTimeThenAngryThenTheVisitorLeavesWithoutPaying) {
  Open(11011, 1000);
  ASSERT_EQ(hall->waitTime, 30);
  Actor* a = Visitor({-12, 0, 1});
  engine::GameObject* bubble = Node("Bubble", nullptr);
  Node("content", bubble->transform());
  bubble->SetActive(false);
  a->emoji = bubble;
  a->emojiType = EmojiType::Idle;
  ASSERT_TRUE(hall->ApplyIntoReception(space, a));
  ASSERT_EQ(hall->receptionActors.size(), 1u);
  // It walks for a while first: that time is not counted.
  Run(0.5, 0.01);
  EXPECT_EQ(hall->receptionActors[0].waitTime, 0);
  // It stands in the lane from here on.
  a->ActionClear();
  a->PathClear();
  a->speed = 0;
  struct Row {
    double at;  // seconds stood
    EmojiType shows;
    bool waiting;
  } rows[] = {{14.99, EmojiType::Idle, true},  {15.01, EmojiType::Time, true},   {26.99, EmojiType::Time, true},
              {27.01, EmojiType::Angry, true}, {29.99, EmojiType::Angry, true},  {30.01, EmojiType::AngryLevel, false}};
  double stood = 0;
  for (const Row& row : rows) {
    Run(row.at - stood, 0.01);
    stood = row.at;
    SCOPED_TRACE(row.at);
    EXPECT_EQ(a->emojiType, row.shows);
    EXPECT_EQ(hall->receptionActors.size(), row.waiting ? 1u : 0u);
    EXPECT_EQ(hall->actors[0].size(), row.waiting ? 1u : 0u);
  }
  EXPECT_EQ(a->actorBehavior, ActorBehavior::Angry);
  EXPECT_EQ(Counters::Get("left_angry"), 1);
  // It walks back toward the lane start without collisions, to be sent off by the parking lot.
  EXPECT_EQ(a->GetPathCount(), 3);
  EXPECT_EQ(a->gameObject()->layer(), ActorData::kQuietLayer);
  Run(5);
  EXPECT_TRUE(wallet.paid.empty());
}

// One served visitor pays the reception fee and, with the flower stand open, the flower fee; the
// VIP pays both on the "vip_" channels, its desk charging the best desk plus the flower part.
TEST_F(Hall, AServiceEarnsTheReceptionAndFlowerFeesAndCountsTheVisitor) {
  EXPECT_FALSE(hall->vipNpc->gameObject()->activeSelf());  // hidden until a VIP comes
  hall->flowerCharge = 7;
  Open(11011, 1, 20);

  struct Row {
    bool flowers;
    bool vip;
    std::vector<Wallet::Payment> want;
  } rows[] = {
      {false, false, {{"reception", 20}}},
      {true, false, {{"reception", 20}, {"reception_flower", 7}}},
      {true, true, {{"vip_reception", (20 + 7) * 3}, {"vip_reception_flower", 7 * 3}}},
  };
  int served = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.flowers ? "flowers " : "") + (row.vip ? "vip" : "visitor"));
    wallet.paid.clear();
    if (row.flowers) hall->AddFlowersNpc(true);
    EXPECT_EQ(hall->BuyFlower(), row.flowers);
    Actor* a = Visitor({-12, 0, 1});
    if (row.vip) {
      a->actorType = ActorType::VipVisitor;
      a->transform()->SetPosition({-6, 0, -6});
      hall->VipIntoRception(a);
      EXPECT_EQ(hall->actors[0].size(), static_cast<size_t>(served));  // the VIP joins no lane
      EXPECT_TRUE(hall->receptionActors.empty());
    } else {
      ASSERT_TRUE(hall->ApplyIntoReception(space, a));
    }
    Run(20);
    ++served;
    ASSERT_EQ(wallet.paid.size(), row.want.size());
    for (size_t i = 0; i < row.want.size(); ++i) {
      EXPECT_EQ(wallet.paid[i].channel, row.want[i].channel);
      EXPECT_EQ(wallet.paid[i].amount, row.want[i].amount);
    }
    EXPECT_EQ(Counters::Get("served_reception"), served);
    // The church has no pew yet: the family waits, still in its lane.
    if (!row.vip) {
      EXPECT_EQ(hall->actors[0].size(), static_cast<size_t>(served));
    }
    if (row.flowers) {
      EXPECT_EQ(a->actorBehavior, ActorBehavior::Nothing);
    }
  }
}

// A fee past the range of int, from a stack of manager ratios or a damaged one, saturates
// instead of wrapping round to a debt.
TEST_F(Hall, FeesSaturateAtTheLimitsOfInt) {
  DirectorManager* directors = engine::GameObject::Create("Directors")->AddComponent<DirectorManager>();
  ASSERT_EQ(DirectorManager::Instance(), directors);
  struct Case {
    const char* what;
    float ratio, all;
    int base, fee;
  };
  const Case cases[] = {
      {"plain", 1.1f, 1.5f, 100, 165},
      {"far above", 1e10f, 1.0f, 1000, INT_MAX},
      {"the largest base doubled", 2.0f, 1.0f, INT_MAX, INT_MAX},
      {"far below", -1e10f, 1.0f, 1000, INT_MIN},
      {"not a number", std::nanf(""), 1.0f, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    directors->allModuleChargeRatio = c.all;
    directors->receptionChargeRatio = c.ratio;
    directors->receptionFlowerChargeRatio = c.ratio;
    EXPECT_EQ(Reception::ReceptionCharge(c.base), c.fee);
    EXPECT_EQ(Reception::FlowerCharge(c.base), c.fee);
  }
}

TEST_F(Hall, AFullChurchHoldsTheServiceAtTheDesk) {
  Open(11011, 1);
  Church::full = true;
  ASSERT_TRUE(hall->ApplyIntoReception(space, Visitor({-12, 0, 1})));
  Run(20);
  EXPECT_TRUE(wallet.paid.empty());
  Church::full = false;
  Run(3);
  EXPECT_EQ(Paid("reception"), 20);
}

// A door opens on the contact of a person or a worker and closes after the last contact.
class Door : public ::testing::Test {
 protected:
  engine::Engine e{engine::EngineConfig{}};
  ReceptionDoor* door = nullptr;
  engine::Transform *left = nullptr, *right = nullptr;

  void SetUp() override {
    engine::GameObject* go = engine::GameObject::Create("Door");
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    left = engine::GameObject::Create("Left", go->transform())->transform();
    right = engine::GameObject::Create("Right", go->transform())->transform();
    door = go->AddComponent<ReceptionDoor>();
    door->leftDoor = left;
    door->rightDoor = right;
  }
  engine::GameObject* Walker(const std::string& tag, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create("Walker_" + tag);
    go->SetTag(tag);
    go->AddComponent<engine::BoxCollider>()->isTrigger = true;
    go->transform()->SetPosition(at);
    return go;
  }
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02)); ++i) e.Frame(0.02);
  }
};

TEST_F(Door, OpensForPeopleAndWorkersOnlyAndClosesAfterTheLastContact) {
  struct Row {
    std::string tag;
    bool opens;
  } rows[] = {{"actor", true}, {"npc", true}, {"Untagged", false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.tag);
    engine::GameObject* w = Walker(row.tag, {0, 0, 0});
    Run(0.6);
    EXPECT_EQ(left->localPosition().x > 2.4f, row.opens) << left->localPosition().x;
    EXPECT_EQ(right->localPosition().x < -2.4f, row.opens);
    w->transform()->SetPosition({30, 0, 0});  // it walks on
    Run(1.2);
    EXPECT_NEAR(left->localPosition().x, 0, 1e-3);
    EXPECT_NEAR(right->localPosition().x, 0, 1e-3);
    engine::Destroy(w);
    e.Frame(0.02);
  }
}

TEST_F(Door, ASwingingDoorTurnsItsLeavesAndARailingTurnsItself) {
  door->doorMoveType = DoorMoveType::Rotation;
  engine::GameObject* w = Walker("actor", {0, 0, 0});
  Run(0.4);
  EXPECT_NEAR(left->localEulerAngles().y, 270, 1);  // -90
  EXPECT_NEAR(right->localEulerAngles().y, 90, 1);
  w->transform()->SetPosition({30, 0, 0});
  Run(1);
  EXPECT_NEAR(right->localEulerAngles().y, 0, 1);

  door->doorType = DoorType::Railing;
  door->start = {0, 0, 80};
  door->end = {0, 0, 0};
  w->transform()->SetPosition({0, 0, 0});
  Run(0.3);
  EXPECT_NEAR(door->transform()->localEulerAngles().z, 80, 1);
  w->transform()->SetPosition({30, 0, 0});
  Run(2.4);  // 0.2 s up, 1 s held, 1 s down
  EXPECT_NEAR(door->transform()->localEulerAngles().z, 0, 1);
}

}  // namespace
