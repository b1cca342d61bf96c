// A window-mode picture of the task panel: a script tap on the HUD's "Tasks" button opens it, and
// the drawn frame shows its window and its rows. The picture goes to $STILLWATER_SHOT_DIR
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
#include "engine/data/SqlitePrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "hub/GameManager.h"
#include "render/Png.h"
#include "render/Window.h"
#include "stillwater/lib/App.h"
#include "engine/ui/Text.h"
#include "goals/TaskItem.h"
#include "goals/TasksPanel.h"

namespace {

constexpr int kFrames = 960;     // the shot: a second after the tap
constexpr double kTapAt = 15.0;  // seconds; the first world is up well before
// The task button's centre on the 540x960 window (origin bottom left), as the HUD lays it out.
constexpr int kTapX = 58, kTapY = 150;

std::filesystem::path ShotDir() {
  const char* dir = std::getenv("STILLWATER_SHOT_DIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path() / "shots";
}

engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

engine::Color Painted(const engine::Image* image) {
  const engine::Color tint = image->color();
  const engine::Color base = image->sprite() ? image->sprite()->color : engine::Color::White();
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

// What the game shows: where the task button is when the tap comes, and at the shot whether the
// panel is open, which pixels its window covers and where row 1's claim label sits.
struct Watch {
  std::string problem;
  bool buttonUnderTap = false;
  bool panelOpen = false;
  glm::ivec2 bgTopLeft{0, 0}, bgBottomRight{0, 0};  // picture rows, top first
  engine::Color bgColour;
  glm::ivec2 labelTopLeft{0, 0}, labelBottomRight{0, 0};
  std::string label;
  int frame = 0;

  void operator()(engine::Engine& e) {
    ++frame;
    const int shotFrame = kFrames;
    if (frame == static_cast<int>(kTapAt * 60) - 1) FindButton();
    if (frame == shotFrame) Measure(e);
  }

  void FindButton() {
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* button = canvas ? canvas->transform()->Find("PlayUI/TasksPanel/TaskButton") : nullptr;
    auto* rect = button ? RectOf(button) : nullptr;
    if (!rect) {
      problem = "no task button on the HUD before the tap";
      return;
    }
    const auto c = rect->GetWorldCorners();  // screen-space canvas: world units are pixels
    buttonUnderTap = kTapX >= c[0].x && kTapX <= c[3].x && kTapY >= c[0].y && kTapY <= c[1].y;
  }

  void Measure(engine::Engine& e) {
    auto* panel = engine::GameObject::FindObjectOfType<TasksPanel>();
    if (!panel || !panel->bgPanel || !panel->panelRoot) {
      problem = "no task panel on the HUD";
      return;
    }
    panelOpen = panel->panelRoot->activeInHierarchy();
    const int h = e.screenHeight();
    auto box = [h](engine::Transform* t, glm::ivec2& tl, glm::ivec2& br) {
      const auto c = RectOf(t)->GetWorldCorners();
      tl = {static_cast<int>(c[1].x), h - 1 - static_cast<int>(c[1].y)};
      br = {static_cast<int>(c[3].x), h - 1 - static_cast<int>(c[3].y)};
    };
    box(panel->bgPanel->transform(), bgTopLeft, bgBottomRight);
    bgColour = Painted(panel->bgPanel->GetComponent<engine::Image>());
    auto* row = dynamic_cast<TaskItem*>(panel->Row(0));
    if (!row || !row->getRewardsBtn) {
      problem = "the panel has no first row";
      return;
    }
    box(row->getRewardsBtn->transform(), labelTopLeft, labelBottomRight);
    label = row->rewardBtnText ? row->rewardBtnText->text() : "";
  }
};

}  // namespace

TEST(Shots, AScriptedTapOnTasksOpensTheTaskPanelInAWindowRun) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  {
    std::string why;
    engine::Engine probe;
    if (!render::Window::Open("probe", 64, 64, false, why)) GTEST_SKIP() << "no GL display: " << why;
  }
  const std::filesystem::path dir = ShotDir();
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "tasks_after_tap.png";
  std::filesystem::remove(file);

  TempDir data;
  {
    // A player past the first world's tutorial: the HUD shows its task button.
    engine::Engine e;
    auto store = engine::SqlitePrefsStore::Open(data.path());
    store->Set("NewbieGuide1", 1);
    store->Commit();
  }
  const std::filesystem::path script = data.path() / "tap.txt";
  std::ofstream(script) << kTapAt << " tap " << kTapX << " " << kTapY << "\n";
  Watch watch;
  stillwater::AppHooks hooks;
  hooks.afterFrame = [&watch](engine::Engine& e) { watch(e); };
  const int status = stillwater::RunApp({"--screenshot", file.string(), "--frames", std::to_string(kFrames), "--script",
                                         script.string(), "--data-dir", data.path().string(), "--resources",
                                         STILLWATER_SOURCE_DATA_DIR},
                                        "stillwater", hooks);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(watch.problem.empty()) << watch.problem;
  ASSERT_TRUE(watch.buttonUnderTap) << "the scripted tap misses the task button";
  EXPECT_TRUE(watch.panelOpen);

  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  std::string err;
  ASSERT_TRUE(render::ReadPng(file.string(), width, height, rgba, err)) << err;
  ASSERT_EQ(width, 540);
  ASSERT_EQ(height, 960);
  // The window shows its colour down its sides, clear of its rounded corners, header and rows.
  auto distance = [&](int x, int y, const engine::Color& c) {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return std::max({std::abs(rgba[i] - c.r * 255), std::abs(rgba[i + 1] - c.g * 255), std::abs(rgba[i + 2] - c.b * 255)});
  };
  int matching = 0, samples = 0;
  const glm::ivec2 tl = watch.bgTopLeft, br = watch.bgBottomRight;
  for (float f : {0.25f, 0.35f, 0.5f, 0.6f}) {
    for (float g : {0.02f, 0.98f}) {
      const int x = tl.x + static_cast<int>(static_cast<float>(br.x - tl.x) * g);
      const int y = tl.y + static_cast<int>(static_cast<float>(br.y - tl.y) * f);
      ASSERT_TRUE(x >= 0 && y >= 0 && x < width && y < height) << x << "," << y;
      ++samples;
      if (distance(x, y, watch.bgColour) <= 20) ++matching;
    }
  }
  EXPECT_EQ(matching, samples) << matching << " of " << samples << " pixels show the panel";
  // Row 1's button reads "CLAIM": its face holds light text pixels.
  EXPECT_EQ(watch.label, TaskItem::kClaim);
  int light = 0;
  for (int y = watch.labelTopLeft.y; y <= watch.labelBottomRight.y; ++y)
    for (int x = watch.labelTopLeft.x; x <= watch.labelBottomRight.x; ++x)
      if (distance(x, y, engine::Color(0.96f, 0.93f, 0.89f, 1)) <= 40) ++light;
  EXPECT_GT(light, 20) << "no label drawn on row 1's button";
}
