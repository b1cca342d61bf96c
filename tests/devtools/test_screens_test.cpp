// The developer's test components: the SDK test screen logs what the desktop SDK answers it,
// the select-building buttons queue 102 on the bus, and the movement controllers move as their
// drags and keys say; the debug text reads play times as a clock.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "devtools/GMPanel.h"
#include "devtools/PlayerMove.h"
#include "devtools/ThirdPlayerMove.h"
#include "devtools/btnTest.h"
#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "hub/HubFixture.h"
#include "services/DesktopZorvikSDK.h"
#include "services/GoogleTest.h"
#include "services/MyZorvikSDK.h"

namespace {

class TestScreens : public ::testing::Test {
 protected:
  engine::Engine engine_;
  EventRecorder recorder_;
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Frame(0.02);
  }
};

TEST_F(TestScreens, TheSdkScreenLogsEveryAnswerSentToIt) {
  DesktopZorvikSDK::getInstance().Reset();
  engine::GameObject* go = engine::GameObject::Create("SdkTest");
  auto* screen = go->AddComponent<GoogleTest>();
  engine::GameObject* label = engine::GameObject::Create("Log");
  screen->logText = engine::Ref<engine::Text>(label->AddComponent<engine::Text>());
  screen->InitSdk();
  Frames(3);
  screen->Login();
  screen->rewardAdPreload();
  Frames(3);
  screen->showAdPreload();
  Frames(3);
  const std::string log = screen->logText->text();
  EXPECT_NE(log.find("init ok"), std::string::npos) << log;
  int lines = 0;
  for (char c : log) lines += c == '\n';
  EXPECT_GE(lines, 3) << "one line per answer: " << log;
  const auto& calls = DesktopZorvikSDK::getInstance().calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().args.at(0), "SdkTest") << "the screen is its own callback target";
  bool shown = false;
  for (const auto& c : calls)
    shown |= c.method == "rewardAdShow" && c.args.size() >= 2 && c.args[0] == MyZorvikSDK::kRewardUnionId &&
             c.args[1] == "testButton";
  EXPECT_TRUE(shown);
  DesktopZorvikSDK::getInstance().Reset();
}

TEST_F(TestScreens, EachSelectButtonQueuesTheSelectionOfItsBuilding) {
  LogicNodeMgr::Instance()->AttachListener(GameEventKey::SelectBuilding, &recorder_);
  btnTest* buttons = engine::GameObject::Create("Buttons")->AddComponent<btnTest>();
  Frames(1);  // the bus is up
  const std::vector<std::pair<void (btnTest::*)(), int>> cases = {
      {&btnTest::SendSelectBuildingParking, 10}, {&btnTest::SendSelectBuildingHall, 11},
      {&btnTest::SendSelectBuildingFarewell, 12}, {&btnTest::SendSelectBuildingEmbalming, 13},
      {&btnTest::SendSelectBuildingCemetery, 14}};
  for (const auto& [press, id] : cases) {
    recorder_.events.clear();
    (buttons->*press)();
    EXPECT_TRUE(recorder_.events.empty()) << "queued, not sent at once";
    Frames(2);  // the bus delivers what a button queued in its next step
    ASSERT_EQ(recorder_.events.size(), 1u);
    const ParamList& p = recorder_.events[0].params;
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(p[0]), id);
    EXPECT_FALSE(p[1].has_value());
  }
}

TEST_F(TestScreens, TheJoystickMovesAtItsTwoSpeedsAndKeepsOrFollowsItsAnchor) {
  struct Case {
    MoveType type;
    std::vector<float> moves;   // x of each move call, y 0, from an anchor at 0
    std::vector<float> speeds;  // the speed each call sets
  };
  const float in = 2, out = 7;
  const Case cases[] = {
      {MoveType::Rrag, {10, 20}, {in, in}},   // the second drag is 10 from the moved anchor
      {MoveType::Rocker, {10, 20}, {in, in}}, // both from 0
      {MoveType::Rocker, {100, 150}, {in, out}},  // exactly the radius is inside
      {MoveType::Rrag, {150, 350}, {out, out}},
  };
  for (const Case& c : cases) {
    PlayerMove* m = engine::GameObject::Create("Mover")->AddComponent<PlayerMove>();
    m->moveType = c.type;
    m->speedCircleIn = in;
    m->speedCircleOut = out;
    m->ControlStart(0, 0);
    for (size_t i = 0; i < c.moves.size(); ++i) {
      m->ControlMove(c.moves[i], 0);
      EXPECT_NEAR(m->playerOffsets.x, c.speeds[i] * 0.02f, 1e-6f) << "move " << i;
      EXPECT_EQ(m->playerOffsets.z, 0);
    }
    EXPECT_EQ(m->lastMouseClickPos.x, c.type == MoveType::Rrag ? c.moves.back() : 0);
    // A physics step spends the move, facing along it.
    Frames(1);
    EXPECT_NEAR(m->transform()->position().x, c.speeds.back() * 0.02f, 1e-5f);
    EXPECT_EQ(m->playerOffsets, engine::Vector3(0, 0, 0));
    EXPECT_NEAR(m->transform()->forward().x, 1, 1e-4f);
  }
}

TEST_F(TestScreens, TheKeyboardMoverStandsStillWithoutInput) {
  engine::GameObject* cam = engine::GameObject::Create("Camera");
  cam->AddComponent<engine::Camera>();
  ThirdPlayerMove* m = engine::GameObject::Create("Walker")->AddComponent<ThirdPlayerMove>();
  m->camTransform = engine::Ref<engine::Transform>(cam->transform());
  const engine::Quaternion facing = m->transform()->rotation();
  Frames(30);
  EXPECT_EQ(m->transform()->position(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(m->transform()->rotation(), facing);
  EXPECT_EQ(m->camForward, engine::Vector3(0, 0, 0));
  EXPECT_EQ(ThirdPlayerMove::Axis(true, false), -1);
  EXPECT_EQ(ThirdPlayerMove::Axis(true, true), 0);
}

}  // namespace

namespace {

TEST(DebugText, PlayTimesReadAsHoursMinutesAndSeconds) {
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0h:0m:0s"}, {59, "0h:0m:59s"}, {61, "0h:1m:1s"}, {3599, "0h:59m:59s"}, {3600, "1h:0m:0s"},
      {25 * 3600 + 61, "25h:1m:1s"}};  // hours do not wrap at a day
  for (const auto& [seconds, text] : cases) EXPECT_EQ(GMPanel::HoursMinutesSeconds(seconds), text) << seconds;
}

}  // namespace
