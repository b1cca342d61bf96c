// The add-guest button as a player meets it: its hint hand, its wiggle, the camera that follows
// the first customer it orders (once, also for a save of an earlier build) or a worship
// visitor, the managers' walk bonus on what it brings, and the factory's developer keys.
#include <algorithm>
#include <any>
#include <cmath>

#include "config/G.h"
#include "config/GameData.h"
#include "core/GM.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/ParkingLot.h"
#include "core/GameEventKey.h"
#include "hub/HubFixture.h"
#include "goals/NewbieGuide.h"
#include "hud/PlayUI.h"
#include "facilities/final_rest/Cemetery.h"
#include "services/DesktopZorvikSDK.h"
#include "managers/DirectorManager.h"

using engine::PlayerPrefs;
using engine::Vector2;
using engine::Vector3;

namespace {

class GuidesTest : public HubFixture {
 protected:
  void TearDown() override { GM::developer = false; }
  static constexpr float kCooldown = 3;  // seconds, so a press is seen before the button returns
  // Starts world one with the tutorial done and a short add-guest cooldown.
  void StartWorld() {
    Start();
    ASSERT_TRUE(Factory());
    Factory()->reduceAddGuestBtnCDTime = kCooldown;
  }
  ::Factory* Factory() { return Hub()->factory.get(); }
  PlayUI& Hud() { return *Hub()->playUI.get(); }
  engine::GameObject* Button() { return Hud().newGuest->gameObject(); }
  engine::GameObject* Hand() { return Hud().handGuideImage->gameObject(); }
  void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
  static Vector2 Middle(engine::Transform* t) {
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    const auto c = rect->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  // Waits for the button and taps it as a finger does.
  void PressAddGuest() {
    for (int i = 0; i < 400 && !Button()->activeInHierarchy(); ++i) Step();
    ASSERT_TRUE(Button()->activeInHierarchy());
    Tap(Middle(Button()->transform()));
  }
  // How far the camera stands from where the follow of `a` leads it, on the ground plane.
  float FromFollowPoint(const Actor& a) {
    const Vector3 p = a.transform()->position(), cam = Camera()->GetPosition();
    return std::hypot(cam.x - (p.x - 12), cam.z - (p.z + 12));
  }
};

}  // namespace

// "NEW_CUSTOMER": absent or 1 (what an earlier build stored without following) gets the follow
// once and then reads "followed"; "followed" gets no follow.
TEST_F(GuidesTest, TheFirstAddGuestCustomerIsFollowedOnceAlsoForAnEarlierSave) {
  struct Case {
    int stored;
    bool follows;
  };
  for (const Case c : {Case{-1, true}, Case{1, true}, Case{Factory::kNewCustomerFollowed, false}}) {
    SCOPED_TRACE(c.stored);
    if (c.stored >= 0) PlayerPrefs::SetInt("NEW_CUSTOMER", c.stored);
    StartWorld();
    PressAddGuest();
    ASSERT_TRUE(Factory()->newCustomer);
    const Actor& customer = *Factory()->newCustomer;
    const Vector3 before = Camera()->GetPosition();
    const float start = FromFollowPoint(customer);
    Run(1.0);
    EXPECT_EQ(PlayerPrefs::GetInt("NEW_CUSTOMER", 0), Factory::kNewCustomerFollowed);
    if (c.follows) {
      EXPECT_LT(FromFollowPoint(customer), std::max(1.0f, start * 0.5f)) << "the camera keeps to the driving car";
      EXPECT_FALSE(Hub()->m_bIsLockMouse) << "the player may touch again once the approach is done";
      // A touch on the scene ends the follow.
      Tap({5, 5});
      const Vector3 left = Camera()->GetPosition();
      Run(1.0);
      EXPECT_LT(engine::Vec3::Distance(Camera()->GetPosition(), left), 1.0f);
    } else {
      EXPECT_LT(engine::Vec3::Distance(Camera()->GetPosition(), before), 0.01f) << "no follow";
    }
    // A second order is never followed.
    Tap({5, 5});
    PressAddGuest();
    const Vector3 second = Camera()->GetPosition();
    Run(1.0);
    EXPECT_LT(engine::Vec3::Distance(Camera()->GetPosition(), second), 0.01f);
  }
}

// With a VIP grave in use the press also sends a worship visitor, whom the camera follows until
// a touch.
TEST_F(GuidesTest, TheCameraFollowsTheWorshipVisitorUntilATouch) {
  PlayerPrefs::SetInt("1_14092_0", 1);
  StartWorld();
  PressAddGuest();
  ASSERT_TRUE(Factory()->WorshipBisitor);
  EXPECT_TRUE(Factory()->isFollowWorship);
  Run(2.0);
  const Vector3 start = Camera()->GetPosition();
  Run(2.0);
  EXPECT_GT(engine::Vec3::Distance(Camera()->GetPosition(), start), 0.5f) << "the camera moves with it";
  EXPECT_NEAR(Camera()->GetPosition().y, start.y, 0.01f) << "at its own height";
  Tap({5, 5});
  EXPECT_FALSE(Factory()->isFollowWorship);
  const Vector3 left = Camera()->GetPosition();
  Run(2.0);
  ASSERT_TRUE(Factory()->WorshipBisitor);
  EXPECT_LT(engine::Vec3::Distance(Camera()->GetPosition(), left), 0.01f) << "let go after the touch";
}

// The hint hand: 60 units below the button while the world has 4 stars or fewer, shown 5 s later
// as the button then is; gone at the press. With 5 stars it is never placed.
TEST_F(GuidesTest, TheHintHandStandsBelowTheButtonUpToFourStars) {
  for (int stars : {0, 4, 5}) {
    SCOPED_TRACE(stars);
    PlayerPrefs::SetInt("Scene_Star1", stars);
    StartWorld();
    Hand()->SetActive(false);
    const Vector3 away = Hand()->transform()->position();
    for (int i = 0; i < 400 && !Button()->activeInHierarchy(); ++i) Step();
    ASSERT_TRUE(Button()->activeSelf());
    engine::Transform* b = Button()->transform();
    const Vector3 below = b->position() - b->up() * 60.0f;
    Run(4.5);
    EXPECT_FALSE(Hand()->activeSelf()) << "not before 5 s";
    Run(1.0);
    if (stars <= 4) {
      EXPECT_LT(engine::Vec3::Distance(Hand()->transform()->position(), below), 0.01f);
      EXPECT_TRUE(Hand()->activeSelf());
    } else {
      EXPECT_LT(engine::Vec3::Distance(Hand()->transform()->position(), away), 0.01f);
      EXPECT_FALSE(Hand()->activeSelf());
    }
    if (stars > 0) continue;  // the star pop-ups of a later world cover the HUD
    Tap(Middle(b));
    EXPECT_FALSE(Button()->activeSelf());
    EXPECT_FALSE(Hand()->activeSelf());
  }
}

// The button wiggles when it appears, and again only after a press brought it back.
TEST_F(GuidesTest, TheButtonWigglesOncePerAppearance) {
  StartWorld();
  engine::Transform* b = Button()->transform();
  const auto turned = [b] {
    const float z = b->localEulerAngles().z;
    return std::fabs(z) > 0.5f && std::fabs(z) < 359.5f;
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    for (int i = 0; i < 400 && !Button()->activeSelf(); ++i) Step();
    ASSERT_TRUE(Button()->activeSelf());
    Run(0.1);
    EXPECT_TRUE(turned()) << "a wiggle when it appears";
    Run(1.0);
    bool again = false;
    for (int i = 0; i < 150; ++i, Step()) again |= turned();
    EXPECT_FALSE(again) << "no second wiggle while it waits";
    Tap(Middle(b));
    ASSERT_FALSE(Button()->activeSelf());
  }
}

// The managers' walk bonus: every ordinary visitor, its family and its body walk faster; a VIP
// visitor keeps the guests' walk speed.
TEST_F(GuidesTest, TheManagersWalkBonusReachesWhatTheButtonBrings) {
  StartWorld();
  const float base = G::dc.gd->speedSettingData.guestWalkSpeed;
  for (float bonus : {0.0f, 1.5f}) {
    SCOPED_TRACE(bonus);
    DirectorManager::Instance()->customerWalkSpeedaddition = bonus;
    Tap({5, 5});
    PressAddGuest();
    ASSERT_TRUE(Factory()->newCustomer);
    Actor& v = *Factory()->newCustomer;
    EXPECT_FLOAT_EQ(v.walkSpeed, base + bonus);
    ASSERT_TRUE(v.relatedPerson);
    EXPECT_FLOAT_EQ(v.relatedPerson->walkSpeed, base + bonus);
    ASSERT_TRUE(v.actorModel);
    for (const auto& member : v.actorModel->familys)
      if (member) {
        EXPECT_FLOAT_EQ(member->walkSpeed, base + bonus);
      }
    Actor* vip = Factory()->CreateVipVisitor();
    ASSERT_TRUE(vip);
    EXPECT_FLOAT_EQ(vip->walkSpeed, base);
  }
}

// C brings a customer, V a VIP customer, T a worship visitor: in developer mode only.
TEST_F(GuidesTest, TheFactorysDeveloperKeys) {
  PlayerPrefs::SetInt("1_14092_0", 1);
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    GM::developer = developer;
    StartWorld();
    struct Case {
      engine::KeyCode key;
      const char* what;
    };
    for (const Case c : {Case{engine::KeyCode::C, "customer"}, Case{engine::KeyCode::V, "vip"},
                         Case{engine::KeyCode::T, "worship"}}) {
      SCOPED_TRACE(c.what);
      const int visitors = Factory()->visitorIndex;
      const bool vip = static_cast<bool>(HighWay::Current()->vipActor);
      const bool worship = static_cast<bool>(Factory()->WorshipBisitor);
      Feed([c](engine::InputState& in) { in.Key(c.key, true); });
      Feed([c](engine::InputState& in) { in.Key(c.key, false); });
      Step();
      const std::string what = c.what;
      EXPECT_EQ(Factory()->visitorIndex - visitors, developer && what == "customer" ? 1 : 0);
      if (what == "vip") {
        EXPECT_EQ(static_cast<bool>(HighWay::Current()->vipActor), developer || vip);
      }
      if (what == "worship") {
        EXPECT_EQ(static_cast<bool>(Factory()->WorshipBisitor), developer || worship);
      }
    }
  }
}

// A VIP who gets off the car is reported with the number of the VIP being received.
TEST_F(GuidesTest, AVipGettingOffIsReportedWithItsNumber) {
  StartWorld();
  Factory()->VipVisitorCrossTheThreshold();
  ASSERT_TRUE(HighWay::Current()->vipActor);
  DesktopZorvikSDK::getInstance().Reset();
  HighWay::Current()->VipGetOffCar();
  const std::string name = "World_1:StartReceivingVIP:" + std::to_string(Cemetery::VIPnumber + 1);
  int sent = 0;
  for (const auto& c : DesktopZorvikSDK::getInstance().calls())
    if (c.method == "pushEvent" && !c.args.empty() && c.args[0] == name) ++sent;
  EXPECT_EQ(sent, 1) << name;
}

// The shop writes its developer line when it starts with the world.
TEST_F(GuidesTest, TheShopLogsItsStart) {
  engine::LogCapture log;
  StartWorld();
  EXPECT_TRUE(log.Contains("咩咩咩啊"));
}

// The parking lot's guides: the unlock guide (2) and the main-room guide (3) frame the group the
// parking model names and point at its card; the unit upgrade guide (1) points at the lot.
TEST_F(GuidesTest, TheParkingLotsCameraGuidesPointAtTheirGroup) {
  StartWorld();
  ParkingLot* lot = engine::GameObject::FindObjectOfType<ParkingLot>();
  ASSERT_TRUE(lot);
  Listen({GameEventKey::TaskGoGuide, GameEventKey::SetForceSelecteUnitUI});
  for (int purpose : {1, 2, 3}) {
    SCOPED_TRACE(purpose);
    recorder_.events.clear();
    Vector3 point;
    float size = -1;
    CallBack done;
    ASSERT_TRUE(lot->TryGetCameraPosition(ParkingLot::kBuilding, purpose, point, size, done));
    EXPECT_FLOAT_EQ(size, purpose == 1 ? 20.0f : 13.0f);
    ASSERT_TRUE(done);
    done();
    const auto select = recorder_.Of(GameEventKey::SetForceSelecteUnitUI);
    ASSERT_EQ(select.size(), 1u) << "the card at once";
    EXPECT_EQ(std::any_cast<int>(select[0].params.at(0)), ParkingLot::kBuilding);
    const int dataId = std::any_cast<int>(select[0].params.at(1));
    EXPECT_TRUE(recorder_.Of(GameEventKey::TaskGoGuide).empty()) << "the pointer waits a frame";
    Step(2);
    const auto pointer = recorder_.Of(GameEventKey::TaskGoGuide);
    ASSERT_EQ(pointer.size(), 1u);
    const Vector3 at = std::any_cast<Vector3>(pointer[0].params.at(0));
    if (purpose == 1) {
      EXPECT_EQ(dataId, ParkingLot::kBuilding);
      EXPECT_LT(engine::Vec3::Distance(at, point - Vector3(-15.6f, 20, 17.22f) + Vector3(0, 0, 2)), 1e-3f);
    } else {
      Vector3 group;
      ASSERT_TRUE(lot->TryGetBuildsPosition(dataId, group)) << dataId;
      EXPECT_LT(engine::Vec3::Distance(at, group), 1e-3f);
      EXPECT_LT(engine::Vec3::Distance(point, group + Vector3(-15.6f, 20, 17.22f)), 1e-3f);
    }
  }
}

// The developer's Q opens thirty more spaces, as far as the lot has slots.
TEST_F(GuidesTest, TheDeveloperKeyQOpensThirtySpaces) {
  for (bool developer : {false, true}) {
    SCOPED_TRACE(developer);
    GM::developer = developer;
    StartWorld();
    ParkingLot* lot = engine::GameObject::FindObjectOfType<ParkingLot>();
    ASSERT_TRUE(lot);
    const size_t before = lot->parkingSeat.size();
    Feed([](engine::InputState& in) { in.Key(engine::KeyCode::Q, true); });
    Feed([](engine::InputState& in) { in.Key(engine::KeyCode::Q, false); });
    const size_t expected = developer ? std::min(before + 30, lot->builds.size()) : before;
    EXPECT_EQ(lot->parkingSeat.size(), expected);
  }
}

// A tutorial line pops in before it is typed: the portrait from 0.2 to 1 in 0.2 s, then the
// speech frame from -90 degrees and nothing to full size in 0.2 s; typing starts after that.
TEST_F(GuidesTest, ATutorialLinePopsInBeforeItIsTyped) {
  Start("PlayScene", false);
  NewbieGuide* guide = engine::GameObject::FindObjectOfType<NewbieGuide>();
  ASSERT_TRUE(guide && guide->manHead && guide->trendsText && guide->showText);
  engine::Transform* head = guide->manHead->transform();
  engine::Transform* frame = guide->trendsText->transform()->parent();
  ASSERT_TRUE(frame);
  guide->ShowTalls();
  EXPECT_NEAR(head->localScale().x, 0.2f, 1e-3f);
  EXPECT_NEAR(frame->localScale().x, 0.0f, 1e-3f);
  Run(0.1);
  EXPECT_GT(head->localScale().x, 0.2f);
  EXPECT_TRUE(std::string(guide->showText->text()).empty()) << "typing before the pop-in";
  Run(0.2);
  EXPECT_NEAR(head->localScale().x, 1.0f, 1e-3f);
  EXPECT_GT(frame->localScale().x, 0.0f);
  EXPECT_TRUE(std::string(guide->showText->text()).empty()) << "typing before the frame stands";
  Run(0.3);
  EXPECT_NEAR(frame->localScale().x, 1.0f, 1e-3f);
  EXPECT_NEAR(frame->localEulerAngles().z, 0.0f, 0.5f);
  EXPECT_FALSE(std::string(guide->showText->text()).empty()) << "typing once the frame stands";
}
