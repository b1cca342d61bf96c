/*
 * Opens an SDL window with its GL context and translates SDL's event queue into calls on the
 * engine. Open builds the pieces in order and undoes them if a later step fails; once the Window
 * object holds them, its destructor takes over. UpdateSize stores the size in window points and in
 * drawable pixels, and PumpEvents uses both to turn mouse positions into pixels from the bottom
 * left. Mouse and touch share the engine's finger numbers, with 0 kept for the left button.
 */
#include "render/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/platform/Log.h"

namespace render {

using engine::KeyCode;

namespace {
// The three ranges rely on KeyCode listing letters, digits and function keys in unbroken order, as
// SDL does: SDLK_c becomes A + 2. Keys not listed become None.
KeyCode MapKey(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_DELETE: return KeyCode::Delete;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LALT: return KeyCode::LeftAlt;
    case SDLK_RALT: return KeyCode::RightAlt;
    default: return KeyCode::None;
  }
}
}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, bool visible,
                                     std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return nullptr;
  }
  // SDL reads these attributes while creating the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!visible) flags |= SDL_WINDOW_HIDDEN;
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags);
  if (!w) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_Quit();
    return nullptr;
  }
  SDL_GLContext gl = SDL_GL_CreateContext(w);
  if (!gl) {
    error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    SDL_DestroyWindow(w);
    SDL_Quit();
    return nullptr;
  }
  // The version is ten times the major number plus the minor, so 33 is 3.3. The query needs a
  // current context, which SDL_GL_CreateContext has just provided.
  if (epoxy_gl_version() < 33) {
    error = "OpenGL 3.3 is needed, this display offers " + std::to_string(epoxy_gl_version());
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(w);
    SDL_Quit();
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);  // vsync; simulation does not depend on it
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<Window> win(new Window());
  win->window_ = w;
  win->gl_ = gl;
  win->UpdateSize();
  engine::Log::Info("Window open: {}x{} pixels, {}", win->drawW_, win->drawH_,
                    reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  return win;
}

// The context goes before the window it draws to. SDL_Quit shuts down every SDL subsystem, so
// other users of SDL must be finished by then.
Window::~Window() {
  if (gl_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_));
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

// Asks the display the window is on now, so the answer can change when the window is moved to
// another monitor.
int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

// The two sizes differ on high-density displays, where one window point covers several pixels.
void Window::UpdateSize() {
  SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
  SDL_GetWindowSize(window_, &winW_, &winH_);
}

// Empties the whole queue even after a quit event, so input queued behind it still reaches the
// engine. closed_ is not reset, so later calls return false too.
bool Window::PumpEvents(engine::Engine& engine) {
  engine::InputState& in = engine.input();
  // Window points to drawable pixels, origin bottom-left.
  auto toScreen = [&](int x, int y) {
    // With an 800 by 600 window and a 1600 by 1200 drawable, point (100, 50) becomes (200, 1100).
    // The test for zero avoids a division by zero.
    float sx = winW_ > 0 ? static_cast<float>(drawW_) / static_cast<float>(winW_) : 1.0f;
    float sy = winH_ > 0 ? static_cast<float>(drawH_) / static_cast<float>(winH_) : 1.0f;
    return engine::Vector2(static_cast<float>(x) * sx, static_cast<float>(drawH_) - static_cast<float>(y) * sy);
  };
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT: closed_ = true; break;
      case SDL_WINDOWEVENT:
        switch (ev.window.event) {
          case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SetFocus(true); break;
          case SDL_WINDOWEVENT_FOCUS_LOST: engine.SetFocus(false); break;
          case SDL_WINDOWEVENT_MINIMIZED: engine.SetPause(true); break;
          case SDL_WINDOWEVENT_RESTORED: engine.SetPause(false); break;
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            // Refreshed first, so the engine gets the new size and later events in the queue are
            // scaled by it.
            UpdateSize();
            engine.SetScreenSize(drawW_, drawH_);
            break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // SDL also reports touches as mouse events; without this a tap would count both as finger
        // 0 and as a real finger.
        if (ev.button.which == SDL_TOUCH_MOUSEID) break;
        bool down = ev.type == SDL_MOUSEBUTTONDOWN;
        // Left is 0, right is 1, and the middle and side buttons all become 2.
        int b = ev.button.button == SDL_BUTTON_LEFT ? 0 : ev.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        engine::Vector2 p = toScreen(ev.button.x, ev.button.y);
        // The position is passed on before the button, so the press lands where the click
        // happened.
        in.MouseMove(p);
        in.MouseButton(b, down);
        if (b == 0) {  // the left button stands in for the first finger
          if (down)
            in.TouchDown(0, p);
          else
            in.TouchUp(0, p);
        }
        break;
      }
      case SDL_MOUSEMOTION: {
        if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
        engine::Vector2 p = toScreen(ev.motion.x, ev.motion.y);
        in.MouseMove(p);
        // Finger 0 moves just while the left button is held; plain hovering is no touch.
        if (ev.motion.state & SDL_BUTTON_LMASK) in.TouchMove(0, p);
        break;
      }
      // One notch is a tenth of the wheel axis, as game code expects of a scroll wheel.
      case SDL_MOUSEWHEEL: in.MouseWheel(0.1f * static_cast<float>(ev.wheel.y)); break;
      // The remainder plus one keeps finger numbers within 1 to 9: SDL finger 12 becomes 4.
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Real touches come after the mouse's finger 0.
        int id = 1 + static_cast<int>(ev.tfinger.fingerId % 9);
        // SDL gives touch positions as fractions from the top left, so (0.25, 0.25) on an 800 by
        // 600 drawable is (200, 450).
        engine::Vector2 p(ev.tfinger.x * static_cast<float>(drawW_), (1.0f - ev.tfinger.y) * static_cast<float>(drawH_));
        if (ev.type == SDL_FINGERDOWN) in.TouchDown(id, p);
        else if (ev.type == SDL_FINGERMOTION) in.TouchMove(id, p);
        else in.TouchUp(id, p);
        break;
      }
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        // A held key sends repeated key-down events; dropping them leaves one press and one
        // release.
        if (ev.key.repeat) break;
        in.Key(MapKey(ev.key.keysym.sym), ev.type == SDL_KEYDOWN);
        break;
      default: break;
    }
  }
  return !closed_;
}

// With the swap interval at 1 this can wait for the display's refresh.
void Window::Swap() { SDL_GL_SwapWindow(window_); }

}  // namespace render
