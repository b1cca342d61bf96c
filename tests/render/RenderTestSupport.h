#pragma once
// What the rendering tests share: projecting points into a drawn frame, a small offscreen
// engine, and for pictures of the running game, the shot directory, the display probe, the
// read-back picture and a window run of the game that saves its last frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/data/SqlitePrefsStore.h"
#include "render/Png.h"
#include "render/Renderer.h"
#include "render/UiRenderer.h"
#include "render/Window.h"
#if __has_include("stillwater/lib/App.h")
#include "stillwater/lib/App.h"
#endif

namespace rendertest {

// Pixel position (top row first) of a world point under a view.
inline glm::ivec2 Project(const render::ViewSetup& v, engine::Vector3 p, int w, int h) {
  engine::Vector4 clip = v.viewProj * engine::Vector4(p, 1.0f);
  engine::Vector3 ndc = engine::Vector3(clip) / clip.w;
  return {static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(w)),
          static_cast<int>((1.0f - (ndc.y * 0.5f + 0.5f)) * static_cast<float>(h))};
}

// The world point a view shows at normalised device coordinates `ndc`.
inline engine::Vector3 Unproject(const render::ViewSetup& v, engine::Vector3 ndc) {
  engine::Vector4 p = glm::inverse(v.viewProj) * engine::Vector4(ndc, 1.0f);
  return engine::Vector3(p) / p.w;
}

// An engine with a small offscreen window; tests skip where no GL display is available.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string err;
    window_ = render::Window::Open("test", 270, 480, false, err);
    if (!window_) GTEST_SKIP() << "no GL display: " << err;
    w = window_->drawableWidth();
    h = window_->drawableHeight();
    e.SetScreenSize(w, h);
  }

  // Draws one frame of the scene and its canvases under `view` and reads it back.
  void Render(render::Renderer& r, render::UiRenderer& ui, const render::ViewSetup& view) {
    r.BeginFrame(w, h, view);
    r.AddScene(e);
    r.Flush();
    ui.Draw(w, h, view.viewProj);
    px = r.ReadPixels(w, h);
  }
  const uint8_t* At(glm::ivec2 p) const { return &px[(static_cast<size_t>(p.y) * w + p.x) * 4]; }
  bool Inside(glm::ivec2 p) const { return p.x >= 0 && p.x < w && p.y >= 0 && p.y < h; }

  engine::Engine e;
  int w = 0, h = 0;
  std::vector<uint8_t> px;

 private:
  std::unique_ptr<render::Window> window_;
};

// Where pictures of the game go: $STILLWATER_SHOT_DIR, else ./shots (CI keeps them).
inline std::filesystem::path ShotDir() {
  const char* dir = std::getenv("STILLWATER_SHOT_DIR");
  return dir && *dir ? std::filesystem::path(dir) : std::filesystem::current_path() / "shots";
}

// A fresh file in the shot directory.
inline std::filesystem::path ShotFile(const std::string& name) {
  const std::filesystem::path dir = ShotDir();
  std::filesystem::create_directories(dir);
  std::filesystem::remove(dir / name);
  return dir / name;
}

// Whether a GL window can be opened here (offscreen unless the caller chose a driver).
inline bool GlDisplay(std::string& why) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::Engine probe;
  return render::Window::Open("probe", 64, 64, false, why) != nullptr;
}

// A save in `dataDir` of a player past the first world's tutorial.
inline void SaveTutorialDone(const std::filesystem::path& dataDir) {
  engine::Engine e;
  auto store = engine::SqlitePrefsStore::Open(dataDir);
  store->Set("NewbieGuide1", 1);
  store->Commit();
}

// The picture a run saved, read back.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  bool Load(const std::filesystem::path& file, std::string& err) {
    return render::ReadPng(file.string(), width, height, rgba, err);
  }
  glm::ivec4 At(glm::ivec2 p) const {
    const size_t i = (static_cast<size_t>(p.y) * static_cast<size_t>(width) + static_cast<size_t>(p.x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
  }
  bool Inside(glm::ivec2 p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }
  // Largest channel difference from a colour.
  float Distance(glm::ivec2 p, const engine::Color& c) const {
    const glm::ivec4 px = At(p);
    return std::max({std::abs(static_cast<float>(px.r) - c.r * 255), std::abs(static_cast<float>(px.g) - c.g * 255),
                     std::abs(static_cast<float>(px.b) - c.b * 255)});
  }
};

// One pixel a picture test checks: what it shows, where (top row first) and how it must look.
template <class Look>
struct LookSample {
  std::string what;
  glm::ivec2 pixel;
  Look look;
};

// Reads the picture back and checks that it holds `count` samples, each inside it and drawn as
// `matches(sample.look, r, g, b)` says; a sample has `what`, `pixel` (top row first) and `look`.
template <class Sample, class Matches>
void ExpectSamples(const std::filesystem::path& file, const std::vector<Sample>& samples, size_t count,
                   Matches matches) {
  Picture pic;
  std::string err;
  ASSERT_TRUE(pic.Load(file, err)) << err;
  ASSERT_EQ(samples.size(), count);
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.what);
    ASSERT_TRUE(pic.Inside(s.pixel)) << s.pixel.x << "," << s.pixel.y;
    const glm::ivec4 c = pic.At(s.pixel);
    EXPECT_TRUE(matches(s.look, c.r, c.g, c.b))
        << "at " << s.pixel.x << "," << s.pixel.y << ": " << c.r << " " << c.g << " " << c.b;
  }
}

// A picture staged over a run of the game, called after every frame: `Derived::SetUp()` at frame
// `setUp`, `Derived::AtFrame(n)` on every later frame while nothing went wrong, and
// `Derived::Measure(e)` at frame `frames` unless `problem` says what went wrong.
template <class Derived, class Sample>
class StagedShot {
 public:
  std::string problem;
  std::vector<Sample> samples;

  StagedShot(int setUp, int frames) : setUp_(setUp), frames_(frames) {}
  void operator()(engine::Engine& e) {
    auto& self = static_cast<Derived&>(*this);
    ++frame_;
    if (frame_ == setUp_) self.SetUp();
    if (frame_ > setUp_ && problem.empty()) self.AtFrame(frame_);
    if (frame_ == frames_ && problem.empty()) self.Measure(e);
  }

 protected:
  void AtFrame(int) {}
  int frame() const { return frame_; }

 private:
  int frame_ = 0;
  int setUp_, frames_;
};

// Where the main camera draws a world point in the running game's frame (top row first).
inline glm::ivec2 PixelOf(const engine::Engine& e, const engine::Vector3& world) {
  const engine::Camera* cam = engine::Camera::main();
  if (!cam) return {-1, -1};
  const engine::Vector3 s = cam->WorldToScreenPoint(world);
  return {static_cast<int>(s.x), e.screenHeight() - 1 - static_cast<int>(s.y)};
}

#if __has_include("stillwater/lib/App.h")
// Runs the game in a window for `frames` frames on the shipped data and a save in `dataDir`,
// calling `afterFrame` after each, and saves the last frame to `file`; the exit status.
inline int RunShot(const std::filesystem::path& file, int frames, const std::filesystem::path& dataDir,
                   std::function<void(engine::Engine&)> afterFrame, std::vector<std::string> extra = {}) {
  std::vector<std::string> args = {"--screenshot", file.string(), "--frames", std::to_string(frames), "--data-dir",
                                   dataDir.string(), "--resources", STILLWATER_SOURCE_DATA_DIR};
  args.insert(args.end(), extra.begin(), extra.end());
  stillwater::AppHooks hooks;
  hooks.afterFrame = std::move(afterFrame);
  return stillwater::RunApp(args, "stillwater", hooks);
}
#endif

}  // namespace rendertest
