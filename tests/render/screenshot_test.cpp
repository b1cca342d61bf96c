/*
 * Draws one box and a small screen-space UI into a real window, reads the frame back, and checks
 * that both land where the camera and the canvas layout put them. The engine's frame runs first,
 * then the scene pass, then the UI on top, and the pixels are read last. The same pixels then go
 * through a PNG file and back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/graphics/Model.h"
#include "render/Png.h"
#include "render/Renderer.h"
#include "render/UiRenderer.h"
#include "render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "render/RenderTestSupport.h"

using namespace engine;
using engine::Canvas;

using rendertest::Project;

TEST(Screenshot, ObjectsLandWhereTheCameraProjectsThem) {
  // Has to run before the window opens. The final 0 leaves a driver already chosen in the
  // environment in place.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  Engine e;
  std::string err;
  auto window = render::Window::Open("test", 270, 480, false, err);
  if (!window) GTEST_SKIP() << "no GL display: " << err;
  // All later arithmetic uses the drawable size, which may differ from the 270 by 480 asked for.
  const int w = window->drawableWidth(), h = window->drawableHeight();

  GameObject* box = GameObject::Create("Box");
  box->transform()->SetPosition({4, 1, -3});
  auto* shape = box->AddComponent<PrimitiveRenderer>();
  shape->size = {2, 2, 2};
  shape->color = Color(1, 0, 0, 1);

  // A screen-space panel in the top left corner with a label on it.
  e.SetScreenSize(w, h);
  RectTransform* canvas = RectTransform::Create("Canvas");
  canvas->gameObject()->AddComponent<Canvas>();
  RectTransform* panel = RectTransform::Create("Panel", canvas);
  panel->SetAnchors({0, 1}, {0, 1});
  panel->SetPivot({0, 1});
  // The anchor and pivot are both the top left corner and y points up, so -40 moves the panel
  // down. It covers 40 to 440 units across and 40 to 240 down.
  panel->SetAnchoredPosition({40, -40});
  panel->SetSizeDelta({400, 200});
  auto* img = panel->gameObject()->AddComponent<Image>();
  img->SetColor(Color(0, 0, 1, 1));
  RectTransform* label = RectTransform::Create("Label", canvas);
  label->SetAnchors({0.5f, 0}, {0.5f, 0});
  label->SetPivot({0.5f, 0});
  label->SetAnchoredPosition({0, 40});
  label->SetSizeDelta({1000, 200});
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetText("WWWWWWWW");
  text->SetFontSize(160);
  text->SetColor(Color(1, 1, 0, 1));
  e.Frame(0.02);

  render::Renderer r;
  render::UiRenderer ui;
  render::ViewSetup view = render::DefaultView(w, h, {0, 0, 0}, 10.0f);
  r.BeginFrame(w, h, view);
  r.AddScene(e);
  r.Flush();
  ui.Draw(w, h, view.viewProj);
  auto px = r.ReadPixels(w, h);
  ASSERT_EQ(px.size(), static_cast<size_t>(w) * h * 4);
  // Rows are stored from the top with four bytes per pixel. Nothing checks the range here, so the
  // point must lie inside the picture.
  auto at = [&](glm::ivec2 p) { return &px[(static_cast<size_t>(p.y) * w + p.x) * 4]; };

  glm::ivec2 centre = Project(view, {4, 1, -3}, w, h);
  ASSERT_TRUE(centre.x > 0 && centre.x < w && centre.y > 0 && centre.y < h);
  EXPECT_GT(at(centre)[0], 100);  // red, lit
  EXPECT_LT(at(centre)[1], 60);
  glm::ivec2 empty = Project(view, {-6, 0, 6}, w, h);
  const uint8_t* bg = at(empty);
  EXPECT_NEAR(bg[0], view.clear.r * 255, 2);
  EXPECT_NEAR(bg[1], view.clear.g * 255, 2);

  // The panel: 1080x1920 reference units on this screen, so (40 + 200, 40 + 100) units in.
  const float scale = static_cast<float>(w) / 1080.0f;
  // At a width of 270 the scale is 0.25, which gives pixel (60, 35).
  glm::ivec2 inPanel(static_cast<int>(240 * scale), static_cast<int>(140 * scale));
  EXPECT_GT(at(inPanel)[2], 200);
  EXPECT_LT(at(inPanel)[0], 30);
  // Somewhere in the label's glyphs the text colour shows.
  bool yellow = false;
  // The label spans 40 to 240 units above the bottom edge: rows 420 to 469 on a 270 by 480
  // picture. Searching the area avoids relying on exact glyph shapes.
  for (int y = h - static_cast<int>(240 * scale); y < h - static_cast<int>(40 * scale) && !yellow; ++y)
    for (int x = w / 4; x < 3 * w / 4 && !yellow; ++x) {
      const uint8_t* p = at({x, y});
      yellow = p[0] > 200 && p[1] > 200 && p[2] < 60;
    }
  EXPECT_TRUE(yellow);

  auto path = std::filesystem::temp_directory_path() / "stillwater_shot_test.png";
  ASSERT_TRUE(render::WritePng(path.string(), w, h, px, err)) << err;
  int rw = 0, rh = 0;
  std::vector<uint8_t> back;
  ASSERT_TRUE(render::ReadPng(path.string(), rw, rh, back, err)) << err;
  EXPECT_EQ(rw, w);
  EXPECT_EQ(rh, h);
  // PNG is lossless, so the bytes must match exactly, without a tolerance.
  EXPECT_EQ(back, px);
  std::filesystem::remove(path);
}
