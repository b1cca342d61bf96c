#pragma once
// The picture of the moment a tap player got stuck: the road's engine drawn once in an
// offscreen window and written as a PNG into $STILLWATER_SHOT_DIR (or the temporary folder).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "render/Png.h"
#include "render/Renderer.h"
#include "render/UiRenderer.h"
#include "render/Window.h"
#include "road/RoadRun.h"
#include "road/TapPlayer.h"

namespace tapplay {

inline std::string TakePicture(roadrun::Road& road, const std::string& name) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const char* dir = std::getenv("STILLWATER_SHOT_DIR");
  const std::filesystem::path folder = dir && *dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::filesystem::path file = folder / (name + ".png");
  std::string err;
  engine::Engine& e = road.engine();
  auto window = render::Window::Open("tap player", e.screenWidth(), e.screenHeight(), false, err);
  if (!window) return "(no picture: " + err + ")";
  const int w = window->drawableWidth(), h = window->drawableHeight();
  render::Renderer renderer;
  render::UiRenderer ui;
  render::ViewSetup view = render::SceneView(w, h);
  renderer.BeginFrame(w, h, view);
  renderer.AddScene(e);
  renderer.Flush();
  ui.Draw(w, h, view.viewProj);
  if (!render::WritePng(file.string(), w, h, renderer.ReadPixels(w, h), err)) return "(no picture: " + err + ")";
  return file.string();
}

// A player's snapshot hook writing that picture.
inline Player::Snapshot PictureOnFailure(roadrun::Road& road, const std::string& name) {
  return [&road, name](const Failure&) { return TakePicture(road, name); };
}

}  // namespace tapplay
