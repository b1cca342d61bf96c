// A screen of about 500 widgets: a scroll list of 100 rows (row image, icon, two labels, a
// button each) and a grid of 100 tiles. Measured: a frame in which nothing changes while the
// mouse moves over the widgets (hit testing and hover events each frame), the hit test alone,
// and a frame after a change that lays the whole screen out again.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {
// Moves the mouse to a new place on each call so that hover work never settles. 7 and 500 share no
// factor, so all 500 steps come up before one repeats. The first call has step 7 and gives x = 27
// and y = 40 + 119 = 159. Over the sweep x stays within 20 to 519 and y within 40 to 919.
class MouseSweep : public InputSource {
 public:
  void Feed(Engine&, InputState& input, double) override {
    step_ = (step_ + 7) % 500;
    input.MouseMove({20.0f + static_cast<float>(step_), 40.0f + static_cast<float>(step_ * 17 % 880)});
  }

 private:
  int step_ = 0;
};

// With the anchors apart, as in {0, 0} to {1, 1}, the size is a difference from the anchored area,
// so -40 makes the rectangle smaller than its parent. With equal anchors it is the size itself.
RectTransform* MakeRect(const char* name, Transform* parent, Vector2 aMin, Vector2 aMax, Vector2 pos, Vector2 size) {
  RectTransform* rt = RectTransform::Create(name, parent);
  rt->SetLayoutValues(aMin, aMax, pos, size);
  return rt;
}

struct Screen500 {
  Engine engine;
  RectTransform* panel = nullptr;
  // Ends at 502: the panel, the view, 4 for each of 100 rows, and 100 tiles. The containers
  // `content` and `tiles` are not counted.
  int widgets = 0;

  Screen500() {
    engine.SetInputSource(std::make_shared<MouseSweep>());
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    panel = MakeRect("panel", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {-40, -40});
    panel->gameObject()->AddComponent<Image>();
    ++widgets;

    RectTransform* view = MakeRect("view", panel, {0, 0.3f}, {1, 1}, {0, 0}, {-20, -20});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("content", view, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // A pivot on the top edge keeps the first row in place while the fitter makes the content
    // taller.
    content->SetPivot({0.5f, 1});
    auto* list = content->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->SetSpacing(8);
    list->SetChildForceExpandHeight(false);
    // The content's height follows from its rows: 100 of 120 plus 99 gaps of 8 is 12792, far
    // taller than the view, so most rows lie outside the mask.
    content->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    widgets += 1;
    for (int i = 0; i < 100; ++i) {
      RectTransform* row = MakeRect("row", content, {0, 1}, {0, 1}, {0, 0}, {100, 120});
      row->gameObject()->AddComponent<Image>();
      row->gameObject()->AddComponent<Button>();
      row->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(120);
      auto* h = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
      h->SetPadding({16, 16, 10, 10});
      h->SetSpacing(12);
      h->SetChildForceExpandWidth(false);
      RectTransform* icon = MakeRect("icon", row, {0, 1}, {0, 1}, {0, 0}, {100, 100});
      icon->gameObject()->AddComponent<Image>();
      icon->gameObject()->AddComponent<LayoutElement>()->SetPreferredWidth(100);
      RectTransform* name = MakeRect("name", row, {0, 1}, {0, 1}, {0, 0}, {100, 100});
      auto* nameText = name->gameObject()->AddComponent<Text>();
      nameText->SetFontSize(36);
      nameText->SetText("Reception desk " + std::to_string(i + 1));
      // The name is the only child given a flexible width, so it takes the room that the icon and
      // the cost leave.
      name->gameObject()->AddComponent<LayoutElement>()->SetFlexibleWidth(1);
      RectTransform* cost = MakeRect("cost", row, {0, 1}, {0, 1}, {0, 0}, {100, 100});
      auto* costText = cost->gameObject()->AddComponent<Text>();
      costText->SetFontSize(36);
      costText->SetText(std::to_string((i + 1) * 1250));
      widgets += 4;
    }

    RectTransform* tiles = MakeRect("tiles", panel, {0, 0}, {1, 0.3f}, {0, 0}, {-20, -20});
    auto* grid = tiles->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({90, 50});
    grid->SetSpacing({6, 6});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Ten columns put the 100 tiles in ten rows, 10 x 90 + 9 x 6 = 954 wide and 554 high.
    grid->SetConstraintCount(10);
    for (int i = 0; i < 100; ++i) {
      RectTransform* tile = MakeRect("tile", tiles, {0, 1}, {0, 1}, {0, 0}, {90, 50});
      tile->gameObject()->AddComponent<Image>();
      ++widgets;
    }
    engine.time().fixedDeltaTime = 0;
    // Runs the first layout here, outside the timed loops, so that they start from a screen that
    // is already laid out.
    for (int i = 0; i < 3; ++i) engine.Frame(1.0 / 60.0);
  }
};
}  // namespace

void BM_UiFrameNothingChanged(benchmark::State& state) {
  Screen500 s;
  for (auto _ : state) s.engine.Frame(1.0 / 60.0);
  state.counters["widgets"] = s.widgets;
  // Read after the last frame, to show whether frames meant to change nothing left layouts
  // waiting.
  state.counters["pending_layouts"] = static_cast<double>(UISystem::Get().pendingLayouts());
}
BENCHMARK(BM_UiFrameNothingChanged)->Unit(benchmark::kMicrosecond);

void BM_UiHitTest(benchmark::State& state) {
  Screen500 s;
  EventSystem* events = EventSystem::current();
  int i = 0;
  int hits = 0;
  for (auto _ : state) {
    // 37 and 960 share no factor, so every height from 0 to 959 is tested before one repeats. x
    // wraps at 540: i = 555 tests the point (15, 555). No frame runs in this loop, so the layout
    // stays as built.
    i = (i + 37) % 960;
    RaycastResult r = events->Raycast({static_cast<float>(i % 540), static_cast<float>(i)});
    hits += r.isValid();
    benchmark::DoNotOptimize(r);
  }
  // The average over iterations turns the count into a share between 0 and 1, which shows whether
  // the points really land on widgets.
  state.counters["hit_share"] = benchmark::Counter(static_cast<double>(hits), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UiHitTest)->Unit(benchmark::kMicrosecond);

void BM_UiFrameFullRelayout(benchmark::State& state) {
  Screen500 s;
  float inset = -40;
  for (auto _ : state) {
    // Alternates between two sizes so that each iteration is a real change. The screen is built
    // with -40, so the first pass already differs with -42.
    inset = inset == -40 ? -42 : -40;
    s.panel->SetSizeDelta({inset, inset});  // every rectangle and both layouts change
    s.engine.Frame(1.0 / 60.0);
  }
}
BENCHMARK(BM_UiFrameFullRelayout)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
