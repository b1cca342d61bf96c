#pragma once
// Window-mode pictures taken after one scripted tap: the run itself (a player past the first
// world's tutorial, the tap, the picture), where a UI element lands in the picture, and what
// colour it is drawn in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "render/Png.h"
#include "render/Window.h"
#include "stillwater/lib/App.h"

namespace shots {

inline std::filesystem::path ShotDir() {
  const char* dir = std::getenv("STILLWATER_SHOT_DIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path() / "shots";
}

inline engine::RectTransform* RectOf(engine::Transform* t) { return dynamic_cast<engine::RectTransform*>(t); }

// The colour an image is drawn in: its sprite's colour under its tint.
inline engine::Color Painted(const engine::Image* image) {
  const engine::Color tint = image->color();
  const engine::Color base = image->sprite() ? image->sprite()->color : engine::Color::White();
  return {base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};
}

// Whether a screen point (origin bottom left) falls on a UI element.
inline bool Covers(engine::Transform* t, int x, int y) {
  auto* rect = RectOf(t);
  if (!rect) return false;
  const auto c = rect->GetWorldCorners();  // screen-space canvas: world units are pixels
  return x >= c[0].x && x <= c[3].x && y >= c[0].y && y <= c[1].y;
}

// A UI element's box in picture rows (top first): top left and bottom right.
struct PixelBox {
  glm::ivec2 topLeft{0, 0}, bottomRight{0, 0};
};
inline PixelBox BoxOf(engine::Transform* t, int screenHeight) {
  const auto c = RectOf(t)->GetWorldCorners();
  return {{static_cast<int>(c[1].x), screenHeight - 1 - static_cast<int>(c[1].y)},
          {static_cast<int>(c[3].x), screenHeight - 1 - static_cast<int>(c[3].y)}};
}

// The picture of one run, read back.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  // The largest channel difference from `c` at a pixel (0 to 255).
  float Distance(int x, int y, const engine::Color& c) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
    return std::max(
        {std::abs(rgba[i] - c.r * 255), std::abs(rgba[i + 1] - c.g * 255), std::abs(rgba[i + 2] - c.b * 255)});
  }
};

// Counts the pixels at fractions of a box (`down` its height, `across` its width) that show
// `colour`; false when one of them falls outside the picture.
inline bool CountMatching(const Picture& p, const PixelBox& box, const engine::Color& colour,
                          std::initializer_list<float> down, std::initializer_list<float> across, int& matching,
                          int& samples) {
  const glm::ivec2 tl = box.topLeft, br = box.bottomRight;
  for (float f : down) {
    for (float g : across) {
      const int x = tl.x + static_cast<int>(static_cast<float>(br.x - tl.x) * g);
      const int y = tl.y + static_cast<int>(static_cast<float>(br.y - tl.y) * f);
      if (x < 0 || y < 0 || x >= p.width || y >= p.height) return false;
      ++samples;
      if (p.Distance(x, y, colour) <= 20) ++matching;
    }
  }
  return true;
}

// Skips the test where no GL display can be opened.
#define SHOTS_SKIP_WITHOUT_GL()                                                                        \
  do {                                                                                                 \
    setenv("SDL_VIDEODRIVER", "offscreen", 0);                                                         \
    std::string why;                                                                                   \
    engine::Engine probe;                                                                              \
    if (!render::Window::Open("probe", 64, 64, false, why)) GTEST_SKIP() << "no GL display: " << why; \
  } while (0)

// Runs the game in a window for `frames` frames with one tap at (x, y) after `tapAt` seconds, as
// a player past the first world's tutorial, and writes the picture to `file` in the shot folder.
// `afterFrame` watches the game after every frame. The app's exit status.
inline int RunTappedShot(const std::string& file, double tapAt, int x, int y, int frames,
                         std::function<void(engine::Engine&)> afterFrame, std::filesystem::path& written) {
  const std::filesystem::path dir = ShotDir();
  std::filesystem::create_directories(dir);
  written = dir / file;
  std::filesystem::remove(written);
  TempDir data;
  {
    engine::Engine e;
    auto store = engine::SqlitePrefsStore::Open(data.path());
    store->Set("NewbieGuide1", 1);
    store->Commit();
  }
  const std::filesystem::path script = data.path() / "tap.txt";
  std::ofstream(script) << tapAt << " tap " << x << " " << y << "\n";
  stillwater::AppHooks hooks;
  hooks.afterFrame = std::move(afterFrame);
  return stillwater::RunApp({"--screenshot", written.string(), "--frames", std::to_string(frames), "--script",
                             script.string(), "--data-dir", data.path().string(), "--resources",
                             STILLWATER_SOURCE_DATA_DIR},
                            "stillwater", hooks);
}

// RunTappedShot, then the 540x960 picture read back into `out`; fails the test otherwise (check
// HasFatalFailure after it).
inline void TakeTappedShot(const std::string& file, double tapAt, int x, int y, int frames,
                           std::function<void(engine::Engine&)> afterFrame, Picture& out,
                           std::filesystem::path& written) {
  ASSERT_EQ(RunTappedShot(file, tapAt, x, y, frames, std::move(afterFrame), written), 0);
  std::string err;
  ASSERT_TRUE(render::ReadPng(written.string(), out.width, out.height, out.rgba, err)) << err;
  ASSERT_EQ(out.width, 540);
  ASSERT_EQ(out.height, 960);
}

}  // namespace shots
