// The tap player's judgement of one target and its finger, on a small canvas of their own.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "road/TapPlayer.h"
#include "ui/UiTestUtil.h"

namespace {

using engine::Vector2;
using tapplay::Why;

// One way to spoil a target: arrange gets a fresh canvas with a pressable button and changes one
// thing about it.
struct Case {
  const char* name;
  Why expected;
  std::function<void(engine::Canvas*, engine::Button*)> arrange;
};

// Anchored to the middle of its parent, so pos is an offset from there. The Image gives the button
// a surface that the pointer can hit.
engine::Button* MakeButton(const std::string& name, engine::Transform* parent, Vector2 pos, Vector2 size) {
  engine::RectTransform* rt = uitest::MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  rt->gameObject()->AddComponent<engine::Image>();
  return rt->gameObject()->AddComponent<engine::Button>();
}

TEST(TapReach, EachReasonATargetCannotBePressed) {
  const Case cases[] = {
      {"shown and alone", Why::None, [](engine::Canvas*, engine::Button*) {}},
      {"hidden", Why::Inactive, [](engine::Canvas*, engine::Button* b) { b->gameObject()->SetActive(false); }},
      {"parent hidden", Why::Inactive,
       [](engine::Canvas*, engine::Button* b) { b->transform()->parent()->gameObject()->SetActive(false); }},
      {"greyed out", Why::NotInteractable, [](engine::Canvas*, engine::Button* b) { b->SetInteractable(false); }},
      {"right of the screen", Why::OffScreen,
       [](engine::Canvas*, engine::Button* b) { static_cast<engine::RectTransform*>(b->transform())->SetAnchoredPosition({700, 0}); }},
      {"below the screen", Why::OffScreen,
       [](engine::Canvas*, engine::Button* b) { static_cast<engine::RectTransform*>(b->transform())->SetAnchoredPosition({0, -1100}); }},
      {"another button over it", Why::Covered,
       [](engine::Canvas* c, engine::Button*) { MakeButton("lid", c->transform(), {0, 0}, {300, 300}); }},
      {"a picture over its middle", Why::Covered,
       [](engine::Canvas* c, engine::Button*) {
         // The sticker hides only 20 by 20 of a 160 by 80 button, but it lies on the middle, where
         // the tap would land. The free edges do not make the button reachable.
         uitest::MakeRect("sticker", c->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {20, 20})
             ->gameObject()
             ->AddComponent<engine::Image>();
       }},
      {"a see-through picture over it", Why::None,
       [](engine::Canvas* c, engine::Button*) {
         // Larger than the button and on top of it, but with its raycast target off the pointer
         // passes through.
         uitest::MakeRect("glass", c->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300})
             ->gameObject()
             ->AddComponent<engine::Image>()
             ->SetRaycastTarget(false);
       }},
      {"outside its mask", Why::Clipped,
       [](engine::Canvas*, engine::Button* b) {
         // The holder is 400 wide and ends 200 from its middle. Moved by 300, the 160 wide button
         // spans 220 to 380: wholly outside the mask yet still on the screen, so the reason is
         // Clipped and not OffScreen.
         b->transform()->parent()->gameObject()->AddComponent<engine::RectMask2D>();
         static_cast<engine::RectTransform*>(b->transform())->SetAnchoredPosition({300, 0});
       }},
  };
  for (const Case& c : cases) {
    // A new engine and scene for each case, so no lid or mask is left over for the next one.
    uitest::UiFixture f;
    engine::Canvas* canvas = uitest::MakeCanvas();
    engine::RectTransform* holder = uitest::MakeRect("Holder", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    engine::Button* button = MakeButton("Go", holder, {0, 0}, {160, 80});
    c.arrange(canvas, button);
    // The frame comes after arrange, so ReachUi judges the scene with the change applied.
    f.Step();
    const tapplay::Reach r = tapplay::ReachUi(button, f.engine);
    EXPECT_EQ(r.why, c.expected) << c.name << ": " << tapplay::WhyText(r.why) << " " << r.detail;
    if (c.expected == Why::Covered) {
      // The detail has to name what lies on top by its scene path; lid and sticker both hang
      // directly under the canvas.
      EXPECT_NE(r.detail.find("Canvas/"), std::string::npos) << c.name << ": " << r.detail;
    }
  }
}

TEST(TapReach, NamesTargetsByScenePath) {
  uitest::UiFixture f;
  engine::Canvas* canvas = uitest::MakeCanvas("HUD");
  engine::RectTransform* bar = uitest::MakeRect("Bottom", canvas->transform(), {0, 0}, {1, 0}, {0, 100}, {0, 200});
  engine::Button* b = MakeButton("NewGuest", bar, {0, 0}, {100, 100});
  // Names run from the root down, joined by slashes. A null object gives a fixed text, so a path
  // can be put in a message without a check.
  EXPECT_EQ(tapplay::PathOf(b->gameObject()), "HUD/Bottom/NewGuest");
  EXPECT_EQ(tapplay::PathOf(nullptr), "(none)");
}

// The finger: a tap clicks where it is reachable, a hold keeps the button down, a drag scrolls.
TEST(TapInput, TapsHoldsAndDragsGoThroughTheInputQueue) {
  uitest::UiFixture f;
  auto finger = std::make_shared<tapplay::TapInput>();
  f.engine.SetInputSource(finger);
  engine::Canvas* canvas = uitest::MakeCanvas();
  engine::Button* b = MakeButton("Go", canvas->transform(), {0, 0}, {160, 80});
  int clicks = 0;
  b->onClick.AddListener([&] { ++clicks; });
  f.Step();
  // ReachUi gives the point to press in r.at, and the finger takes that same point, so judgement
  // and tap cannot disagree about the place.
  const tapplay::Reach r = tapplay::ReachUi(b, f.engine);
  ASSERT_TRUE(r.ok()) << r.detail;
  finger->Tap(r.at);
  while (!finger->Idle()) f.Step();
  EXPECT_EQ(clicks, 1);
  finger->Tap({5, 5});  // beside it
  while (!finger->Idle()) f.Step();
  EXPECT_EQ(clicks, 1);
  finger->Hold(r.at, 30);
  int frames = 0;
  while (!finger->Idle()) f.Step(), ++frames;
  // The button stays down for at least the 30 frames asked for, and letting go still counts as one
  // click, which brings the total to 2.
  EXPECT_GE(frames, 30);
  EXPECT_EQ(clicks, 2);

  // A strip wider than its view: a drag along it moves the content, and a tap never becomes a drag.
  engine::RectTransform* view = uitest::MakeRect("Strip", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -400}, {400, 100});
  view->gameObject()->AddComponent<engine::Image>();
  view->gameObject()->AddComponent<engine::RectMask2D>();
  // The content is 1200 wide in a view of 400 and fixed at its left edge, so it starts at 0 and
  // has 800 to move to the left.
  engine::RectTransform* content = uitest::MakeRect("Content", view, {0, 0.5f}, {0, 0.5f}, {0, 0}, {1200, 100}, {0, 0.5f});
  auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
  scroll->SetContent(content);
  scroll->SetViewport(view);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  // Without inertia the content stops with the finger, so the distance does not depend on how many
  // frames run afterwards.
  scroll->SetInertia(false);
  f.Step();
  const float before = content->anchoredPosition().x;
  const auto port = tapplay::RectOnScreen(view->gameObject());
  ASSERT_TRUE(port);
  // The finger goes from 80 right of the middle to 80 left of it, 160 in all. The check asks for a
  // move of more than 100, which leaves room for the stretch before a press turns into a drag.
  finger->Drag(port->Centre() + Vector2{80, 0}, port->Centre() - Vector2{80, 0}, 12);
  while (!finger->Idle()) f.Step();
  EXPECT_LT(content->anchoredPosition().x, before - 100);
}

}  // namespace
