// Touches on the world scene: taps on buildings and people, drags that pan, and the building
// collider groups of the tutorial.
#include "HubFixture.h"
#include "core/GameEventKey.h"
#include "core/MissionConditionType.h"
#include "engine/physics/BoxCollider.h"
#include "facilities/arrivals/Actor.h"
#include "hud/PlayUI.h"
#include "offers/AdsCtrl.h"
#include "upgrades/UpgradePanel.h"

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

// A quick click or a touchpad tap: the finger (and the left button standing in for it, as the
// window sends them) goes down and up before the next frame.
TEST_F(TapTest, APressAndReleaseWithinOneFrameOpensTheBuilding) {
  struct Case {
    const char* name;
    int id;
    bool mouseOnly;  // no finger at all, as from a mouse the window does not map to one
  };
  const Case cases[] = {{"Church", 12, false}, {"Morgue", 13, false}, {"Reception", 11, true}};
  auto* panel = engine::GameObject::FindObjectOfType<UpgradePanel>(true);
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    recorder_.events.clear();
    const Vector2 at = ScreenOf(TopOf(c.name));
    Feed([at, &c](engine::InputState& in) {
      in.MouseMove(at);
      in.MouseButton(0, true);
      if (!c.mouseOnly) in.TouchDown(0, at);
      in.MouseButton(0, false);
      if (!c.mouseOnly) in.TouchUp(0, at);
    });
    Step(2);
    EXPECT_EQ(Selected(), std::vector<int>{c.id}) << c.name;
    EXPECT_TRUE(panel->m_bIsShow) << c.name;
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
    Step(20);
  }
}

// An offer's button at the left edge goes when its reading time runs out; a tap already on its
// way lands where it was. For a moment that tap opens nothing; after it, the building behind opens.
TEST_F(TapTest, ATapWhereAnOfferButtonJustWentOpensNothingForAMoment) {
  AdsCtrl* ads = Hub()->playUI ? Hub()->playUI->adsCtrl.get() : nullptr;
  ASSERT_NE(ads, nullptr);
  ASSERT_FALSE(ads->adsEfficients.empty());
  AdsEfficient* offer = ads->adsEfficients.front().get();
  ASSERT_NE(offer, nullptr);
  ASSERT_GE(offer->readingtime, 30.0f) << "a button must stay long enough to be read and reached";
  engine::Button* button = offer->Btn_Show.get();
  ASSERT_NE(button, nullptr);
  offer->BtnShow();
  Step();
  const auto corners = dynamic_cast<engine::RectTransform*>(button->transform())->GetWorldCorners();
  const Vector2 spot = (Vector2(corners[0]) + Vector2(corners[2])) * 0.5f;

  // Bring the church under the button: the view moves on the ground, the screen follows linearly.
  const Vector3 top = TopOf("Church");
  const Vector3 offset(-15.6f, 20.0f, 15.22f);
  auto aim = [&](const Vector3& ground) {
    Camera()->SetCameraPos(ground + offset);
    Step();
    return ScreenOf(top);
  };
  const Vector3 base(top.x, 0, top.z);
  const Vector2 s0 = aim(base), sx = aim(base + Vector3(1, 0, 0)) - s0, sz = aim(base + Vector3(0, 0, 1)) - s0;
  const glm::mat2 jac(sx, sz);
  const Vector2 move = glm::inverse(jac) * (spot - s0);
  ASSERT_LT(glm::length(aim(base + Vector3(move.x, 0, move.y)) - spot), 3.0f) << "the church cannot be put under the button";

  struct Case {
    double wait;  // seconds between the button going and the tap
    bool opens;
  };
  const Case cases[] = {{0.1, false}, {0.6, false}, {1.5, true}};
  for (const Case& c : cases) {
    offer->BtnShow();
    Step();
    recorder_.events.clear();
    offer->progressTimer = offer->readingtime;  // the reading time is over
    ASSERT_TRUE(offer->ProgressFillAmount());
    EXPECT_FALSE(button->gameObject()->activeSelf());
    Step(static_cast<int>(c.wait / kStep));
    Tap(spot);
    Step(2);
    EXPECT_EQ(Selected(), c.opens ? std::vector<int>{12} : std::vector<int>{}) << c.wait << " s after";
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
