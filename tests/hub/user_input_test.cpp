// The touch input of the scene: one pointer as start, move, stationary and end callbacks,
// pointers over the UI left alone; and the on-screen stick's knob limit.
#include <string>
#include <vector>

#include "HubFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/RockerPanel.h"
#include "ui/UserInput.h"

using engine::InputState;
using engine::Vector2;

namespace {
class UserInputTest : public HubFixture {
 protected:
  std::vector<std::string> calls;
  std::unique_ptr<UserInput> input;

  void SetUp() override {
    input = std::make_unique<UserInput>(Record("start"), Record("move"), Record("stationary"), Record("end"));
    // Reads the pointer every frame, as the hub does in its play phase.
    engine::GameObject::Create("Reader")->AddComponent<Reader>()->input = input.get();
    // A button-sized UI element in the screen's centre (540 x 960 screen).
    auto* canvas = engine::RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    auto* button = engine::RectTransform::Create("Button", canvas);
    button->SetSizeDelta({200, 200});
    button->gameObject()->AddComponent<engine::Image>();
    Step();
  }
  UserInput::Control Record(std::string name) {
    return [this, name](Vector2) { calls.push_back(name); };
  }
  struct Reader : engine::Behaviour {
    UserInput* input = nullptr;
    void Update() override { input->UserControl(); }
  };
  static constexpr Vector2 kScene{60, 100};
  static constexpr Vector2 kButton{270, 480};
};
}  // namespace

TEST_F(UserInputTest, ATouchGivesOneCallbackPerPhase) {
  Feed([](InputState& in) { in.TouchDown(0, kScene); });
  Feed([](InputState& in) { in.TouchMove(0, kScene + Vector2(5, 0)); });
  Step();  // held still
  Feed([](InputState& in) { in.TouchUp(0, kScene + Vector2(5, 0)); });
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "move", "stationary", "end"}));

  calls.clear();
  Feed([](InputState& in) { in.TouchDown(0, kScene); });
  Feed([](InputState& in) { in.TouchUp(0, kScene, /*canceled=*/true); });
  EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
}

TEST_F(UserInputTest, ATapOnAUiElementReachesNothing) {
  Tap(kButton);
  EXPECT_TRUE(calls.empty());
  // The mouse too, and its release over the scene gives no end either.
  Feed([](InputState& in) {
    in.MouseMove(kButton);
    in.MouseButton(0, true);
  });
  Feed([](InputState& in) { in.MouseMove(kScene); });
  Feed([](InputState& in) { in.MouseButton(0, false); });
  EXPECT_TRUE(calls.empty());
}

// A press on a pop-up's button often closes the pop-up before the finger lifts: what lay
// behind it must not take the release (nor the rest of a drag) as a tap of its own.
TEST_F(UserInputTest, ATouchThatBeganOnTheUiStaysWithItWhenTheElementGoes) {
  struct Case {
    const char* name;
    std::vector<Vector2> path;  // after the press on the button
  };
  const Case cases[] = {
      {"tap", {}},
      {"held still", {kButton, kButton}},
      {"dragged onto the scene", {kButton + Vector2(30, 0), kScene}},
  };
  engine::GameObject* button = engine::GameObject::Find("Canvas/Button");
  ASSERT_NE(button, nullptr);
  for (const Case& c : cases) {
    calls.clear();
    button->SetActive(true);
    Feed([](InputState& in) { in.TouchDown(0, kButton); });
    button->SetActive(false);
    for (const Vector2& at : c.path) Feed([at](InputState& in) { in.TouchMove(0, at); });
    const Vector2 end = c.path.empty() ? kButton : c.path.back();
    Feed([end](InputState& in) { in.TouchUp(0, end); });
    EXPECT_TRUE(calls.empty()) << c.name << ": " << testing::PrintToString(calls);
    // The next touch on the scene is the scene's again.
    calls.clear();
    Tap(kScene);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"})) << c.name;
  }
}

TEST_F(UserInputTest, AMouseDragThatBeganOnTheSceneGoesOnOverTheUi) {
  Feed([](InputState& in) {
    in.MouseMove(kScene);
    in.MouseButton(0, true);
  });
  Step();  // held, not moved
  Feed([](InputState& in) { in.MouseMove(kScene + Vector2(0.5f, 0)); });  // under a pixel
  Feed([](InputState& in) { in.MouseMove(kButton); });
  Feed([](InputState& in) { in.MouseButton(0, false); });
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "stationary", "stationary", "move", "end"}));
}

TEST_F(UserInputTest, WithoutAStationaryCallbackAStillPointerGivesNothing) {
  input->controlStationary = nullptr;
  UserInput three(Record("start"), Record("move"), Record("end"));
  EXPECT_FALSE(three.controlStationary);
  EXPECT_FLOAT_EQ(three.threshold, 1.0f);
  Feed([](InputState& in) { in.TouchDown(0, kScene); });
  Step(3);
  Feed([](InputState& in) { in.TouchUp(0, kScene); });
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "end"}));
}

TEST_F(HubFixture, TheStickKnobIsHeldAtAFixedReach) {
  auto* canvas = engine::RectTransform::Create("Canvas");
  canvas->gameObject()->AddComponent<engine::Canvas>();
  auto* pad = engine::RectTransform::Create("Pad", canvas);
  pad->SetSizeDelta({160, 160});
  auto* knob = engine::RectTransform::Create("Knob", pad);
  auto* stick = canvas->gameObject()->AddComponent<RockerPanel>();
  stick->rockerBg = pad;
  stick->rocker = knob;
  Step();
  ASSERT_FLOAT_EQ(stick->radius, 80.0f);
  knob->SetAnchoredPosition({54, 72});  // 90 from the centre
  stick->Limit(knob);
  EXPECT_NEAR(knob->anchoredPosition().x, 60.0f, 1e-3f);
  EXPECT_NEAR(knob->anchoredPosition().y, 80.0f, 1e-3f);
  knob->SetAnchoredPosition({30, 40});  // 50: inside
  stick->Limit(knob);
  EXPECT_NEAR(knob->anchoredPosition().x, 30.0f, 1e-3f);

  // The hub's touch start moves the pad but leaves the stick hidden while it is not active.
  stick->isActive = false;
  engine::GameObject* shown = engine::GameObject::Create("Panel", canvas);
  shown->SetActive(false);
  stick->panel = shown;
  stick->SetRockerBgPos({100, 200});
  EXPECT_NEAR(pad->position().x, 100.0f, 1e-3f);
  EXPECT_FALSE(shown->activeSelf());
}
