#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {
// A child the group places, with a preferred size from a layout element.
RectTransform* AddChild(RectTransform* parent, const std::string& name, Vector2 preferred, float flexible = -1) {
  RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  auto* le = rt->gameObject()->AddComponent<LayoutElement>();
  le->SetPreferredWidth(preferred.x);
  le->SetPreferredHeight(preferred.y);
  le->SetFlexibleWidth(flexible);
  return rt;
}

// The child's rectangle in its parent's space, measured from the parent's top-left corner
// (x right, y down), as layout groups think of it.
Rect FromTopLeft(const RectTransform* child) {
  auto* parent = dynamic_cast<const RectTransform*>(child->parent());
  const Rect pr = parent->rect();
  const Vector2 p(child->localPosition());
  const Rect r = child->rect();
  return Rect(p.x + r.x - pr.x, pr.yMax() - (p.y + r.yMax()), r.width, r.height);
}
}  // namespace

TEST(Layout, VerticalGroupStacksChildrenWithSpacingAndPadding) {
  uitest::UiFixture f;
  RectTransform* list = MakeRect("list", MakeCanvas()->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 800});
  auto* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetPadding({10, 20, 30, 40});
  group->SetSpacing(15);
  group->SetChildForceExpandHeight(false);
  RectTransform* a = AddChild(list, "a", {100, 50});
  RectTransform* b = AddChild(list, "b", {200, 70});
  RectTransform* c = AddChild(list, "c", {300, 90});
  f.Step();

  // Widths fill the padded width (force expand), heights are preferred, stacked from the top.
  EXPECT_EQ(FromTopLeft(a), Rect(10, 30, 370, 50));
  EXPECT_EQ(FromTopLeft(b), Rect(10, 95, 370, 70));
  EXPECT_EQ(FromTopLeft(c), Rect(10, 180, 370, 90));
  EXPECT_FLOAT_EQ(group->preferredHeight(), 30 + 50 + 15 + 70 + 15 + 90 + 40);

  // Hiding a child closes the gap on the next layout pass.
  b->gameObject()->SetActive(false);
  f.Step();
  EXPECT_EQ(FromTopLeft(c), Rect(10, 95, 370, 90));

  // Without width control and expansion, children keep their width and align in the row.
  group->SetChildControlWidth(false);
  group->SetChildForceExpandWidth(false);
  group->SetChildAlignment(TextAnchor::UpperCenter);
  a->SetSizeDelta({100, a->sizeDelta().y});
  f.Step();
  EXPECT_EQ(FromTopLeft(a).x, 10 + (370 - 100) * 0.5f);
}

TEST(Layout, HorizontalGroupSharesSpaceByFlexibleSize) {
  uitest::UiFixture f;
  RectTransform* row = MakeRect("row", MakeCanvas()->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {620, 100});
  auto* group = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetPadding({10, 10, 0, 0});
  group->SetSpacing(20);
  group->SetChildForceExpandWidth(false);
  RectTransform* fixed = AddChild(row, "fixed", {100, 100});
  RectTransform* one = AddChild(row, "one", {100, 100}, 1);
  RectTransform* three = AddChild(row, "three", {100, 100}, 3);
  f.Step();
  // 600 inside the padding, 40 of spacing, 300 preferred: 260 left, split 1:3.
  EXPECT_EQ(FromTopLeft(fixed), Rect(10, 0, 100, 100));
  EXPECT_EQ(FromTopLeft(one), Rect(130, 0, 165, 100));
  EXPECT_EQ(FromTopLeft(three), Rect(315, 0, 295, 100));

  // A child that ignores layout is left where it is.
  one->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  one->SetAnchoredPosition({-999, 0});
  f.Step();
  EXPECT_EQ(one->anchoredPosition(), Vector2(-999, 0));
  EXPECT_EQ(FromTopLeft(three).x, 130);
}

TEST(Layout, GridPlacesCellsInRowsOfTheConstraint) {
  uitest::UiFixture f;
  RectTransform* grid = MakeRect("grid", MakeCanvas()->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1000});
  auto* g = grid->gameObject()->AddComponent<GridLayoutGroup>();
  g->SetCellSize({200, 150});
  g->SetSpacing({20, 30});
  g->SetPadding({5, 0, 7, 0});
  g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
  g->SetConstraintCount(3);
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(MakeRect("cell", grid, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1}));
  f.Step();
  for (int i = 0; i < 7; ++i) {
    const float x = 5 + static_cast<float>(i % 3) * 220, y = 7 + static_cast<float>(i / 3) * 180;
    EXPECT_EQ(FromTopLeft(cells[static_cast<size_t>(i)]), Rect(x, y, 200, 150)) << i;
  }
  EXPECT_FLOAT_EQ(g->preferredHeight(), 7 + 3 * 150 + 2 * 30);

  // As many as fit when not constrained: 1000 wide fits four 200 + 20 columns.
  g->SetConstraint(GridLayoutGroup::Constraint::Flexible);
  f.Step();
  EXPECT_EQ(FromTopLeft(cells[4]), Rect(5, 187, 200, 150));
}

TEST(Layout, ContentSizeFitterFollowsTextAndGroups) {
  uitest::UiFixture f;
  Canvas* canvas = MakeCanvas();
  RectTransform* labelRt = MakeRect("label", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  auto* text = labelRt->gameObject()->AddComponent<Text>();
  text->SetFontSize(40);
  text->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  auto* fitter = labelRt->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  text->SetText("Morgue");
  f.Step();
  EXPECT_FLOAT_EQ(labelRt->rect().width, text->MeasureWidth("Morgue"));
  EXPECT_GT(labelRt->rect().height, 30);
  text->SetText("Morgue and chapel");
  EXPECT_EQ(UISystem::Get().pendingLayouts(), 1u);
  f.Step();
  EXPECT_FLOAT_EQ(labelRt->rect().width, text->MeasureWidth("Morgue and chapel"));

  // A scroll content sized by its vertical group: the sum of rows, spacing and padding.
  RectTransform* content = MakeRect("content", canvas->transform(), {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  auto* group = content->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(10);
  group->SetPadding({0, 0, 20, 20});
  content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i) AddChild(content, "row", {0, 120});
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  EXPECT_FLOAT_EQ(content->rect().height, 20 + 4 * 120 + 3 * 10 + 20);
  AddChild(content, "row", {0, 120});
  f.Step();
  EXPECT_FLOAT_EQ(content->rect().height, 20 + 5 * 120 + 4 * 10 + 20);

  // Nothing pending: a frame doesn't lay anything out again.
  EXPECT_EQ(UISystem::Get().pendingLayouts(), 0u);
}
