#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {
Button* AddButton(RectTransform* rt, int& clicks) {
  rt->gameObject()->AddComponent<Image>();
  auto* b = rt->gameObject()->AddComponent<Button>();
  b->onClick.AddListener([&clicks] { ++clicks; });
  return b;
}
}  // namespace

TEST(Canvas, NestedCanvasWithItsOwnSortingDrawsAboveHigherRoots) {
  uitest::UiFixture f;
  Canvas* hud = MakeCanvas("Hud");
  Canvas* popup = MakeCanvas("Popup");
  popup->SetSortingOrder(10);
  int popupClicks = 0, barClicks = 0;
  AddButton(MakeRect("cover", popup->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), popupClicks);
  // The currency bar of the HUD is raised above the popup by a canvas of its own.
  RectTransform* bar = MakeRect("bar", hud->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 200}, {0.5f, 1});
  auto* raise = bar->gameObject()->AddComponent<Canvas>();
  AddButton(MakeRect("coins", bar, {0, 0}, {1, 1}, {0, 0}, {0, 0}), barClicks);

  f.Tap({270, 920});
  EXPECT_EQ(popupClicks, 1);  // without its own sorting the bar draws with the HUD, below
  raise->SetOverrideSorting(true);
  raise->SetSortingOrder(20);
  f.Tap({270, 920});
  EXPECT_EQ(barClicks, 1);
  EXPECT_EQ(popupClicks, 1);
  f.Tap({270, 400});
  EXPECT_EQ(popupClicks, 2);

  const auto& order = UISystem::Get().SortedCanvases();
  ASSERT_EQ(order.size(), 3u);
  EXPECT_EQ(order[0], hud);
  EXPECT_EQ(order[1], popup);
  EXPECT_EQ(order[2], raise);
}

TEST(Canvas, WorldSpaceCanvasTakesClicksThroughTheScreenRay) {
  uitest::UiFixture f;
  // A world-space board: 4 x 2 world units at z = 10, seen by a straight-down orthographic view
  // of 100 pixels per unit centred on the screen.
  auto* board = GameObject::Create("Board")->AddComponent<Canvas>();
  board->SetRenderMode(Canvas::RenderMode::WorldSpace);
  auto* rt = dynamic_cast<RectTransform*>(board->transform());
  rt->SetSizeDelta({4, 2});
  rt->SetPosition({0, 0, 10});
  EXPECT_TRUE(board->faceCamera());
  int clicks = 0;
  AddButton(MakeRect("skip", rt, {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}), clicks);  // right half

  f.Tap({270 + 100, 480});
  EXPECT_EQ(clicks, 0);  // no way to turn screen points into rays yet

  UISystem::Get().SetScreenRay([](Vector2 screen, Vector3& origin, Vector3& direction) {
    origin = Vector3((screen.x - 270) / 100, (screen.y - 480) / 100, -50);
    direction = Vector3(0, 0, 1);
    return true;
  });
  f.Tap({270 + 100, 480});
  EXPECT_EQ(clicks, 1);
  f.Tap({270 - 100, 480});  // left half: the board has no graphic there
  EXPECT_EQ(clicks, 1);
  RaycastResult hit = EventSystem::current()->Raycast({270 + 150, 500});
  ASSERT_TRUE(hit.isValid());
  EXPECT_NEAR(hit.distance, 60, 1e-3f);
  // World canvases are not scaled to the screen.
  f.Step();
  EXPECT_EQ(rt->rect().size(), Vector2(4, 2));
  EXPECT_EQ(rt->localScale(), Vector3(1, 1, 1));
}

TEST(Canvas, AScreenCanvasGivesItsRectangleBackWhenItTurnsWorldSpace) {
  Engine e;
  // Loading writes the rectangle first, then adds the canvas and sets its mode.
  RectTransform* rt = RectTransform::Create("Board");
  rt->SetSizeDelta({4, 2});
  rt->SetLocalScale({0.01f, 0.01f, 0.01f});
  rt->SetPosition({3, 1, 5});
  auto* canvas = rt->gameObject()->AddComponent<Canvas>();
  EXPECT_EQ(rt->rect().size(), Vector2(1080, 1920));  // a screen canvas for now
  canvas->SetRenderMode(Canvas::RenderMode::WorldSpace);
  EXPECT_EQ(rt->rect().size(), Vector2(4, 2));
  EXPECT_EQ(rt->localScale(), Vector3(0.01f, 0.01f, 0.01f));
  EXPECT_EQ(rt->position(), Vector3(3, 1, 5));

  // Written after the canvas took it over, the rectangle stays as written.
  auto* other = GameObject::Create("Other")->AddComponent<Canvas>();
  auto* ort = dynamic_cast<RectTransform*>(other->transform());
  ort->SetSizeDelta({8, 8});
  ort->SetLocalScale({1, 1, 1});
  other->SetRenderMode(Canvas::RenderMode::WorldSpace);
  EXPECT_EQ(ort->rect().size(), Vector2(8, 8));
}

TEST(Canvas, EachEngineHasItsOwnUiState) {
  int clicks = 0;
  {
    uitest::UiFixture f;
    AddButton(MakeRect("b", MakeCanvas()->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), clicks);
    f.Tap({100, 100});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(UISystem::Get().SortedCanvases().size(), 1u);
  }
  // A new engine (often at the same address) starts without the old canvases or pointers.
  uitest::UiFixture g;
  EXPECT_EQ(UISystem::Get().SortedCanvases().size(), 0u);
  EXPECT_FALSE(EventSystem::current()->Raycast({100, 100}).isValid());
  g.Tap({100, 100});
  EXPECT_EQ(clicks, 1);
}
