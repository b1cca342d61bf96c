#include "stillwater/lib/WindowMode.h"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/audio/Audio.h"
#include "render/Png.h"
#include "render/SdlAudioBackend.h"
#include "render/UiRenderer.h"
#include "render/Renderer.h"
#include "render/Window.h"

namespace stillwater {

namespace {
bool capturingShot(const WindowOptions& o) { return !o.screenshot.empty(); }

class WindowInput final : public engine::InputSource {
 public:
  WindowInput(render::Window& w, std::shared_ptr<engine::InputSource> script) : window_(w), script_(std::move(script)) {}
  void Feed(engine::Engine& engine, engine::InputState& input, double unscaledTime) override {
    if (!window_.PumpEvents(engine)) engine.Quit();
    if (script_) script_->Feed(engine, input, unscaledTime);
  }

 private:
  render::Window& window_;
  std::shared_ptr<engine::InputSource> script_;
};
}  // namespace

bool RunWindowed(engine::Engine& engine, const WindowOptions& o, const std::atomic<bool>& stop,
                 std::string& error) {
  auto window = render::Window::Open("Stillwater", engine.screenWidth(), engine.screenHeight(),
                                     o.visible && o.screenshot.empty(), error);
  if (!window) return false;
  engine.SetScreenSize(window->drawableWidth(), window->drawableHeight());
  render::Renderer renderer;
  render::UiRenderer ui;
  engine.SetInputSource(std::make_shared<WindowInput>(*window, o.script));
  if (!capturingShot(o)) {
    std::string audioError;
    if (auto audio = render::SdlAudioBackend::Open(audioError))
      engine::Audio::SetBackend(audio);
    else
      engine::Log::Warn("No sound device ({}); the game runs silent", audioError);
  }

  using Steady = std::chrono::steady_clock;
  auto last = Steady::now();
  const bool capturing = !o.screenshot.empty();
  // Where vsync is not honoured (a virtual display, software GL) the swap returns at once and
  // the loop would take every core it can. Each frame waits out the display's period; a little
  // short of it, so that where vsync does hold, the swap's own wait stays the one that paces.
  const auto period = std::chrono::duration_cast<Steady::duration>(
      std::chrono::duration<double>(0.99 / window->refreshRate()));
  if (!capturing) engine::Log::Info("Frames held at {} a second at most", window->refreshRate());
  const auto opened = last;
  int shown = 0;
  for (int frame = 1; !engine.quitRequested() && !stop.load(); ++frame) {
    auto now = Steady::now();
    double dt = std::chrono::duration<double>(now - last).count();
    last = now;
    // A screenshot run steps like a headless one, so the picture is the same every time.
    engine.Frame(capturing ? 1.0 / 60.0 : dt);
    if (o.afterFrame) o.afterFrame(engine);
    if (engine.quitRequested()) break;
    const int w = window->drawableWidth(), h = window->drawableHeight();
    render::ViewSetup view = render::SceneView(w, h);
    renderer.BeginFrame(w, h, view);
    renderer.AddScene(engine);
    renderer.Flush();
    ui.Draw(w, h, view.viewProj);
    if (capturing && frame >= o.frames) {
      std::string err;
      if (!render::WritePng(o.screenshot, w, h, renderer.ReadPixels(w, h), err)) {
        error = err;
        engine.Quit();
        return true;
      }
      engine::Log::Info("Screenshot written: {} ({}x{})", o.screenshot, w, h);
      engine.Quit();
      break;
    }
    window->Swap();
    ++shown;
    if (!capturing) std::this_thread::sleep_until(now + period);
  }
  const double seconds = std::chrono::duration<double>(Steady::now() - opened).count();
  if (!capturing && seconds > 0)
    engine::Log::Info("Window closed: {} frames in {:.1f} s, {:.1f} a second", shown, seconds, shown / seconds);
  return true;
}

}  // namespace stillwater
