// The verdicts of the reachability check on small hand-built screens: what a finger cannot press is
// named, what it can press (also after scrolling a list, or through the control that owns a
// button) is not, and what a pop-up's dim covers waits for the pop-up.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Reach.h"
#include "engine/ui/Image.h"
#include "ui/UiTestUtil.h"

namespace {

using engine::Vector2;
using uitest::MakeRect;

// With raycast false the picture lets hits through to whatever lies beneath, while the Button
// component stays and is still counted by the check.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 pos, Vector2 size,
                           bool raycast = true) {
  engine::RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  rt->gameObject()->AddComponent<engine::Image>()->SetRaycastTarget(raycast);
  return rt->gameObject()->AddComponent<engine::Button>();
}

engine::Image* MakeImage(const std::string& name, engine::Transform* parent, Vector2 pos, Vector2 size) {
  return MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size)->gameObject()->AddComponent<engine::Image>();
}

struct Case {
  const char* name;
  std::function<void(engine::Transform* root)> build;
  std::string failing;  // the path named, or "" for none
};

}  // namespace

TEST(ReachCheck, NamesWhatAFingerCannotPress) {
  const Case cases[] = {
      {"a button in the open", [](engine::Transform* r) { MakeButton("Open", r, {0, 0}, {100, 60}); }, ""},
      {"a button under a later picture",
       [](engine::Transform* r) {
         MakeButton("Under", r, {0, 0}, {100, 60});
         // Drawn later, so it takes the hit at the shared centre. At 40 x 40 it is far too small
         // to count as a blocker, so the button is checked and fails instead of waiting.
         MakeImage("Sticker", r, {0, 0}, {40, 40});
       },
       "Canvas/Under"},
      {"a button past the screen's edge", [](engine::Transform* r) { MakeButton("Far", r, {2000, 0}, {100, 60}); },
       "Canvas/Far"},
      {"a button with no picture of its own under its decoration",
       [](engine::Transform* r) {
         engine::Transform* bar = MakeRect("Bar", r, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 80});
         MakeImage("Star", bar, {0, 0}, {60, 60});
         // The hit lands on Star, a sibling, so the climb through its parents passes Bar and never
         // meets Tap.
         MakeButton("Tap", bar, {0, 0}, {300, 80}, false);
       },
       "Canvas/Bar/Tap"},
      {"a switch's knob that its track takes the tap for",
       [](engine::Transform* r) {
         engine::Button* track = MakeButton("Track", r, {0, 0}, {120, 60});
         // The hit lands on Track, which takes taps and is an ancestor of Knob, so Knob counts as
         // reached.
         MakeButton("Knob", track->transform(), {0, 0}, {50, 50}, false);
       },
       ""},
      {"buttons behind a pop-up's dim, and the pop-up's own",
       [](engine::Transform* r) {
         MakeButton("Hud", r, {0, 300}, {100, 60});
         // Anchors from corner to corner with no extra size stretch it over the canvas, past the
         // 80% of the screen that makes a blocker. Hud, drawn earlier, is skipped; Close is
         // checked because the blocker is its own ancestor.
         engine::Transform* popup = MakeRect("Popup", r, {0, 0}, {1, 1}, {0, 0}, {0, 0});
         popup->gameObject()->AddComponent<engine::Image>();
         MakeButton("Close", popup, {0, 0}, {100, 60});
       },
       ""},
      {"the last row of a list scrolled out of view",
       [](engine::Transform* r) {
         engine::RectTransform* view = MakeRect("List", r, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200});
         view->gameObject()->AddComponent<engine::Image>();
         auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
         scroll->SetHorizontal(false);
         engine::RectTransform* content = MakeRect("Content", view, {0, 1}, {1, 1}, {0, 0}, {0, 1000}, {0.5f, 1});
         scroll->SetContent(content);
         // Row centres run from 50 to 950 below the content's top. The view shows 200, so Row9,
         // whose bottom edge is at 995, needs the content moved up by 795; unscrolled, its centre
         // would be at 580 - 950 = -370, off the screen.
         for (int i = 0; i < 10; ++i) MakeButton("Row" + std::to_string(i), content, {0, 450 - 100.0f * i}, {280, 90});
       },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    uitest::UiFixture ui;
    engine::Canvas* canvas = uitest::MakeCanvas();
    c.build(canvas->transform());
    // A frame runs first so that the new objects are laid out before their corners are read and
    // hits are cast.
    ui.Step();
    int checked = 0;
    const std::vector<reach::Failure> failures = reach::Check(canvas->transform(), &checked);
    // Without this, a case whose buttons were all skipped would pass with an empty failure list.
    EXPECT_GT(checked, 0);
    if (c.failing.empty()) {
      EXPECT_TRUE(failures.empty()) << reach::Describe(failures);
    } else {
      // Must stop the test on a mismatch, since the next line reads the first element.
      ASSERT_EQ(failures.size(), 1u) << reach::Describe(failures);
      EXPECT_EQ(failures[0].path, c.failing);
    }
  }
}
