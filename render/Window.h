#pragma once
#include <memory>
#include <string>

#include "engine/core/Engine.h"

struct SDL_Window;

namespace render {

// An SDL window with an OpenGL 3.3 core context. SDL events become engine input, focus, pause
// and quit calls.
class Window {
 public:
  // Opens the window; nullptr with `error` set when there is no display or no GL 3.3.
  static std::unique_ptr<Window> Open(const std::string& title, int width, int height, bool visible,
                                      std::string& error);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Feeds this frame's events to the engine. Returns false once the window was asked to close.
  bool PumpEvents(engine::Engine& engine);
  void Swap();
  // The display's refresh rate in frames a second; 60 when the display does not say.
  int refreshRate() const;
  int drawableWidth() const { return drawW_; }
  int drawableHeight() const { return drawH_; }
  void UpdateSize();

 private:
  Window() = default;
  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  int drawW_ = 0, drawH_ = 0;
  int winW_ = 0, winH_ = 0;
  bool closed_ = false;
};

}  // namespace render
