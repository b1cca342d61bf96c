// The window's frame of the busy late-game site: one frame of logic, the scene and the interface
// drawn and the buffers swapped, on whatever GL the machine offers (the software renderer here),
// under SDL's offscreen driver unless the caller chose another.
// Environment: STILLWATER_ROAD_WARMUP (simulated seconds before measuring, default 900).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "QuietBenchMain.h"
#include "render/Renderer.h"
#include "render/UiRenderer.h"
#include "render/Window.h"
#include "road/RoadRun.h"
#include "road/RoadSaves.h"

namespace fs = std::filesystem;

namespace {
void BM_LateGameWindowFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  std::string tmpl = (fs::temp_directory_path() / "stillwater-road-XXXXXX").string();
  const fs::path dir = mkdtemp(tmpl.data());
  roadsave::LateGame(dir, 1, STILLWATER_SOURCE_DATA_DIR);
  {
    roadrun::Road road(dir, 1, STILLWATER_SOURCE_DATA_DIR);
    std::string err;
    auto window = road.ok() ? render::Window::Open("bench", road.engine().screenWidth(), road.engine().screenHeight(),
                                                   false, err)
                            : nullptr;
    if (!window) {
      state.SkipWithError(road.ok() ? ("no GL window: " + err).c_str() : road.error().c_str());
    } else {
      road.engine().SetScreenSize(window->drawableWidth(), window->drawableHeight());
      const char* warm = std::getenv("STILLWATER_ROAD_WARMUP");
      road.Run(warm && *warm ? std::atof(warm) : 900.0);
      render::Renderer renderer;
      render::UiRenderer ui;
      const int w = window->drawableWidth(), h = window->drawableHeight();
      double drawing = 0;
      for (auto _ : state) {
        road.Frame();
        const auto t0 = std::chrono::steady_clock::now();
        render::ViewSetup view = render::SceneView(w, h);
        renderer.BeginFrame(w, h, view);
        renderer.AddScene(road.engine());
        renderer.Flush();
        ui.Draw(w, h, view.viewProj);
        window->Swap();
        drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      }
      state.counters["draw_ms"] = benchmark::Counter(drawing * 1000.0, benchmark::Counter::kAvgIterations);
      state.counters["people"] = roadrun::Road::People();
    }
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_LateGameWindowFrame)->Unit(benchmark::kMillisecond)->Iterations(300);
}  // namespace

int main(int argc, char** argv) { return RunQuietBenchmarks(argc, argv); }
