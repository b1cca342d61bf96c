// A window-mode picture taken after scripted taps: a script tap on the HUD's settings button opens
// the settings panel, and the drawn frame shows it. The picture goes to $STILLWATER_SHOT_DIR
// (default ./shots) for people to look at.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "hub/GameManager.h"
#include "shots/ShotSupport.h"
#include "ui/SettingsUI.h"

namespace {

constexpr int kFrames = 960;     // the shot: a second after the tap
constexpr double kTapAt = 15.0;  // seconds; the first world is up well before
// The settings button's centre on the 540x960 window (origin bottom left), as the HUD lays it out.
constexpr int kTapX = 498, kTapY = 802;

// What the game shows: where the settings button is when the tap comes, and at the shot whether
// the panel is open and which pixels its background covers.
struct Watch {
  std::string problem;
  bool buttonUnderTap = false;
  bool panelOpen = false;
  shots::PixelBox bg;  // picture rows, top first
  engine::Color bgColour;
  int frame = 0;

  void operator()(engine::Engine& e) {
    ++frame;
    const int shotFrame = kFrames;
    if (frame == static_cast<int>(kTapAt * 60) - 1) FindButton();
    if (frame == shotFrame) Measure(e);
  }

  void FindButton() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* button = canvas ? canvas->transform()->Find("PlayUI/SettingButton") : nullptr;
    if (!shots::RectOf(button)) {
      problem = "no settings button on the HUD before the tap";
      return;
    }
    buttonUnderTap = shots::Covers(button, kTapX, kTapY);
  }

  void Measure(engine::Engine& e) {
    GameManager* hub = GameManager::Existing();
    SettingsUI* settings = hub ? hub->settingsUI.get() : nullptr;
    if (!settings || !settings->panel) {
      problem = "no settings panel in the running world";
      return;
    }
    panelOpen = settings->panel->activeInHierarchy();
    engine::Transform* t = settings->panel->transform()->Find("bg");
    if (!t) {
      problem = "the settings panel has no background";
      return;
    }
    bg = shots::BoxOf(t, e.screenHeight());
    bgColour = shots::Painted(t->gameObject()->GetComponent<engine::Image>());
  }
};

}  // namespace

TEST(Shots, AScriptedTapOpensTheSettingsPanelInAWindowRun) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  std::filesystem::path file;
  shots::Picture picture;
  shots::TakeTappedShot("settings_after_tap.png", kTapAt, kTapX, kTapY, kFrames,
                        [&watch](engine::Engine& e) { watch(e); }, picture, file);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.buttonUnderTap) << "the scripted tap misses the settings button";
  EXPECT_TRUE(watch.panelOpen);

  // The background shows its colour along its sides, clear of its rounded corners, texts and
  // switches.
  int matching = 0, samples = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.bg, watch.bgColour, {0.25f, 0.35f, 0.85f, 0.92f}, {0.06f, 0.94f},
                                   matching, samples))
      << "the box leaves the picture";
  EXPECT_EQ(matching, samples) << matching << " of " << samples << " pixels show the panel";
}
