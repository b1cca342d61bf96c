#pragma once
// A small church, pianist and bird scene on a bare engine over the game's data, with a hub that
// records what is paid.
#include <string>
#include <utility>
#include <vector>

#include "../uifound/UiFoundSupport.h"
#include "core/Counters.h"
#include "core/GameLinks.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/SeatShowWithLevel.h"
#include "hub/HubComponents.h"

namespace church_test {

class PayingHub : public uifound::FakeHub {
 public:
  std::vector<std::pair<std::string, int>> paid;
  bool AddMoney(int amount, const std::string& channel, bool) override {
    paid.emplace_back(channel, amount);
    return true;
  }
};

struct ChurchTest : ::testing::Test {
  engine::Engine engine{uifound::GameDataConfig()};
  PayingHub hub;
  int made = 0;

  ChurchTest() {
    HubComponents::Register();
    UIServices::Install(&hub);
    Counters::Reset();
  }
  ~ChurchTest() override {
    UIServices::Install(nullptr);
    GameLinks::Reset();
    Church::full = false;
  }

  void Step(double dt = 1.0 / 60.0) { engine.Frame(dt); }
  void Run(double seconds, double dt = 1.0 / 60.0) {
    for (double t = 0; t < seconds - 1e-9; t += dt) engine.Frame(dt);
  }

  static engine::Transform* Node(const std::string& name, engine::Transform* parent, engine::Vector3 at) {
    engine::Transform* t = engine::GameObject::Create(name)->transform();
    if (parent) t->SetParent(parent, false);
    t->SetLocalPosition(at);
    return t;
  }

  // `slots` pews in two columns either side of the aisle (x -3 and +3), rows 2 apart along z;
  // the way in runs up the aisle at x 0 from the door at z -8.
  Church* MakeChurch(int slots) {
    engine::GameObject* go = engine::GameObject::Create("Church");
    engine::Transform* root = go->transform();
    root->SetPosition({100, 0, 0});
    engine::Transform* in = Node("In", root, {});
    Node("door", in, {0, 0, -8});
    Node("aisle", in, {0, 0, -5});
    engine::Transform* out = Node("Out", root, {});
    Node("aisle", out, {0, 0, -5});
    Node("door", out, {0, 0, -8});
    engine::Transform* after = Node("After", root, {});
    Node("morgue", after, {10, 0, -8});
    engine::Transform* pews = Node("Pews", root, {});
    go->SetActive(false);  // fields first, as a scene load sets them before the church wakes
    Church* c = go->AddComponent<Church>();
    for (int i = 0; i < slots; ++i) {
      engine::Transform* slot = Node("Pew_" + std::to_string(i), pews, {i % 2 ? 3.0f : -3.0f, 0, 2.0f * (i / 2)});
      slot->gameObject()->AddComponent<SeatShowWithLevel>();
      c->builds.push_back(BuildId{slot, 0});
    }
    c->actorInPath = {in};
    c->actorOutPath = {out, after};
    c->camerOffsetPoint = Node("CameraOffset", root, {1, 0, 2});
    go->SetActive(true);
    Step();
    return c;
  }

  Actor* MakeActor(const std::string& name, engine::Vector3 at) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->isTrigger = true;
    Actor* a = go->AddComponent<Actor>();
    a->walkSpeed = a->speed = 6;
    return a;
  }

  // A visitor with its two family members, standing at the church door.
  Actor* MakeFamily() {
    const engine::Vector3 door{100, 0, -9};
    Actor* v = MakeActor("Visitor_" + std::to_string(made++), door);
    v->actorState = ActorState::Walk;
    std::vector<Actor*> members{MakeActor("m0", door), MakeActor("m1", door)};
    v->actorModel->AdoptFamily(v, members);
    for (Actor* m : members) m->gameObject()->SetActive(true);
    return v;
  }
};

}  // namespace church_test
