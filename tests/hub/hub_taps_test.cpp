// Touches on the world scene: taps on buildings and people, drags that pan, and the building
// collider groups of the tutorial.
#include "HubFixture.h"
#include "core/GameEventKey.h"
#include "engine/physics/BoxCollider.h"
#include "facilities/arrivals/Actor.h"
#include "goals/MissionConditionType.h"

using engine::Vector2;
using engine::Vector3;

namespace {
// A person of the road until the movers exist: counts the taps it is given.
class TapCountingActor : public Actor {
 public:
  int clicks = 0;
  void Clicked() override { ++clicks; }
};

class TapTest : public HubFixture {
 protected:
  void SetUp() override {
    Start();
    Step();  // the missions of the units the start placed are delivered before listening
    Listen({GameEventKey::SelectBuilding, GameEventKey::UpdateMission});
  }
  // The building ids selected by the taps so far (event 102, delivered).
  std::vector<int> Selected() {
    std::vector<int> out;
    for (const auto& e : recorder_.Of(GameEventKey::SelectBuilding)) out.push_back(std::any_cast<int>(e.params.at(0)));
    return out;
  }
  // The top of a facility's placeholder.
  Vector3 TopOf(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find("Site/" + name);
    EXPECT_NE(go, nullptr) << name;
    auto* box = go->GetComponent<engine::BoxCollider>();
    return go->transform()->position() + Vector3(0, box ? box->size.y : 0, 0);
  }
  TapCountingActor* Person(const std::string& name, const Vector3& at, ActorType type) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetLayer(9);
    go->SetTag("actor");
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->size = Vector3(1, 2, 1);
    box->center = Vector3(0, 1, 0);
    auto* actor = go->AddComponent<TapCountingActor>();
    actor->actorType = type;
    return actor;
  }
};
}  // namespace

TEST_F(TapTest, ATapOnABuildingSelectsIt) {
  const std::vector<std::pair<std::string, int>> buildings = {
      {"ParkingLot", 10}, {"Reception", 11}, {"Church", 12}, {"Morgue", 13}, {"Cemetery", 14},
      {"StaffLounge", 15}, {"Vault", 16}, {"Memorial", 17}, {"Cremation", 18}, {"CremationIdle", 19},
      {"BoneAsh", 20}, {"Buggies", 21}};
  for (const auto& [name, id] : buildings) {
    recorder_.events.clear();
    Camera()->SetCameraPos(TopOf(name) + Vector3(-15.6f, 20.0f, 15.22f) - Vector3(0, TopOf(name).y, 0));
    Step();
    Tap(ScreenOf(TopOf(name)));
    Step(2);
    EXPECT_EQ(Selected(), std::vector<int>{id}) << name;
    // The tap opened the building's upgrade panel, which holds the scene's taps until it closes.
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
    Step(20);
  }
}

TEST_F(TapTest, ADragPansTheViewAndTapsNothing) {
  const Vector2 church = ScreenOf(TopOf("Church"));
  const Vector3 before = Camera()->GetPosition();
  Touch(church, church + Vector2(150, 0), 5);
  Step(2);
  EXPECT_TRUE(Selected().empty());
  EXPECT_GT(glm::length(Camera()->GetPosition() - before), 1.0f);

  // 60 pixels: still a tap for people, no longer for buildings.
  recorder_.events.clear();
  const Vector2 start = ScreenOf(TopOf("Church"));
  Touch(start, start + Vector2(0, 60), 3);
  Step(2);
  EXPECT_TRUE(Selected().empty());
}

TEST_F(TapTest, DuringTheTutorialADragDoesNotPanButTapsWork) {
  Hub()->m_bIsNewbieGuide = true;
  const Vector2 church = ScreenOf(TopOf("Church"));
  const Vector3 before = Camera()->GetPosition();
  Touch(church, church + Vector2(150, 0), 5);
  EXPECT_EQ(Camera()->GetPosition(), before);
  Tap(church);
  Step(2);
  EXPECT_EQ(Selected(), std::vector<int>{12});
}

TEST_F(TapTest, ATapOnAPersonHurriesItAndItsCompanion) {
  TapCountingActor* visitor = Person("Visitor", Vector3(-20, 0, -8), ActorType::Visitor);
  TapCountingActor* body = Person("Body", Vector3(-26, 0, -14), ActorType::Visitor);
  TapCountingActor* family = Person("Family", Vector3(-32, 0, -20), ActorType::Faimly);
  visitor->relatedPerson = body;
  visitor->actorModel->familys.emplace_back(family);
  family->leader = visitor;
  Step();
  Tap(ScreenOf(Vector3(-20, 1, -8)));
  Step(2);
  EXPECT_EQ(visitor->clicks, 1);
  EXPECT_EQ(body->clicks, 1);
  EXPECT_EQ(family->clicks, 1);
  const auto missions = recorder_.Of(GameEventKey::UpdateMission);
  ASSERT_EQ(missions.size(), 1u);
  EXPECT_EQ(std::any_cast<MissionConditionType>(missions[0].params.at(0)), MissionConditionType::ClickAddSpeed);
  EXPECT_EQ(std::any_cast<int>(missions[0].params.at(1)), 1);
  EXPECT_TRUE(Selected().empty()) << "a tap on a person goes no further";

  // A tap on the family member hurries its visitor, the visitor's family and the body.
  Tap(ScreenOf(Vector3(-32, 1, -20)));
  EXPECT_EQ(visitor->clicks, 2);
  EXPECT_EQ(family->clicks, 2);
  EXPECT_EQ(body->clicks, 2);
}

TEST_F(TapTest, ATouchOffEveryBuildingRunsTheEndCallback) {
  int calls = 0;
  Hub()->ClickEndNotBuildingCallback = [&] { ++calls; };
  Tap(ScreenOf(Vector3(-20, 0, -8)));  // open ground
  EXPECT_EQ(calls, 1);
  Tap(ScreenOf(TopOf("Church")));
  EXPECT_EQ(calls, 1);
}

TEST_F(TapTest, ALockedHubOnlyRunsTheStartCallback) {
  int starts = 0;
  Hub()->ClickCallBack = [&] { ++starts; };
  Hub()->m_bIsLockMouse = true;
  Tap(ScreenOf(TopOf("Church")));
  Step(2);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(Selected().empty());
}

TEST_F(TapTest, TheTutorialNarrowsTapsToOneColliderGroup) {
  GameSceneManager* registry = Hub()->gameSceneManager.get();
  auto layerOf = [](const char* name) { return engine::GameObject::Find(std::string("Site/") + name)->layer(); };
  Hub()->m_bIsNewbieGuide = true;
  Hub()->CloseBuildCollider(2);  // the reception's group; its first collider (the vault) stays off
  EXPECT_EQ(layerOf("Vault"), 0);
  EXPECT_EQ(layerOf("Reception"), 10);
  EXPECT_EQ(layerOf("Church"), 0);
  EXPECT_EQ(layerOf("ParkingLot"), 0);
  Tap(ScreenOf(TopOf("Church")));
  Step(2);
  EXPECT_TRUE(Selected().empty());

  Hub()->CloseBuildCollider(0);
  for (const auto& group : registry->collidersList)
    for (const auto& c : group.colliders) EXPECT_EQ(c->gameObject()->layer(), 10);
}
