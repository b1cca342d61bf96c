// The movers of the customer road and the staff on a bare engine: arrival callbacks, contact
// yielding, the global freeze, tap boosts, strolling workers and a facility's level models.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/SpeedManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Model.h"
#include "engine/physics/BoxCollider.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorPath.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/SceneBuildBase.h"

namespace {

constexpr double kDt = 0.02;  // one fixed step per frame

engine::EngineConfig Config() {
  engine::EngineConfig c;
  c.resourceRoot = std::string(STILLWATER_TEST_FIXTURES) + "/actors";
  return c;
}

class Movers : public ::testing::Test {
 protected:
  engine::Engine e{Config()};
  int frame = 0;

  void SetUp() override { SpeedManager::ActorSpeed = 1; }
  void TearDown() override { SpeedManager::ActorSpeed = 1; }

  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      ++frame;
      e.Frame(kDt);
    }
  }
  void RunSeconds(double s) { Run(static_cast<int>(std::lround(s / kDt))); }

  template <class T>
  T* Make(const std::string& name, engine::Vector3 at, float weight) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    T* m = go->AddComponent<T>();
    m->meetWeight = weight;
    return m;
  }
  Actor* MakeActor(const std::string& name, engine::Vector3 at, float weight = 1) {
    return Make<Actor>(name, at, weight);
  }
};

TEST_F(Movers, ArrivalCallbacksFireTheFrameAfterTheLastPoint) {
  struct Case {
    std::string what;
    engine::Vector3 target;  // from the origin, walking at 2 units per second
    int reachFrame;          // the frame that puts the actor on the point
  };
  const std::vector<Case> cases = {
      {"a point where the actor stands", {0, 0, 0}, 1},
      {"a point one unit away", {1, 0, 0}, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Actor* a = MakeActor(c.what, {0, 0, 0});
    const int start = frame;
    int reached = -1, fired = -1;
    a->SetPath(c.target, true, false, false);
    a->action.push_back([&] { fired = frame - start; });
    for (int i = 0; i < 40 && fired < 0; ++i) {
      Run(1);
      if (reached < 0 && a->PathZero()) reached = frame - start;
    }
    EXPECT_EQ(reached, c.reachFrame);
    EXPECT_EQ(fired, c.reachFrame + 1);
  }
}

TEST_F(Movers, CallbacksAppendedInsideACallbackWaitForTheNewPath) {
  Actor* a = MakeActor("visitor", {0, 0, 0});
  std::vector<std::string> log;
  int secondAt = -1, chainedAt = -1;
  a->SetPath(engine::Vector3(0, 0, 0), true, false, false);
  a->action.push_back([&] {
    log.push_back("first");
    a->SetPath(engine::Vector3(2, 0, 0), false, false, false);  // one second of walking
    a->action.push_back([&] { secondAt = frame; });
  });
  a->action.push_back([&] {
    log.push_back("same batch");
    // Queues nothing: it waits only for the next frame.
    a->action.push_back([&] { chainedAt = frame; });
  });
  Run(2);
  ASSERT_EQ(log, (std::vector<std::string>{"first", "same batch"}));
  const int firedAt = frame;
  Run(60);
  // Both callbacks appended in the batch fire together, at the end of the new path.
  EXPECT_EQ(chainedAt, secondAt);
  EXPECT_GE(secondAt, firedAt + 51);  // fifty frames of walking, then one more
  EXPECT_LE(secondAt, firedAt + 53);
  EXPECT_FLOAT_EQ(a->transform()->position().x, 2);
}

TEST_F(Movers, SetPathWithoutPointsChangesNothing) {
  Actor* a = MakeActor("visitor", {0, 0, 0});
  a->SetPath(engine::Vector3(5, 0, 0), true, true, true);
  const float speed = a->speed;
  a->SetPath(std::span<const engine::Vector3>(), true, false, false);
  EXPECT_EQ(a->GetPathCount(), 1);
  EXPECT_EQ(a->actorState, ActorState::Drive);
  EXPECT_EQ(a->speed, speed);
}

TEST_F(Movers, YieldTable) {
  struct Case {
    std::string what;
    float weightA, weightB;
    bool driveA, driveB;
    bool aStops, bStops;
  };
  const std::vector<Case> cases = {
      {"equal weights pass", 3, 3, false, false, false, false},
      {"the heavier stops", 3, 4, false, false, false, true},
      {"two cars: the heavier stops", 5, 2, true, true, true, false},
      {"a negative weight never yields", -1, 5, false, false, false, false},
      {"nor makes anyone yield", 5, -1, false, false, false, false},
      {"a car gives way to people on foot", 9, 1, false, true, false, true},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 100;
    Actor* a = MakeActor("a", {x, 0, 0}, c.weightA);
    Actor* b = MakeActor("b", {x + 0.3f, 0, 0}, c.weightB);
    a->SetPath(engine::Vector3(x, 0, 50), true, c.driveA, true);
    b->SetPath(engine::Vector3(x + 0.3f, 0, 50), true, c.driveB, true);
    Run(3);
    EXPECT_EQ(a->stopMove, c.aStops);
    EXPECT_EQ(b->stopMove, c.bStops);
    EXPECT_EQ(a->speed == 0, c.aStops);
    EXPECT_EQ(b->speed == 0, c.bStops);
    a->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
  }
}

TEST_F(Movers, AYieldRestartsWhileTheContactLasts) {
  Actor* light = MakeActor("light", {0, 0, 0}, 1);
  Actor* heavy = MakeActor("heavy", {0.3f, 0, 0}, 2);
  light->SetPath(engine::Vector3(0, 0, 0), true, false, true);  // stands where it is
  heavy->SetPath(engine::Vector3(0.3f, 0, 40), true, false, true);
  RunSeconds(1.0);  // five yields long
  EXPECT_TRUE(heavy->stopMove);
  EXPECT_NEAR(heavy->transform()->position().z, 0, 0.1f);
  light->transform()->SetPosition({-20, 0, 0});
  RunSeconds(0.4);
  EXPECT_FALSE(heavy->stopMove);
  EXPECT_EQ(heavy->speed, heavy->walkSpeed);
  EXPECT_GT(heavy->transform()->position().z, 0.1f);
}

TEST_F(Movers, FactorZeroFreezesMovementButKeepsQueues) {
  Actor* walking = MakeActor("walking", {0, 0, 0});
  Actor* waiting = MakeActor("waiting", {10, 0, 0});
  int walkingFired = 0, waitingFired = 0;
  walking->SetPath(std::vector<engine::Vector3>{{0, 0, 4}, {4, 0, 4}}, true, false, false);
  walking->action.push_back([&] { ++walkingFired; });
  Run(5);
  const engine::Vector3 at = walking->transform()->position();
  SpeedManager::ActorSpeed = 0;
  waiting->action.push_back([&] { ++waitingFired; });
  RunSeconds(5);
  EXPECT_EQ(walking->transform()->position(), at);
  EXPECT_EQ(walking->GetPathCount(), 2);
  EXPECT_EQ(walkingFired, 0);
  EXPECT_EQ(waitingFired, 1);  // an empty queue still fires
  SpeedManager::ActorSpeed = 1;
  RunSeconds(5);
  EXPECT_EQ(walkingFired, 1);
  EXPECT_FLOAT_EQ(walking->transform()->position().x, 4);
}

TEST_F(Movers, TapBoostSpeedsAndNoSecondBoost) {
  struct Case {
    std::string what;
    bool bearers;
    bool drive;
    float boost;  // 0: no boost
  };
  const std::vector<Case> cases = {
      {"a visitor on foot", false, false, 6},
      {"a body carried by bearers", true, false, 5.5f},
      {"a car on the road", false, true, 0},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 100;
    Actor* a = MakeActor(c.what, {x, 0, 0});
    std::vector<Actor*> crew;
    if (c.bearers) {
      a->actorModel->lifters = std::make_shared<std::vector<engine::Ref<Actor>>>();
      for (int i = 0; i < 4; ++i) {
        Actor* b = MakeActor("bearer", {x, 0, -5}, -1);
        a->actorModel->lifters->emplace_back(b);
      }
    }
    a->SetPath(engine::Vector3(x, 0, 100), true, c.drive, false);
    const float before = a->speed;
    a->Clicked();
    Run(1);
    if (c.boost == 0) {
      EXPECT_FALSE(a->isClicked);
      EXPECT_EQ(a->speed, before);
      continue;
    }
    EXPECT_TRUE(a->isClicked);
    EXPECT_FLOAT_EQ(a->speed, c.boost);
    EXPECT_FLOAT_EQ(a->animatorSpeed, 3);
    RunSeconds(2);
    a->Clicked();  // during the boost: changes nothing
    EXPECT_FLOAT_EQ(a->animatorSpeed, 3);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(a->speed, a->walkSpeed);
    EXPECT_FLOAT_EQ(a->animatorSpeed, 1);
    Run(2);
    EXPECT_FALSE(a->isClicked);
  }
}

// The car keeps its rotation while the heading holds: whatever turned it since, or turned the
// parent under it, must not be left standing.
TEST_F(Movers, ADrivingCarKeepsTheActorsPoseWhateverTurnsIt) {
  struct Case {
    std::string what;
    bool carUnderParent;
    int disturb;  // 0 nothing, 1 the car is turned, 2 the car's parent is turned
  };
  const std::vector<Case> cases = {
      {"a straight drive at the root", false, 0},
      {"the car turned by something else", false, 1},
      {"the car under a parent", true, 0},
      {"the car under a parent that turns", true, 2},
      {"the car under a parent, turned by something else", true, 1},
  };
  auto same = [](const engine::Quaternion& a, const engine::Quaternion& b) { return std::abs(glm::dot(a, b)) > 0.9999f; };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 100;
    Actor* a = MakeActor(c.what, {x, 0, 0});
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->transform()->SetPosition({x, 2, 3});
    holder->transform()->SetEulerAngles({0, 30, 0});
    engine::GameObject* car = engine::GameObject::Create("car");
    if (c.carUnderParent) car->transform()->SetParent(holder->transform(), false);
    a->actorModel->car = car->transform();
    // Along x, then a corner onto z: the heading holds, turns, and holds again.
    a->SetPath(std::vector<engine::Vector3>{{x + 10, 0, 0}, {x + 10, 0, 30}}, true, true, false);
    for (int f = 0; f < 120; ++f) {
      if (f == 30 || f == 100) {
        if (c.disturb == 1) car->transform()->SetEulerAngles({0, 123, 0});
        if (c.disturb == 2) holder->transform()->SetEulerAngles({0, 30 + 10.0f * static_cast<float>(f), 0});
      }
      const engine::Quaternion heading = a->transform()->rotation();
      Run(1);
      ASSERT_LT(glm::length(car->transform()->position() - a->transform()->position()), 1e-4f) << "frame " << f;
      // While a turn runs the car may be a tween step behind; with the heading held it matches.
      if (same(heading, a->transform()->rotation())) {
        ASSERT_TRUE(same(car->transform()->rotation(), a->transform()->rotation())) << "frame " << f;
      }
    }
    EXPECT_GT(a->transform()->position().z, 10);  // it took the corner
  }
}

// What follows a mover (a car, a bubble) is put where the mover stands to the bit, for a mover
// at the root and for one under a parent that turns and scales; a step's distance and heading
// are those Distance and Normalized give.
TEST_F(Movers, CarBubbleAndStepsMatchWhereTheMoverStandsToTheBit) {
  struct Case {
    std::string what;
    bool underParent;
    bool worker;  // an NPC on foot instead of a driving actor
  };
  const std::vector<Case> cases = {
      {"a driving actor at the root", false, false},
      {"a driving actor under a parent", true, false},
      {"a worker at the root", false, true},
      {"a worker under a parent", true, true},
  };
  auto bits = [](const engine::Vector3& v) { return std::vector<float>{v.x, v.y, v.z}; };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 100;
    engine::GameObject* holder = engine::GameObject::Create("holder");
    holder->transform()->SetPosition({x + 0.1f, 0.2f, 0.3f});
    holder->transform()->SetEulerAngles({0, 33, 0});
    holder->transform()->SetLocalScale({3, 3, 3});
    const engine::Vector3 start{x, 0, 0};
    const std::vector<engine::Vector3> path{{x + 2.3f, 0, 0}, {x + 2.3f, 0, 11.7f}};
    engine::GameObject* bubble = engine::GameObject::Create("bubble");
    engine::GameObject* car = engine::GameObject::Create("car");
    ActorData* mover = nullptr;
    const std::deque<engine::Vector3>* queue = nullptr;
    engine::Vector3 offset;
    if (c.worker) {
      NPC* n = Make<NPC>(c.what, start, 1);
      if (c.underParent) n->transform()->SetParent(holder->transform(), true);
      n->emoji = bubble;
      offset = n->emojiPosition;
      n->SetPath(path, true);
      mover = n;
      queue = &n->pathNode;
    } else {
      Actor* a = MakeActor(c.what, start);
      if (c.underParent) a->transform()->SetParent(holder->transform(), true);
      a->emoji = bubble;
      a->actorModel->car = car->transform();
      offset = a->emojiPosition;
      a->SetPath(path, true, true, false);
      mover = a;
      queue = &a->pathNode;
    }
    engine::Transform* t = mover->transform();
    for (int f = 0; f < 90; ++f) {
      const engine::Vector3 from = t->position();
      const size_t left = queue->size();
      const engine::Vector3 to = left ? queue->front() : from;
      Run(1);
      const engine::Vector3 at = t->position();
      ASSERT_EQ(bits(bubble->transform()->position()), bits(at + offset)) << "frame " << f;
      if (!c.worker) {
        ASSERT_EQ(bits(car->transform()->position()), bits(at)) << "frame " << f;
      }
      if (left == 0) continue;
      ASSERT_EQ(mover->moveDistance, engine::Vec3::Distance(from, to)) << "frame " << f;
      // A step short of the point heads for it; workers keep the heading of the last point.
      if (!c.worker && queue->size() == left) {
        ASSERT_EQ(bits(mover->moveDirction), bits(engine::Vec3::Normalized(to - from))) << "frame " << f;
      }
    }
    EXPECT_GT(t->position().z, 1);  // it took the corner
  }
}

TEST_F(Movers, WorkersStrollAfterThreeSecondsThenEveryFiveToSeven) {
  auto marker = [](engine::Vector3 at) {
    engine::GameObject* m = engine::GameObject::Create("marker");
    m->transform()->SetPosition(at);
    return engine::Ref<engine::Transform>(m->transform());
  };
  NPC* cremator = Make<NPC>("cremator", {0, 0, 0}, 1);
  cremator->npcType = NPCType::Cremator;
  // Stroll paths that end where the worker stands, so the idle clock alone sets the rhythm.
  cremator->strollPath = {NPCPath{{marker({0, 0, 0})}}, NPCPath{{marker({0, 0, 0})}}};
  NPC* receptionist = Make<NPC>("receptionist", {50, 0, 0}, 1);
  receptionist->strollPath = cremator->strollPath;
  std::vector<double> starts;
  NPCState last = NPCState::Idle;
  for (int i = 0; i < 2500; ++i) {
    Run(1);
    if (cremator->npcState == NPCState::Stroll && last != NPCState::Stroll) starts.push_back(frame * kDt);
    last = cremator->npcState;
    ASSERT_EQ(receptionist->npcState, NPCState::Idle);
  }
  ASSERT_GE(starts.size(), 5u);
  EXPECT_NEAR(starts[0], 3.0, 0.05);
  for (size_t i = 1; i < starts.size(); ++i) {
    const double pause = starts[i] - starts[i - 1];
    EXPECT_GE(pause, 5.0);
    EXPECT_LE(pause, 7.0 + 0.1);  // and the frames of a stroll in place
  }
}

TEST_F(Movers, WorkersGiveWayToLighterWorkersOnly) {
  struct Case {
    std::string what;
    float a, b;
    bool aStops, bStops;
  };
  const std::vector<Case> cases = {
      {"weights 1 and 2: the one of 2 stops", 1, 2, false, true},
      {"weight 0 never stops and never stops anyone", 0, 2, false, false},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 100;
    NPC* a = Make<NPC>("a", {x, 0, 0}, c.a);
    NPC* b = Make<NPC>("b", {x + 0.3f, 0, 0}, c.b);
    for (NPC* n : {a, b}) {
      n->gameObject()->SetLayer(ActorData::kMeetLayer);
      n->SetPath(std::vector<engine::Vector3>{n->transform()->position() + engine::Vector3(0, 0, 30)}, true);
    }
    Run(3);
    EXPECT_EQ(a->stopMove, c.aStops);
    EXPECT_EQ(b->stopMove, c.bStops);
    a->gameObject()->SetActive(false);
    b->gameObject()->SetActive(false);
  }
}

// A bus held at a stop before it drives off (DelaySetPath) and touched by a lighter bus during
// the hold once came back from the yield with the held speed of 0 and stood there for good.
TEST_F(Movers, AWorkerYieldingDuringAHeldStartDrivesOnAfterwards) {
  struct Case {
    std::string what;
    double contactFrom, contactFor;  // seconds after the held start
  };
  const std::vector<Case> cases = {
      {"the contact begins and ends inside the hold", 0.1, 0.2},
      {"the contact begins inside the hold and outlasts it", 0.2, 0.8},
      {"the contact lies wholly after the hold", 0.7, 0.3},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 100;
    NPC* bus = Make<NPC>("bus", {x, 0, 0}, 7);
    NPC* passing = Make<NPC>("passing", {x - 20, 0, 0}, 5);
    for (NPC* n : {bus, passing}) n->gameObject()->SetLayer(ActorData::kMeetLayer);
    bus->walkSpeed = 8;
    const engine::Vector3 end = bus->transform()->position() + engine::Vector3(0, 0, 40);
    bus->DelaySetPath(std::vector<engine::Vector3>{end}, 0.5f);
    RunSeconds(c.contactFrom);
    passing->transform()->SetPosition(bus->transform()->position() + engine::Vector3(0.3f, 0, 0));
    RunSeconds(c.contactFor);
    passing->transform()->SetPosition({x - 20, 0, 0});
    RunSeconds(7);
    EXPECT_FALSE(bus->stopMove);
    EXPECT_EQ(bus->speed, bus->walkSpeed);
    EXPECT_TRUE(bus->pathNode.empty()) << "the bus never reached the end of its path";
    bus->gameObject()->SetActive(false);
    passing->gameObject()->SetActive(false);
  }
}

TEST_F(Movers, AGrowInOnALevelChangeShowsTheNextLevelsModel) {
  engine::GameObject* hall = engine::GameObject::Create("Hall");
  engine::GameObject* reference = engine::GameObject::Create("BuildUpgrade");
  reference->transform()->SetLocalScale({0.5f, 0.25f, 1});
  SceneBuildBase::growReference = [r = engine::Ref<engine::GameObject>(reference)] { return r.get(); };
  std::vector<engine::GameObject*> roots;
  for (int i = 0; i < 2; ++i) roots.push_back(engine::GameObject::Create("Level" + std::to_string(i + 1), hall->transform()));
  engine::GameObject* paths = engine::GameObject::Create("Path", hall->transform());
  engine::GameObject* road = engine::GameObject::Create("0", paths->transform());
  engine::GameObject::Create("p", road->transform())->transform()->SetPosition({1, 0, 2});
  auto* base = hall->AddComponent<SceneBuildBase>();
  for (auto* r : roots) base->scenes.emplace_back(r);
  base->scenesName = {"Hall_1", "Hall_2"};

  base->UpgradeScene(1, true);
  Run(1);
  ASSERT_EQ(roots[0]->transform()->childCount(), 1);
  EXPECT_EQ(base->scnenCurLevel, 1);

  base->UpgradeScene(2, false);
  Run(2);
  EXPECT_FALSE(roots[0]->activeSelf());
  EXPECT_EQ(roots[0]->transform()->childCount(), 0);  // the old model is gone
  ASSERT_TRUE(roots[1]->activeSelf());
  ASSERT_EQ(roots[1]->transform()->childCount(), 1);
  engine::Transform* model = roots[1]->transform()->GetChild(0);
  EXPECT_EQ(model->gameObject()->GetComponent<engine::ModelRenderer>()->model, "Model/World1_Scenes/Hall_2");
  // The leaf grows with the reference's x and y; its z keeps the model's own.
  EXPECT_EQ(model->localScale(), engine::Vector3(0.5f, 0.25f, 1));
  EXPECT_EQ(base->scnenCurLevel, 2);

  // A level beyond the roots changes nothing; paths come from the node "Path".
  base->UpgradeScene(3, false);
  EXPECT_TRUE(roots[1]->activeSelf());
  EXPECT_EQ(base->GetActorPath(0), (std::vector<engine::Vector3>{{1, 0, 2}}));
  EXPECT_TRUE(base->GetActorPath(1).empty());
  EXPECT_TRUE(base->GetActorPath(-1).empty());
  SceneBuildBase::growReference = nullptr;
}

TEST(ActorPath, ProjectOnPlaneMakesTheCornerOfAnLShapedApproach) {
  const engine::Vector3 corner = ActorPath::ProjectOnPlane({0, 0, 0}, {3, 0, 5}, {0, 0, 1});
  EXPECT_EQ(corner, engine::Vector3(3, 0, 0));
}

}  // namespace
