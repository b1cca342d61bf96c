/*
 * These tests compare RectTransform's derived geometry with rectangles worked out by hand, and two
 * shortcuts, the quick cast and the gathered UI parts, with slower reference answers. A geometry
 * test builds rects under the reference canvas, changes one property such as an anchored position,
 * a size or a parent, and reads back the others that must follow. Sizes and anchored positions are
 * in canvas units while world values are in screen pixels, so the factor of 0.5 between them runs
 * through the expected numbers. The last test makes random component changes and compares
 * uiParts() with a fresh walk over the same object.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectCast.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;
using uitest::WorldRect;

namespace {
// The tolerance absorbs the float rounding picked up through the canvas scale, and the label tells
// which table row failed.
void ExpectRect(const Rect& got, const Rect& want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
  EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}
}  // namespace

// The reference canvas is 1080 x 1920 units shown on a 540 x 960 screen: half a pixel per unit.
TEST(RectTransform, AnchorAndPivotLayoutsOnAScaledCanvas) {
  Engine e;
  Canvas* canvas = MakeCanvas();
  auto* root = dynamic_cast<RectTransform*>(canvas->transform());
  ASSERT_NE(root, nullptr);
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
  ExpectRect(root->rect(), Rect(-540, -960, 1080, 1920), "canvas rect in canvas units");
  ExpectRect(WorldRect(root), Rect(0, 0, 540, 960), "canvas on screen");

  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot;
    bool useOffsets;
    Vector2 a, b;  // anchored position and size delta, or offsetMin and offsetMax
    Rect screen;   // expected, in screen pixels
  };
  // Expected values are worked out in canvas units and then halved. For "centre moved", the anchor
  // point (540, 960) plus (100, -200) gives (640, 760); taking off half of 200 x 100 puts the
  // bottom-left at (540, 710), which is (270, 355) on screen. For "stretch with offsets", the
  // corners are (20, 40) and (1080 - 60, 1920 - 80), a 1000 x 1800 rectangle shown as 500 x 900.
  const Case cases[] = {
      {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, false, {0, 0}, {0, 0}, {0, 0, 540, 960}},
      {"stretch with offsets", {0, 0}, {1, 1}, {0.5f, 0.5f}, true, {20, 40}, {-60, -80}, {10, 20, 500, 900}},
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, false, {0, 0}, {200, 100}, {220, 455, 100, 50}},
      {"centre moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, false, {100, -200}, {200, 100}, {270, 355, 100, 50}},
      {"centre, pivot bottom-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, false, {0, 0}, {100, 100}, {270, 480, 50, 50}},
      {"top-left corner", {0, 1}, {0, 1}, {0, 1}, false, {30, -50}, {200, 100}, {15, 885, 100, 50}},
      {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, false, {-10, 20}, {100, 60}, {485, 10, 50, 30}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, false, {0, 0}, {-100, 150}, {25, 885, 490, 75}},
      {"left half", {0, 0}, {0.5f, 1}, {0.5f, 0.5f}, true, {0, 0}, {0, 0}, {0, 0, 270, 960}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = MakeRect(c.name, root, c.anchorMin, c.anchorMax, {0, 0}, {0, 0}, c.pivot);
    if (c.useOffsets) {
      rt->SetOffsetMin(c.a);
      rt->SetOffsetMax(c.b);
      // offsetMin is read back after offsetMax was set, so a setter that disturbed the opposite
      // corner would show here.
      EXPECT_NEAR(rt->offsetMin().x, c.a.x, 1e-3f) << c.name;
      EXPECT_NEAR(rt->offsetMax().y, c.b.y, 1e-3f) << c.name;
    } else {
      rt->SetAnchoredPosition(c.a);
      rt->SetSizeDelta(c.b);
    }
    ExpectRect(WorldRect(rt), c.screen, c.name);
    // The local rectangle is the on-screen one in canvas units, around the pivot.
    EXPECT_NEAR(rt->rect().width, c.screen.width * 2, 1e-3f) << c.name;
    // The pivot is the origin of the local rectangle, so the left edge lies pivot.x widths to its
    // left: a 100 unit wide rect with pivot 1 starts at -100, one with pivot 0 starts at 0.
    EXPECT_NEAR(rt->rect().x, -c.pivot.x * c.screen.width * 2, 1e-3f) << c.name;
  }
}

TEST(RectTransform, CanvasScaleFollowsScreenAndMatchSetting) {
  Engine e;
  Canvas* canvas = MakeCanvas();
  auto* root = dynamic_cast<RectTransform*>(canvas->transform());
  RectTransform* child = MakeRect("child", root, {0, 0}, {1, 1}, {0, 0}, {0, 0});

  // Match 0 takes the scale from the width and match 1 from the height; the canvas size is then
  // the screen divided by that scale. On a 960 x 960 screen, match 0 gives 960 / 1080 and a 1080 x
  // 1080 canvas, while match 1 gives 960 / 1920 = 0.5 and a 1920 x 1920 canvas.
  struct Case {
    int w, h;
    float match;
    float scale;
    Vector2 canvasSize;
  } cases[] = {
      {540, 960, 0, 0.5f, {1080, 1920}},
      {1080, 1920, 0, 1.0f, {1080, 1920}},
      {960, 960, 0, 960.0f / 1080.0f, {1080, 1080}},
      {960, 960, 1, 0.5f, {1920, 1920}},
  };
  for (const auto& c : cases) {
    e.SetScreenSize(c.w, c.h);
    canvas->SetMatchWidthOrHeight(c.match);
    // Both settings are made before this frame and read only after it, so the test doesn't claim
    // that the scale is current any earlier.
    e.Frame(0.016);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
    EXPECT_NEAR(root->rect().width, c.canvasSize.x, 0.01f) << c.w << "x" << c.h;
    EXPECT_NEAR(root->rect().height, c.canvasSize.y, 0.01f) << c.w << "x" << c.h;
    // A stretched child covers the whole screen whatever the scale.
    Rect onScreen = WorldRect(child);
    EXPECT_NEAR(onScreen.width, static_cast<float>(c.w), 0.01f);
    EXPECT_NEAR(onScreen.height, static_cast<float>(c.h), 0.01f);
  }
}

TEST(RectTransform, LocalPositionStaysInStepBothWays) {
  Engine e;
  auto* root = dynamic_cast<RectTransform*>(MakeCanvas()->transform());
  RectTransform* parent = MakeRect("parent", root, {0, 0}, {0, 0}, {200, 300}, {400, 600}, {0, 0});
  RectTransform* rt = MakeRect("rt", parent, {1, 1}, {1, 1}, {-50, -20}, {100, 40});
  // Parent rect spans 0..400 x 0..600 around its pivot (bottom-left); anchor reference (400, 600).
  EXPECT_EQ(Vector2(rt->localPosition()), Vector2(350, 580));

  rt->SetLocalPosition({100, 100, 5});
  // The anchored position is the local one less the anchor reference: (100 - 400, 100 - 600). The
  // depth has no anchored counterpart and must come through unchanged.
  EXPECT_EQ(rt->anchoredPosition(), Vector2(-300, -500));
  EXPECT_EQ(rt->localPosition().z, 5);

  // A world move (screen pixels on this canvas) shifts the anchored position in canvas units.
  const Vector3 world = rt->position();
  rt->SetPosition(world + Vector3(10, 0, 0));
  // Ten pixels at half a pixel per unit are 20 units, so x goes from -300 to -280.
  EXPECT_NEAR(rt->anchoredPosition().x, -280, 1e-3f);

  // Resizing the parent moves a corner-anchored child with the corner.
  parent->SetSizeDelta({500, 600});
  // The parent's pivot is bottom-left, so the added 100 units all go to its right edge. The
  // anchored x stays at -280 and the local x becomes 220.
  EXPECT_NEAR(rt->localPosition().x, 500 - 280, 1e-3f);
}

TEST(RectTransform, ReparentingKeepsAnchorsOrWorldPosition) {
  Engine e;
  auto* root = dynamic_cast<RectTransform*>(MakeCanvas()->transform());
  RectTransform* a = MakeRect("a", root, {0, 0}, {0, 0}, {100, 100}, {200, 200}, {0, 0});
  RectTransform* b = MakeRect("b", root, {0, 0}, {0, 0}, {600, 900}, {300, 300}, {0, 0});
  RectTransform* item = MakeRect("item", a, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, {50, 50});

  // Like instantiating under a new parent: the item keeps its anchored place in the new rect.
  item->SetParent(b, false);
  EXPECT_EQ(item->anchoredPosition(), Vector2(10, 0));
  // The centre of the 300 x 300 parent is (150, 150), and the unchanged anchored offset of (10, 0)
  // is added to it.
  EXPECT_EQ(Vector2(item->localPosition()), Vector2(160, 150));

  // Keeping the world position instead moves the anchored position.
  const Vector3 before = item->position();
  item->SetParent(a, true);
  EXPECT_NEAR(glm::length(item->position() - before), 0, 1e-3f);
  // The origin of b is (500, 800) further out than that of a, and its centre lies 50 units further
  // from its origin on both axes. Keeping the item still on screen turns those differences into
  // anchored offset: x is 10 + 500 + 50 = 560 and y is 0 + 800 + 50 = 850.
  EXPECT_NEAR(item->anchoredPosition().x, 10 + 500 + 50, 1e-3f);
  EXPECT_NEAR(item->anchoredPosition().y, 800 + 50, 1e-3f);
}

TEST(RectTransform, StretchedChildrenFollowTheirParentsSize) {
  Engine e;
  auto* root = dynamic_cast<RectTransform*>(MakeCanvas()->transform());
  RectTransform* panel = MakeRect("panel", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
  RectTransform* fill = MakeRect("fill", panel, {0, 0}, {1, 1}, {0, 0}, {-20, -20});
  RectTransform* icon = MakeRect("icon", fill, {1, 0.5f}, {1, 0.5f}, {0, 0}, {10, 10});
  // With anchors at opposite corners, the size delta is added to the parent's size: 400 - 20 by
  // 200 - 20. No frame runs between the changes and readings in this test, so sizes must be up to
  // date at once, also for the grandchild icon.
  EXPECT_EQ(fill->rect().size(), Vector2(380, 180));
  panel->SetSizeDelta({600, 300});
  EXPECT_EQ(fill->rect().size(), Vector2(580, 280));
  EXPECT_EQ(Vector2(icon->localPosition()), Vector2(290, 0));

  fill->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  // The anchors still span the 600 units of the panel, so a width of 100 needs a delta of 100 -
  // 600.
  EXPECT_EQ(fill->sizeDelta().x, -500);
  EXPECT_EQ(fill->rect().width, 100);

  fill->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
  // Insetting from an edge collapses the vertical anchors onto that edge, which makes the height
  // independent of the parent's.
  EXPECT_EQ(fill->anchorMin().y, 1);
  EXPECT_EQ(fill->anchorMax().y, 1);
  auto c = fill->GetWorldCorners();
  auto p = panel->GetWorldCorners();
  // Corner 0 is the bottom-left and corner 1 the top-left. They are world positions, hence the
  // factor of 0.5 on the inset and the height.
  EXPECT_NEAR(p[1].y - c[1].y, 10 * 0.5f, 1e-3f);  // top inset, in pixels
  EXPECT_NEAR(c[1].y - c[0].y, 50 * 0.5f, 1e-3f);
}

TEST(RectTransform, SafeAreaAnchorsCoverTheSafeRectangle) {
  Engine e;
  Vector2 lo, hi;
  Canvas::SafeAreaAnchors(lo, hi);
  EXPECT_EQ(lo, Vector2(0, 0));
  EXPECT_EQ(hi, Vector2(1, 1));
  Canvas::SetSafeArea(Rect(0, 30, 540, 882));
  Canvas::SafeAreaAnchors(lo, hi);
  // The anchors are fractions of the 540 x 960 screen: the bottom is at 30 and the top at 30 + 882
  // = 912.
  EXPECT_FLOAT_EQ(lo.y, 30.0f / 960.0f);
  EXPECT_FLOAT_EQ(hi.y, 912.0f / 960.0f);
}

namespace {
// Types the layout code never meets today, so the quick checks' fallback is exercised too.
struct StampedTransform : Transform {};
struct StampedRect : RectTransform {};
}  // namespace

TEST(RectTransform, TheQuickCastAgreesWithDynamicCastForEveryKindOfTransform) {
  Engine e;
  GameObject* plain = GameObject::Create("plain");
  RectTransform* rect = RectTransform::Create("rect");
  auto* stamped = GameObject::Create("stamped")->AddComponent<StampedTransform>();
  auto* stampedRect = GameObject::Create("stamped rect")->AddComponent<StampedRect>();
  struct Case {
    const char* what;
    Transform* t;
  };
  const Case cases[] = {{"null", nullptr},
                        {"an object's plain transform", plain->transform()},
                        {"a rect transform", rect},
                        {"a type derived from the plain transform", stamped},
                        {"a type derived from the rect transform", stampedRect}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The real dynamic_cast is the reference, and both the mutable and the const form must agree
    // with it, null included.
    EXPECT_EQ(AsRectTransform(c.t), dynamic_cast<RectTransform*>(c.t));
    const Transform* readOnly = c.t;
    EXPECT_EQ(AsRectTransform(readOnly), dynamic_cast<const RectTransform*>(readOnly));
  }
  // Known pointers are checked too, so the result doesn't rest on the comparison with dynamic_cast
  // alone.
  EXPECT_EQ(AsRectTransform(rect), rect);
  EXPECT_EQ(AsRectTransform(static_cast<Transform*>(stampedRect)), stampedRect);
  EXPECT_EQ(AsRectTransform(static_cast<Transform*>(stamped)), nullptr);
}

namespace {
// The parts as a plain walk finds them: the object's UI components not asked to go, then each
// role's list filtered from them on its own.
template <class I>
std::vector<std::pair<UIBehaviour*, I*>> WithRole(const std::vector<UIBehaviour*>& live) {
  // Each role pointer is kept next to its component, since a role interface is reached by a
  // cross-cast. Component order is preserved, and a component with several roles turns up in
  // several lists.
  std::vector<std::pair<UIBehaviour*, I*>> out;
  for (UIBehaviour* ui : live)
    if (I* role = dynamic_cast<I*>(ui)) out.emplace_back(ui, role);
  return out;
}
template <class T>
std::vector<T*> OfType(const std::vector<UIBehaviour*>& live) {
  std::vector<T*> out;
  for (const auto& [ui, t] : WithRole<T>(live)) out.push_back(t);
  return out;
}

// A component asked to go is still in components() until a frame removes it, so it has to be
// filtered out here.
RectTransform::UIParts WalkParts(const RectTransform& rt) {
  RectTransform::UIParts p;
  for (const auto& c : rt.gameObject()->components())
    if (auto* ui = dynamic_cast<UIBehaviour*>(c.get()); ui && !ui->destroyRequested()) p.behaviours.push_back(ui);
  p.elements = WithRole<ILayoutElement>(p.behaviours);
  // A self controller goes into selfControllers only, so no component is in both controller lists.
  for (const auto& [ui, controller] : WithRole<ILayoutController>(p.behaviours))
    (dynamic_cast<ILayoutSelfController*>(ui) ? p.selfControllers : p.controllers).emplace_back(ui, controller);
  for (const auto& [ui, group] : WithRole<ILayoutGroup>(p.behaviours)) p.groups.push_back(ui);
  p.ignorers = WithRole<ILayoutIgnorer>(p.behaviours);
  p.graphics = OfType<Graphic>(p.behaviours);
  p.canvasGroups = OfType<CanvasGroup>(p.behaviours);
  p.canvases = OfType<Canvas>(p.behaviours);
  // Both mask types are gathered in one pass to keep them in component order; filtering one type
  // after the other would put a Mask ahead of an earlier RectMask2D.
  for (UIBehaviour* ui : p.behaviours)
    if (dynamic_cast<Mask*>(ui) || dynamic_cast<RectMask2D*>(ui)) p.clippers.push_back(ui);
  return p;
}

// Vector equality makes this strict about order as well as content.
bool SameParts(const RectTransform::UIParts& a, const RectTransform::UIParts& b) {
  return a.behaviours == b.behaviours && a.elements == b.elements && a.selfControllers == b.selfControllers &&
         a.controllers == b.controllers && a.groups == b.groups && a.ignorers == b.ignorers &&
         a.graphics == b.graphics && a.canvasGroups == b.canvasGroups && a.canvases == b.canvases &&
         a.clippers == b.clippers;
}
}  // namespace

// Components added and asked to go on a few objects, UI objects made and destroyed elsewhere,
// frames that carry the destroys out, readings at any moment, in random order. A reading right
// after a UI component was made anywhere must find what a plain walk finds, whatever the cache
// held before.
TEST(RectTransform, UIPartsReadAfterAnyUIChangeAsAPlainWalk) {
  uitest::UiFixture ui;
  Canvas* canvas = MakeCanvas();
  std::vector<RectTransform*> rects;
  for (int i = 0; i < 6; ++i)
    rects.push_back(MakeRect("r" + std::to_string(i), canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}));
  GameObject* scratch = RectTransform::Create("scratch", canvas->transform())->gameObject();
  std::vector<GameObject*> elsewhere;
  // The fixed seed repeats the same sequence on each run with the same standard library, so a
  // reported step can be reached again.
  std::mt19937 rng(12);
  // Picks from 0 to n - 1. n must not be 0, as n - 1 would wrap around; the callers check for
  // empty lists first.
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  auto add = [&](GameObject* go) {
    switch (pick(9)) {
      case 0: go->AddComponent<Image>(); break;
      case 1: go->AddComponent<LayoutElement>(); break;
      case 2: go->AddComponent<VerticalLayoutGroup>(); break;
      case 3: go->AddComponent<HorizontalLayoutGroup>(); break;
      case 4: go->AddComponent<ContentSizeFitter>(); break;
      case 5: go->AddComponent<CanvasGroup>(); break;
      case 6: go->AddComponent<Mask>(); break;
      case 7: go->AddComponent<RectMask2D>(); break;
      default: go->AddComponent<Text>(); break;
    }
  };
  int checks = 0;
  for (int step = 0; step < 3000; ++step) {
    RectTransform* rt = rects[pick(rects.size())];
    switch (pick(7)) {
      case 0:
      case 1: add(rt->gameObject()); break;
      case 2: {
        const auto& comps = rt->gameObject()->components();
        // Index 0 is left alone: with three components this picks 1 or 2. A component already
        // asked to go can be picked again.
        if (comps.size() > 1) Destroy(comps[1 + pick(comps.size() - 1)].get());
        break;
      }
      case 3: {
        GameObject* go = RectTransform::Create("elsewhere", canvas->transform())->gameObject();
        add(go);
        elsewhere.push_back(go);
        break;
      }
      case 4:
        if (!elsewhere.empty()) {
          const size_t i = pick(elsewhere.size());
          Destroy(elsewhere[i]);
          // The pointer is dropped as soon as the destroy is requested, so no later step can pick
          // an object that a frame has since removed.
          elsewhere.erase(elsewhere.begin() + static_cast<std::ptrdiff_t>(i));
        }
        break;
      case 5: ui.Step(); break;
      default: break;
    }
    // Some objects read now, so the caches fill at different moments.
    for (RectTransform* r : rects)
      if (pick(2) == 0) r->uiParts();
    // A UI component made elsewhere: every reading now walks or must find what a walk finds.
    Destroy(scratch->AddComponent<LayoutElement>());
    for (size_t i = 0; i < rects.size(); ++i) {
      const RectTransform::UIParts want = WalkParts(*rects[i]);
      ASSERT_TRUE(SameParts(rects[i]->uiParts(), want)) << "step " << step << " object " << i;
      // The second reading has no change before it, so it checks that an answer given again is
      // still the right one.
      ASSERT_TRUE(SameParts(rects[i]->uiParts(), want)) << "read again, step " << step << " object " << i;
      ++checks;
    }
  }
  // Guards against the loops quietly checking less than all six objects in all 3000 steps.
  EXPECT_EQ(checks, 3000 * 6);
}
