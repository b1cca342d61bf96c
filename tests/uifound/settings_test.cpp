/*
 * Drives the settings panel with scripted touches and checks what the player would see and what is
 * stored. A test loads the panel through the fixture, queues pointer callbacks and steps a frame
 * to deliver them, then reads the switch states, knob positions and preferences. Opened links go
 * to a recording launcher, so no browser starts. Haptic levels, the frame counter and the
 * safe-area inset are tested here too. Preferences, the launcher and the pop-up flag are reached
 * through static calls, so a test sets them up before it loads the panel.
 */
#include <memory>

#include "UiFoundSupport.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/FPSCounter.h"
#include "ui/Haptics.h"
#include "ui/PanelStatus.h"
#include "ui/SafeArea_All.h"
#include "ui/SettingsUI.h"
#include "ui/Toast.h"
#include "ui/UrlOpener.h"

namespace uifound {
namespace {

// Pointer input fed before each frame, as the window feeds it.
class Pointer : public engine::InputSource {
 public:
  // Callbacks waiting for the next frame. All of them run in that one frame, so a press and its
  // release must be queued in separate frames to be seen as two events.
  std::vector<std::function<void(engine::InputState&)>> next;
  void Feed(engine::Engine&, engine::InputState& input, double) override {
    // The batch is taken out before it runs, so a callback that queued another would add to the
    // next frame instead of changing the vector being walked. The clear is needed because a
    // moved-from vector has no guaranteed content.
    auto batch = std::move(next);
    next.clear();
    for (auto& fn : batch) fn(input);
  }
};

class SettingsTest : public UiTest {
 protected:
  std::shared_ptr<Pointer> pointer = std::make_shared<Pointer>();
  SettingsUI* settings = nullptr;
  // Addresses the launcher received, in the order of the clicks.
  std::vector<std::string> opened;

  void SetUp() override {
    engine.SetInputSource(pointer);
    // The launcher is static and captures this fixture, so it must not outlive the test; TearDown
    // replaces it with an empty one. Returning true reports that the page was opened.
    UrlOpener::SetLauncher([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
    // The flag is static and could still be raised by an earlier test.
    PanelStatus::IsPopUpShow(false);
  }
  void TearDown() override { UrlOpener::SetLauncher({}); }

  // Builds a new canvas and a new panel on each call and points settings at the latest one.
  // Preferences a test wants the panel to start from have to be stored before this call.
  void Make() {
    engine::GameObject* hud = MakeCanvas("Canvas");
    settings = LoadWith<SettingsUI>("UI/SettingsUI", hud->transform());
    Step();
  }
  // Queues one callback and runs the frame that delivers it, so successive calls land in
  // successive frames.
  void Touch(std::function<void(engine::InputState&)> fn) {
    pointer->next.push_back(std::move(fn));
    Step();
  }
  // The sound switch's track on screen: the canvas runs at half scale on a 540 x 960 screen.
  static engine::Vector2 Track() { return {270 + 130 * 0.5f, 480 + 213 * 0.5f}; }
  // The switch button is itself the knob. Its x is in canvas units: 4 at the on end, 110 at the
  // off end.
  float KnobX() const { return dynamic_cast<engine::RectTransform*>(settings->audioSwitch->transform())->anchoredPosition().x; }
  // Presses on the track, moves in four equal parts and releases where the last move ended, one
  // event a frame. For -30 the moves reach -7.5, -15, -22.5 and -30 screen pixels from the press.
  void DragBy(float screenDx) {
    const engine::Vector2 at = Track();
    Touch([at](engine::InputState& in) { in.TouchDown(0, at); });
    for (int i = 1; i <= 4; ++i)
      Touch([at, screenDx, i](engine::InputState& in) { in.TouchMove(0, at + engine::Vector2(screenDx * i / 4, 0)); });
    Touch([at, screenDx](engine::InputState& in) { in.TouchUp(0, at + engine::Vector2(screenDx, 0)); });
  }
  // Press and release at the same point in two successive frames. The knob may still be sliding on
  // return, so callers run 0.3 s before they read its resting place.
  void Tap() {
    const engine::Vector2 at = Track();
    Touch([at](engine::InputState& in) { in.TouchDown(0, at); });
    Touch([at](engine::InputState& in) { in.TouchUp(0, at); });
  }
};

TEST_F(SettingsTest, SwitchesAreStoredUnderTheirKeysAndReadBack) {
  // Haptics is left unset on purpose: it has to read as on, which shows the default of a switch
  // that was never stored.
  engine::PlayerPrefs::SetInt("Audio", 0);
  engine::PlayerPrefs::SetInt("Bgm", 0);
  Make();
  EXPECT_FALSE(settings->audioOn);
  EXPECT_TRUE(settings->hapticsOn);
  EXPECT_FALSE(settings->bgmOn);

  // SwitchAudio takes no value and flips the state, here from off to on; the other two are given
  // the state to take.
  settings->SwitchAudio();
  settings->SwitchHaptics(false);
  settings->SwitchBgm(true);
  // The fallback of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Audio", -1), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Haptics", -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Bgm", -1), 1);

  // A second panel is loaded after the first is gone, so the states below have to come through the
  // preferences and not from the old object.
  engine::Destroy(settings->gameObject());
  Step();
  Make();
  EXPECT_TRUE(settings->audioOn);
  EXPECT_FALSE(settings->hapticsOn);
  EXPECT_TRUE(settings->bgmOn);
}

TEST_F(SettingsTest, ShowRaisesThePopUpFlagAndDrawsTheSwitches) {
  engine::PlayerPrefs::SetInt("Haptics", 0);
  Make();
  EXPECT_FALSE(settings->result->gameObject()->activeSelf());
  settings->Show();
  EXPECT_TRUE(settings->panel->activeSelf());
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  Run(0.3);
  // Pairs the knob's position with its sprite, so one comparison catches a switch whose picture
  // and place disagree.
  auto knob = [](const engine::Ref<engine::Button>& b) {
    return std::make_pair(dynamic_cast<engine::RectTransform*>(b->transform())->anchoredPosition().x,
                          b->GetComponent<engine::Image>()->spritePath());
  };
  // Audio has no stored value and is drawn on; Haptics was stored as 0 and is drawn off.
  EXPECT_EQ(knob(settings->audioSwitch), std::make_pair(4.0f, std::string("UI/switch_on")));
  EXPECT_EQ(knob(settings->hapticsSwitch), std::make_pair(110.0f, std::string("UI/switch_off")));
  EXPECT_EQ(settings->panel->transform()->Find("bg")->GetComponent<engine::RectTransform>(),
            settings->panel->transform()->Find("bg"));
  // Runs the button's listeners directly, without a touch; closing has to lower the flag that Show
  // raised.
  settings->closeButton->onClick.Invoke();
  EXPECT_FALSE(settings->panel->activeSelf());
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
}

// The ends lie at 4 and 110, so the middle is 57, and a released knob goes to the end on its side
// of it. The drags below end at 50 and 60, close on either side, so a small change to the track or
// the canvas scale can flip their results.
TEST_F(SettingsTest, TapTogglesAndADragSetsByTheNearerEnd) {
  Make();
  settings->Show();
  Run(0.3);
  // The distances worked out below start from this position.
  ASSERT_FLOAT_EQ(KnobX(), 4);

  Tap();
  // The state changes with the tap itself; the knob gets to its new end later.
  EXPECT_FALSE(settings->audioOn);
  Run(0.3);
  EXPECT_FLOAT_EQ(KnobX(), 110);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Audio", -1), 0);

  // From 110 back to 50 (30 screen pixels are 60 canvas units): nearer the on end.
  DragBy(-30);
  EXPECT_TRUE(settings->audioOn);  // and the click after the release did not toggle it again
  Run(0.3);
  EXPECT_FLOAT_EQ(KnobX(), 4);

  // From 4 to 60: nearer the off end.
  DragBy(28);
  EXPECT_FALSE(settings->audioOn);
  Run(0.3);
  EXPECT_FLOAT_EQ(KnobX(), 110);

  // Dragged past the track's end: clamped.
  DragBy(40);
  // 40 pixels are 80 units, which would put the knob at 190; it rests at 110 and the switch stays
  // off.
  Run(0.3);
  EXPECT_FLOAT_EQ(KnobX(), 110);
  EXPECT_FALSE(settings->audioOn);
}

TEST_F(SettingsTest, ASlidingKnobTakesNoPress) {
  Make();
  settings->Show();
  Run(0.3);
  Tap();  // starts a slide
  EXPECT_FALSE(settings->audioOn);
  // The button is disabled while the knob slides and enabled again when it arrives. The second tap
  // takes two frames, far less than the slide, so it falls inside it.
  EXPECT_FALSE(settings->audioSwitch->interactable());
  Tap();  // during the slide: nothing
  EXPECT_FALSE(settings->audioOn);
  Run(0.3);
  EXPECT_TRUE(settings->audioSwitch->interactable());
}

TEST_F(SettingsTest, LinksOpenTheirConfiguredPages) {
  Make();
  settings->privacyPolicy->onClick.Invoke();
  settings->userTerms->onClick.Invoke();
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], settings->privacyPolicyUrl);
  EXPECT_EQ(opened[1], settings->userTermsUrl);
  EXPECT_NE(opened[0].find("/privacy"), std::string::npos);
  EXPECT_NE(opened[1].find("/tos"), std::string::npos);

  // With this flag raised on the hub, a click on the link opens nothing and the count stays at
  // two.
  hub.inTargetArea = true;
  settings->PrivacyPolicyClick();
  EXPECT_EQ(opened.size(), 2u);

  settings->userTermsUrl = "file:///etc/passwd";
  settings->UserTermsClick();
  EXPECT_EQ(opened.size(), 2u);
}

TEST_F(SettingsTest, WithNoBrowserALinkSaysWhereItsPageIs) {
  engine::GameObject* toast = nullptr;
  MakeHudWithToast(&toast);
  ASSERT_TRUE(toast);
  Make();
  // Replaces the recording launcher by one that reports failure. The panel then has to put the
  // address in the toast, so the player can still read where the page is.
  UrlOpener::SetLauncher([](const std::string&) { return false; });
  settings->privacyPolicy->onClick.Invoke();
  Step();
  ASSERT_TRUE(toast->activeSelf()) << "a tap on the link shows nothing";
  EXPECT_NE(toast->GetComponent<Toast>()->toastText->text().find(settings->privacyPolicyUrl), std::string::npos)
      << toast->GetComponent<Toast>()->toastText->text();
}

// The rule is asked directly, without a panel or launcher. An http or https start is needed but
// not enough: a space or a line break later in the address refuses it as well.
TEST(UrlOpenerRules, OnlyPlainWebAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"https://stillwater.example.com/privacy", true}, {"http://example.com/tos", true},
      {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"--new-window", false},
      {"https://a.example/x y", false}, {"https://a.example/\n", false}, {"", false},
  };
  for (auto [url, ok] : cases) EXPECT_EQ(UrlOpener::IsAllowed(url), ok) << url;
}

TEST_F(SettingsTest, HapticsLevelsAndTheirSwitch) {
  // Values above the range count as Heavy, and -0.5 gives the same level as 0.5. Zero is still
  // Light, not silence.
  const std::pair<float, HapticIntensity> levels[] = {
      {0.3f, HapticIntensity::Light}, {0.5f, HapticIntensity::Medium}, {0.7f, HapticIntensity::Heavy},
      {5, HapticIntensity::Heavy},    {-0.5f, HapticIntensity::Medium}, {0, HapticIntensity::Light},
  };
  for (auto [intensity, level] : levels) EXPECT_EQ(Haptics::LevelOf(intensity), level) << intensity;

  engine::LogCapture log;
  Haptics::Feedback(0.5f);
  EXPECT_TRUE(log.Contains("Haptics: medium feedback"));
  // No settings panel is loaded here: the stored value alone silences the next call. The log is
  // cleared first, because the earlier message would otherwise fail the last check.
  engine::PlayerPrefs::SetInt("Haptics", 0);
  log.Clear();
  Haptics::Feedback(0.5f);
  // Both overloads, by number and by level, have to respect the switch.
  Haptics::Feedback(HapticIntensity::Heavy);
  EXPECT_FALSE(log.Contains("Haptics:"));
}

TEST_F(SettingsTest, FrameCounterShowsFramesPerSecond) {
  auto* fps = LoadWith<FPSCounter>("UI/FPSCounter", MakeCanvas("Canvas")->transform());
  // Two seconds of frames at a steady 60 a second give the counter time to measure a settled rate.
  Run(2);
  EXPECT_EQ(fps->m_CurrentFps, 60);
  EXPECT_EQ(fps->m_Text->text(), "60 FPS");
  fps->Hide();
  EXPECT_FALSE(fps->gameObject()->activeSelf());
}

TEST_F(SettingsTest, SafeAreaTakesTheInsetOffTheTop) {
  for (float cut : {0.0f, 60.0f}) {
    // The area starts at the bottom and is shorter by the cut, so the inset lies at the top: with
    // 60 it is 900 of 960 high. With 0 nothing may move.
    engine::Canvas::SetSafeArea(engine::Rect(0, 0, 540, 960 - cut));
    engine::GameObject* hud = MakeCanvas("Hud");
    // The component is never handed this object yet sizes it, and the checks follow with no frame
    // between. The filler and the stretched anchors must therefore exist before the component is
    // added.
    engine::RectTransform* filler = engine::RectTransform::Create("Safe_Image", hud->transform());
    engine::RectTransform* area = engine::RectTransform::Create("Area", hud->transform());
    area->SetAnchors({0, 0}, {1, 1});
    auto* safe = area->gameObject()->AddComponent<SafeArea_All>();
    EXPECT_FLOAT_EQ(safe->safeAreaHeight, cut);
    EXPECT_EQ(area->offsetMax(), engine::Vector2(0, -cut));
    EXPECT_EQ(area->offsetMin(), engine::Vector2(0, 0));
    EXPECT_EQ(filler->sizeDelta(), engine::Vector2(0, cut));
  }
}

}  // namespace
}  // namespace uifound
