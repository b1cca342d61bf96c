#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {
// A 400 x 600 view (canvas units, centred) over a 1200 x 2000 content anchored top-left.
struct ScrollSetup {
  ScrollRect* scroll;
  RectTransform* content;
  explicit ScrollSetup(Transform* canvas) {
    RectTransform* view = MakeRect("view", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 600});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    content = MakeRect("content", view, {0, 1}, {0, 1}, {0, 0}, {1200, 2000}, {0, 1});
    scroll->SetContent(content);
  }
};
}  // namespace

TEST(ScrollRect, NormalisedPositionRoundTrips) {
  uitest::UiFixture f;
  ScrollSetup s(MakeCanvas()->transform());
  // Content top-left at the view's top-left: scrolled to the left and to the top.
  EXPECT_FLOAT_EQ(s.scroll->horizontalNormalizedPosition(), 0);
  EXPECT_FLOAT_EQ(s.scroll->verticalNormalizedPosition(), 1);

  const struct {
    Vector2 set;
    Vector2 anchored;  // where the content goes
  } cases[] = {
      {{0, 1}, {0, 0}},           {{1, 0}, {-800, 1400}},    {{0.5f, 0.5f}, {-400, 700}},
      {{0.25f, 0.75f}, {-200, 350}}, {{1.2f, -0.1f}, {-960, 1540}},  // past the ends
  };
  for (const auto& c : cases) {
    s.scroll->SetNormalizedPosition(c.set);
    EXPECT_NEAR(s.content->anchoredPosition().x, c.anchored.x, 1e-2f);
    EXPECT_NEAR(s.content->anchoredPosition().y, c.anchored.y, 1e-2f);
    Vector2 back = s.scroll->normalizedPosition();
    EXPECT_NEAR(back.x, c.set.x, 1e-4f);
    EXPECT_NEAR(back.y, c.set.y, 1e-4f);
  }
}

TEST(ScrollRect, DragMovesContentThenInertiaAndElasticitySettleIt) {
  uitest::UiFixture f;
  Canvas* canvas = MakeCanvas();
  ScrollSetup s(canvas->transform());
  s.scroll->SetHorizontal(false);
  std::vector<Vector2> values;
  s.scroll->onValueChanged.AddListener([&](Vector2 v) { values.push_back(v); });
  // A button in the content: dragging over it scrolls instead of clicking.
  RectTransform* row = MakeRect("row", s.content, {0, 1}, {0, 1}, {200, -100}, {400, 200});
  row->gameObject()->AddComponent<Image>();
  int clicks = 0;
  row->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  f.Step();

  // Drag up by 100 screen pixels = 200 canvas units (after the 10 px threshold is passed,
  // movement counts from where the drag began).
  f.Down({270, 540});
  f.Move({270, 560});
  for (int i = 1; i <= 10; ++i) f.Move({270, 560 + 10.0f * static_cast<float>(i)});
  EXPECT_TRUE(s.scroll->dragging());
  EXPECT_NEAR(s.content->anchoredPosition().y, 200, 1e-2f);
  EXPECT_EQ(s.content->anchoredPosition().x, 0);
  f.Up({270, 660});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(s.scroll->dragging());
  EXPECT_GT(s.scroll->velocity().y, 0);
  EXPECT_FALSE(values.empty());

  // It glides on and slows down.
  const float released = s.content->anchoredPosition().y;
  for (int i = 0; i < 120; ++i) f.Step();
  EXPECT_GT(s.content->anchoredPosition().y, released);
  for (int i = 0; i < 600; ++i) f.Step();
  EXPECT_EQ(s.scroll->velocity(), Vector2(0, 0));

  // Pulled past the top, elastic content springs back to the edge.
  s.scroll->SetVerticalNormalizedPosition(1);
  s.content->SetAnchoredPosition({0, -150});
  for (int i = 0; i < 180; ++i) f.Step();
  EXPECT_NEAR(s.content->anchoredPosition().y, 0, 1.0f);

  // Clamped content never leaves the bounds.
  s.scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  s.scroll->SetVelocity({0, -5000});
  for (int i = 0; i < 30; ++i) f.Step();
  EXPECT_GE(s.content->anchoredPosition().y, -0.01f);
}
