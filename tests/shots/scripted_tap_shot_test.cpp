// A window-mode picture taken after scripted taps: a script tap on the HUD's settings button opens
// the settings panel, and the drawn frame shows it. The picture goes to $STILLWATER_SHOT_DIR
// (default ./shots) for people to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "hub/GameManager.h"
#include "render/RenderTestSupport.h"
#include "ui/SettingsUI.h"

namespace {

constexpr int kFrames = 960;     // the shot: a second after the tap
constexpr double kTapAt = 15.0;  // seconds; the first world is up well before
// The settings button's centre on the 540x960 window (origin bottom left), as the HUD lays it out.
constexpr int kTapX = 498, kTapY = 802;

engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

engine::Color Painted(const engine::Image* image) {
  const engine::Color tint = image->color();
  const engine::Color base = image->sprite() ? image->sprite()->color : engine::Color::White();
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

// What the game shows: where the settings button is when the tap comes, and at the shot whether
// the panel is open and which pixels its background covers.
struct Watch {
  std::string problem;
  bool buttonUnderTap = false;
  bool panelOpen = false;
  glm::ivec2 bgTopLeft{0, 0}, bgBottomRight{0, 0};  // picture rows, top first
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
    auto* rect = button ? RectOf(button) : nullptr;
    if (!rect) {
      problem = "no settings button on the HUD before the tap";
      return;
    }
    const auto c = rect->GetWorldCorners();  // screen-space canvas: world units are pixels
    buttonUnderTap = kTapX >= c[0].x && kTapX <= c[3].x && kTapY >= c[0].y && kTapY <= c[1].y;
  }

  void Measure(engine::Engine& e) {
    GameManager* hub = GameManager::Existing();
    SettingsUI* settings = hub ? hub->settingsUI.get() : nullptr;
    if (!settings || !settings->panel) {
      problem = "no settings panel in the running world";
      return;
    }
    panelOpen = settings->panel->activeInHierarchy();
    engine::Transform* bg = settings->panel->transform()->Find("bg");
    if (!bg) {
      problem = "the settings panel has no background";
      return;
    }
    const auto c = RectOf(bg)->GetWorldCorners();
    const int h = e.screenHeight();
    bgTopLeft = {static_cast<int>(c[1].x), h - 1 - static_cast<int>(c[1].y)};
    bgBottomRight = {static_cast<int>(c[3].x), h - 1 - static_cast<int>(c[3].y)};
    bgColour = Painted(bg->gameObject()->GetComponent<engine::Image>());
  }
};

}  // namespace

TEST(Shots, AScriptedTapOpensTheSettingsPanelInAWindowRun) {
  std::string why;
  if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why;
  const std::filesystem::path file = rendertest::ShotFile("settings_after_tap.png");

  TempDir data;
  rendertest::SaveTutorialDone(data.path());  // the HUD shows its settings button
  const std::filesystem::path script = data.path() / "tap.txt";
  std::ofstream(script) << kTapAt << " tap " << kTapX << " " << kTapY << "\n";
  Watch watch;
  ASSERT_EQ(rendertest::RunShot(file, kFrames, data.path(), [&watch](engine::Engine& e) { watch(e); },
                                {"--script", script.string()}),
            0);
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.buttonUnderTap) << "the scripted tap misses the settings button";
  EXPECT_TRUE(watch.panelOpen);

  rendertest::Picture pic;
  std::string err;
  ASSERT_TRUE(pic.Load(file, err)) << err;
  const int width = pic.width, height = pic.height;
  const std::vector<uint8_t>& rgba = pic.rgba;
  ASSERT_EQ(width, 540);
  ASSERT_EQ(height, 960);
  // The background shows its colour along its sides, clear of its rounded corners, texts and
  // switches.
  auto distance = [&](int x, int y) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    const engine::Color& c = watch.bgColour;
    return std::max({std::abs(rgba[i] - c.r * 255), std::abs(rgba[i + 1] - c.g * 255), std::abs(rgba[i + 2] - c.b * 255)});
  };
  int matching = 0, samples = 0;
  const glm::ivec2 tl = watch.bgTopLeft, br = watch.bgBottomRight;
  for (float f : {0.25f, 0.35f, 0.85f, 0.92f}) {
    for (float g : {0.06f, 0.94f}) {
      const int x = tl.x + static_cast<int>(static_cast<float>(br.x - tl.x) * g);
      const int y = tl.y + static_cast<int>(static_cast<float>(br.y - tl.y) * f);
      ASSERT_TRUE(x >= 0 && y >= 0 && x < width && y < height) << x << "," << y;
      ++samples;
      if (distance(x, y) <= 20) ++matching;
    }
  }
  EXPECT_EQ(matching, samples) << matching << " of " << samples << " pixels show the panel";
}
