// A window-mode picture of the developer panel: the game runs with --developer, a finger opens
// the panel at its tab on the left edge, turns to the settings page and opens the debug text.
// The drawn frame shows the page's buttons and the Chinese captions and figures in real glyphs.
// The picture goes to $STILLWATER_SHOT_DIR (default ./shots) for people to look at.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>

#include "core/GM.h"
#include "devtools/GMPanel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/FontLibrary.h"
#include "shots/ShotSupport.h"

namespace {

constexpr int kFrames = 1080;  // a second after the last tap

struct Watch {
  std::string problem;
  bool open = false, settings = false, debugText = false;
  std::string delayCaption, tipLine;
  shots::PixelBox button;
  engine::Color buttonColour;
  int missingGlyphs = -1;
  int frame = 0;

  void operator()(engine::Engine& e) {
    if (++frame != kFrames) return;
    GMPanel* p = engine::GameObject::FindObjectOfType<GMPanel>(true);
    if (!p) {
      problem = "no developer panel on the HUD";
      return;
    }
    open = p->panel && p->panel->activeInHierarchy();
    settings = p->settingSpace && p->settingSpace->activeInHierarchy();
    debugText = p->textPanel && p->textPanel->activeInHierarchy();
    engine::Text* caption = p->upgradeHideUIDelayBtn->gameObject()->GetComponentInChildren<engine::Text>(true);
    delayCaption = caption->text();
    tipLine = p->gratuitySumText ? p->gratuitySumText->text() : "";
    int missing = 0;
    for (const std::string& s : {delayCaption, tipLine})
      engine::FontLibrary::Instance().MeasureWidth(s, "", caption->fontSize(), engine::FontStyle::Normal, &missing);
    missingGlyphs = missing;
    engine::Transform* fps = p->transform()->FindDeep("fpsBtn");
    button = shots::BoxOf(fps, e.screenHeight());
    buttonColour = shots::Painted(fps->gameObject()->GetComponent<engine::Image>());
  }
};

}  // namespace

TEST(Shots, TheDeveloperPanelShowsItsSettingsPageAndTheDebugText) {
  SHOTS_SKIP_WITHOUT_GL();
  Watch watch;
  const std::filesystem::path file = rendertest::ShotFile("dev_panel.png");
  TempDir data;
  rendertest::SaveTutorialDone(data.path());
  const std::filesystem::path script = data.path() / "taps.txt";
  // The tab at the left edge, the settings tab, the debug text button (540x960, from the bottom).
  // The first world is up well before the first.
  std::ofstream(script) << "15.0 tap 35 690\n16.0 tap 430 580\n17.0 tap 270 505\n";
  const int status = rendertest::RunShot(file, kFrames, data.path(), [&watch](engine::Engine& e) { watch(e); },
                                         {"--developer", "--script", script.string()});
  GM::developer = false;
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  EXPECT_TRUE(watch.open) << "the panel is not open";
  EXPECT_TRUE(watch.settings) << "the settings page is not showing";
  EXPECT_TRUE(watch.debugText) << "the debug text is not showing";
  EXPECT_EQ(watch.delayCaption, "延迟3秒");
  EXPECT_NE(watch.tipLine.find("当前小费："), std::string::npos) << watch.tipLine;
  EXPECT_EQ(watch.missingGlyphs, 0) << "a Chinese glyph has no font";
  shots::Picture picture;
  std::string err;
  ASSERT_TRUE(picture.Load(file, err)) << err;
  int lit = 0, samples = 0;
  ASSERT_TRUE(shots::CountMatching(picture, watch.button, watch.buttonColour, {0.1f, 0.9f}, {0.05f, 0.95f}, lit,
                                   samples));
  EXPECT_EQ(lit, samples) << "the FPS button's corners";
  std::cout << "developer panel shot: button corners " << lit << "/" << samples << ", " << file.string() << "\n";
}
