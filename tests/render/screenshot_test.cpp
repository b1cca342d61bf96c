#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/graphics/Model.h"
#include "render/Png.h"
#include "render/Renderer.h"
#include "render/Window.h"

using namespace engine;

namespace {
// Pixel position (top row first) of a world point under a view.
glm::ivec2 Project(const render::ViewSetup& v, Vector3 p, int w, int h) {
  Vector4 clip = v.viewProj * Vector4(p, 1.0f);
  Vector3 ndc = Vector3(clip) / clip.w;
  return {static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(w)),
          static_cast<int>((1.0f - (ndc.y * 0.5f + 0.5f)) * static_cast<float>(h))};
}
}  // namespace

TEST(Screenshot, ObjectsLandWhereTheCameraProjectsThem) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Engine e;
  std::string err;
  auto window = render::Window::Open("test", 270, 480, false, err);
  if (!window) GTEST_SKIP() << "no GL display: " << err;
  const int w = window->drawableWidth(), h = window->drawableHeight();

  GameObject* box = GameObject::Create("Box");
  box->transform()->SetPosition({4, 1, -3});
  auto* shape = box->AddComponent<PrimitiveRenderer>();
  shape->size = {2, 2, 2};
  shape->color = Color(1, 0, 0, 1);

  render::Renderer r;
  render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 10.0f);
  r.BeginFrame(w, h, view);
  r.AddScene(e);
  r.Flush();
  auto px = r.ReadPixels(w, h);
  ASSERT_EQ(px.size(), static_cast<size_t>(w) * h * 4);
  auto at = [&](glm::ivec2 p) { return &px[(static_cast<size_t>(p.y) * w + p.x) * 4]; };

  glm::ivec2 centre = Project(view, {4, 1, -3}, w, h);
  ASSERT_TRUE(centre.x > 0 && centre.x < w && centre.y > 0 && centre.y < h);
  EXPECT_GT(at(centre)[0], 100);  // red, lit
  EXPECT_LT(at(centre)[1], 60);
  glm::ivec2 empty = Project(view, {-6, 0, 6}, w, h);
  const uint8_t* bg = at(empty);
  EXPECT_NEAR(bg[0], view.clear.r * 255, 2);
  EXPECT_NEAR(bg[1], view.clear.g * 255, 2);

  auto path = std::filesystem::temp_directory_path() / "stillwater_shot_test.png";
  ASSERT_TRUE(render::WritePng(path.string(), w, h, px, err)) << err;
  int rw = 0, rh = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(render::ReadPng(path.string(), rw, rh, back, err)) << err;
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  EXPECT_EQ(back, px);
  std::filesystem::remove(path);
}
