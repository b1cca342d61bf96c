// Frame time of 1,000 primitives and 200 UI widgets on this machine's OpenGL (software under
// the offscreen driver). Target: at most 8 ms per frame, median.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/graphics/Model.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/Renderer.h"
#include "render/UiRenderer.h"
#include "render/Window.h"

namespace {
// The scene is built once, outside the timed loop. Each iteration then runs one engine frame,
// draws the primitives and lays the UI over them.
void BM_Frame1000Primitives200Widgets(benchmark::State& state) {
  // The final 0 keeps a driver already set in the environment; this has to come before the window
  // opens.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::Engine e;
  std::string err;
  auto window = render::Window::Open("bench", 540, 960, false, err);
  if (!window) {
    state.SkipWithError(("no GL display: " + err).c_str());
    return;
  }
  const int w = window->drawableWidth(), h = window->drawableHeight();
  // Takes the drawable size, which can differ from the 540 by 960 requested on high-density
  // displays.
  e.SetScreenSize(w, h);
  for (int i = 0; i < 1000; ++i) {
    auto* go = engine::GameObject::Create("P");
    // A grid of 40 columns and 25 rows, one unit apart: i = 85 is column 5, row 2, so x = -15 and
    // z = -10.
    go->transform()->SetPosition({static_cast<float>(i % 40) - 20.0f, 0.5f, static_cast<float>(i / 40) - 12.0f});
    auto* p = go->AddComponent<engine::PrimitiveRenderer>();
    p->shape = static_cast<engine::Primitive>(i % 4);
    p->size = {0.8f, 0.8f, 0.8f};
    p->color = engine::Color(0.3f + 0.0005f * i, 0.5f, 0.6f, 1);
  }
  auto* canvas = engine::RectTransform::Create("Canvas");
  canvas->gameObject()->AddComponent<engine::Canvas>();
  for (int i = 0; i < 200; ++i) {
    auto* rt = engine::RectTransform::Create("W", canvas);
    rt->SetAnchors({0, 0}, {0, 0});
    // Ten columns and twenty rows: i = 37 is column 7, row 3, at (760, 330). Steps of 100 and 90
    // leave gaps of 10 around the 90 by 80 widgets.
    rt->SetAnchoredPosition({60.0f + static_cast<float>(i % 10) * 100.0f, 60.0f + static_cast<float>(i / 10) * 90.0f});
    rt->SetSizeDelta({90, 80});
    // Odd widgets are images and even ones texts, 100 of each.
    if (i % 2) {
      rt->gameObject()->AddComponent<engine::Image>()->SetSprite("UI/button");
    } else {
      auto* t = rt->gameObject()->AddComponent<engine::Text>();
      t->SetText("1234K");
      t->SetFontSize(28);
    }
  }
  // Declared after the window, so both are destroyed before it, while the GL context they draw
  // with still exists.
  render::Renderer r;
  render::UiRenderer ui;
  for (auto _ : state) {
    e.Frame(1.0 / 60.0);
    render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 14.0f);
    r.BeginFrame(w, h, view);
    r.AddScene(e);
    r.Flush();
    ui.Draw(w, h, view.viewProj);
    // Waits until GL has finished the drawing; otherwise the time could cover little more than
    // queuing the commands.
    glFinish();
  }
  // These counters describe the last frame drawn, not a sum over iterations.
  state.counters["instances"] = static_cast<double>(r.lastInstanceCount());
  state.counters["culled"] = static_cast<double>(r.lastCulledCount());
  state.counters["ui_quads"] = static_cast<double>(ui.lastQuadCount());
  state.counters["ui_draws"] = static_cast<double>(ui.lastDrawCallCount());
}
// Five repetitions supply the median that the target refers to.
BENCHMARK(BM_Frame1000Primitives200Widgets)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace

BENCHMARK_MAIN();
