#pragma once
// Window-mode pictures taken after one scripted tap: the run itself (a player past the first
// world's tutorial, the tap, the picture), where a UI element lands in the picture, and what
// colour it is drawn in. The shot folder, the save, the window run and the read-back picture are
// the rendering tests' own.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>

#include "data/TempDir.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "render/RenderTestSupport.h"

namespace shots {

using Picture = rendertest::Picture;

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

// The element is shown and a tap at (x, y) would land on it.
inline bool UnderTap(const engine::Component* element, int x, int y) {
  return element && element->gameObject()->activeInHierarchy() && Covers(element->transform(), x, y);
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
      if (p.Distance({x, y}, colour) <= 20) ++matching;
    }
  }
  return true;
}

// Expects every sample of a box (at fractions `down` its height, `across` its width) to show
// `colour`; "<matching> of <samples>" for the test's log line.
inline std::string ExpectShows(const Picture& p, const PixelBox& box, const engine::Color& colour,
                               std::initializer_list<float> down, std::initializer_list<float> across,
                               const std::string& what) {
  int matching = 0, samples = 0;
  EXPECT_TRUE(CountMatching(p, box, colour, down, across, matching, samples)) << what << " runs off the picture";
  EXPECT_EQ(matching, samples) << matching << " of " << samples << " pixels show " << what;
  return std::to_string(matching) + " of " + std::to_string(samples);
}

// Skips the test where no GL display can be opened.
#define SHOTS_SKIP_WITHOUT_GL()                                                  \
  do {                                                                           \
    std::string why;                                                             \
    if (!rendertest::GlDisplay(why)) GTEST_SKIP() << "no GL display: " << why; \
  } while (0)

// Runs the game in a window for `frames` frames with one tap at (x, y) after `tapAt` seconds, as
// a player past the first world's tutorial, and writes the picture to `file` in the shot folder.
// `afterFrame` watches the game after every frame. The app's exit status.
inline int RunTappedShot(const std::string& file, double tapAt, int x, int y, int frames,
                         std::function<void(engine::Engine&)> afterFrame, std::filesystem::path& written) {
  written = rendertest::ShotFile(file);
  TempDir data;
  rendertest::SaveTutorialDone(data.path());
  const std::filesystem::path script = data.path() / "tap.txt";
  std::ofstream(script) << tapAt << " tap " << x << " " << y << "\n";
  return rendertest::RunShot(written, frames, data.path(), std::move(afterFrame), {"--script", script.string()});
}

// RunTappedShot, then the 540x960 picture read back into `out`; fails the test otherwise (check
// HasFatalFailure after it).
inline void TakeTappedShot(const std::string& file, double tapAt, int x, int y, int frames,
                           std::function<void(engine::Engine&)> afterFrame, Picture& out,
                           std::filesystem::path& written) {
  ASSERT_EQ(RunTappedShot(file, tapAt, x, y, frames, std::move(afterFrame), written), 0);
  std::string err;
  ASSERT_TRUE(out.Load(written, err)) << err;
  ASSERT_EQ(out.width, 540);
  ASSERT_EQ(out.height, 960);
}

// Runs the game in a window for `frames` frames on a save of a player past the first world's
// tutorial, with `save` writing further keys to it (the wall clock's now in epoch milliseconds
// given), and reads the 540x960 picture back into `out`; fails the test otherwise (check
// HasFatalFailure after it).
inline void TakeShotOnSave(const std::string& file, int frames,
                           const std::function<void(engine::PrefsStore&, int64_t nowMs)>& save,
                           std::function<void(engine::Engine&)> afterFrame, Picture& out,
                           std::filesystem::path& written) {
  TempDir data;
  {
    engine::Engine e;
    auto store = engine::SqlitePrefsStore::Open(data.path());
    store->Set("NewbieGuide1", 1);
    save(*store, std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch()).count());
    ASSERT_TRUE(store->Commit());
  }
  written = rendertest::ShotFile(file);
  ASSERT_EQ(rendertest::RunShot(written, frames, data.path(), std::move(afterFrame)), 0);
  std::string err;
  ASSERT_TRUE(out.Load(written, err)) << err;
  ASSERT_EQ(out.width, 540);
  ASSERT_EQ(out.height, 960);
}

}  // namespace shots
