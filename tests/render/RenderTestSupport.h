#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "render/Renderer.h"
#include "render/UiRenderer.h"
#include "render/Window.h"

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

}  // namespace rendertest
