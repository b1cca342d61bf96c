#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {
// Records every pointer event it receives.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void Note(const char* what) { log->push_back(name() + ":" + what); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
};

// Gives a rectangle an image to catch the pointer and a recorder of what it receives.
RectTransform* Recorded(RectTransform* rt, std::vector<std::string>& log) {
  rt->gameObject()->AddComponent<Image>();
  rt->gameObject()->AddComponent<Recorder>()->log = &log;
  return rt;
}

// A button with an image; `clicks` counts its clicks.
Button* MakeButton(const std::string& name, Transform* parent, Vector2 pos, Vector2 size, int& clicks) {
  RectTransform* rt = MakeRect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
  rt->gameObject()->AddComponent<Image>();
  auto* b = rt->gameObject()->AddComponent<Button>();
  b->onClick.AddListener([&clicks] { ++clicks; });
  return b;
}

// Screen point of a canvas-unit position relative to the canvas centre (half scale).
Vector2 OnScreen(Vector2 canvasOffset) { return Vector2(270, 480) + canvasOffset * 0.5f; }
}  // namespace

TEST(EventSystem, ClickReachesTheTopmostTargetOnly) {
  uitest::UiFixture f;
  Canvas* canvas = MakeCanvas();
  int under = 0, over = 0;
  MakeButton("under", canvas->transform(), {0, 0}, {400, 400}, under);
  Button* top = MakeButton("over", canvas->transform(), {0, 0}, {200, 200}, over);

  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  f.Tap(OnScreen({150, 0}));  // outside the top one, inside the one beneath
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 1);

  // Draw order is sibling order: moving the big one last puts it on top.
  canvas->transform()->Find("under")->SetAsLastSibling();
  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(under, 2);
  EXPECT_EQ(over, 1);

  // A higher sorting order wins across canvases.
  Canvas* popup = MakeCanvas("Popup");
  popup->SetSortingOrder(10);
  int modal = 0;
  MakeButton("modal", popup->transform(), {0, 0}, {100, 100}, modal);
  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(modal, 1);
  EXPECT_EQ(under, 2);

  // Not interactable: the button still takes the pointer (nothing beneath is clicked).
  popup->gameObject()->SetActive(false);
  canvas->transform()->Find("over")->SetAsLastSibling();
  top->SetInteractable(false);
  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 2);
}

TEST(EventSystem, CanvasGroupsLetClicksThroughOrBlockInteraction) {
  uitest::UiFixture f;
  Canvas* canvas = MakeCanvas();
  int under = 0, over = 0;
  MakeButton("under", canvas->transform(), {0, 0}, {400, 400}, under);
  RectTransform* panel = MakeRect("panel", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
  MakeButton("over", panel, {0, 0}, {200, 200}, over);

  group->SetBlocksRaycasts(false);
  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 0);
  EXPECT_FALSE(EventSystem::current()->Raycast(OnScreen({0, 0})).gameObject->name() == "over");

  group->SetBlocksRaycasts(true);
  group->SetInteractable(false);
  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(under, 1);  // the panel's button caught it...
  EXPECT_EQ(over, 0);   // ...but ignores presses
  EXPECT_EQ(EventSystem::current()->Raycast(OnScreen({0, 0})).gameObject->name(), "over");

  group->SetInteractable(true);
  group->SetAlpha(0.25f);
  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(over, 1);
  auto* img = panel->Find("over")->gameObject()->GetComponent<Image>();
  EXPECT_FLOAT_EQ(img->EffectiveAlpha(), 0.25f);
}

TEST(EventSystem, MasksClipHitTesting) {
  uitest::UiFixture f;
  Canvas* canvas = MakeCanvas();
  for (bool useRectMask : {false, true}) {
    RectTransform* view = MakeRect("view", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
    if (useRectMask) {
      view->gameObject()->AddComponent<RectMask2D>();
    } else {
      view->gameObject()->AddComponent<Image>()->SetRaycastTarget(false);
      view->gameObject()->AddComponent<Mask>();
    }
    int clicks = 0;
    MakeButton("wide", view, {0, 0}, {600, 100}, clicks);
    f.Tap(OnScreen({50, 0}));  // inside the mask
    EXPECT_EQ(clicks, 1) << useRectMask;
    f.Tap(OnScreen({250, 0}));  // on the button, outside the mask
    EXPECT_EQ(clicks, 1) << useRectMask;
    EXPECT_FALSE(EventSystem::current()->Raycast(OnScreen({250, 0})).isValid());

    const auto& items = canvas->drawItems();
    ASSERT_FALSE(items.empty());
    Rect clip;
    ASSERT_TRUE(canvas->ClipRect(items.back().clip, clip));
    EXPECT_EQ(clip, Rect(220, 430, 100, 100));
    Destroy(view->gameObject());
    f.Step();
  }
}

TEST(EventSystem, DragBeyondThresholdStartsADragAndSuppressesTheClick) {
  uitest::UiFixture f;
  std::vector<std::string> log;
  Canvas* canvas = MakeCanvas();
  RectTransform* area = Recorded(MakeRect("area", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), log);
  RectTransform* item = MakeRect("item", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
  item->gameObject()->AddComponent<Image>();
  int clicks = 0;
  item->gameObject()->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });

  // Within the threshold (10 px): still a click, no drag.
  f.Down({270, 480});
  f.Move({276, 480});
  f.Up({276, 480});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"area:enter", "area:exit"}));

  // Past it: the area (the drag handler above the button) drags; the button's press is
  // released without a click.
  log.clear();
  f.Down({270, 480});
  f.Move({282, 480});
  f.Move({300, 480});
  f.Up({300, 480});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"area:enter", "area:begin", "area:drag", "area:drag", "area:end",
                                           "area:exit"}));

  // When the drag handler also takes clicks, a drag still means no click.
  log.clear();
  f.Down({50, 100});
  f.Move({80, 100});
  f.Up({80, 100});
  EXPECT_EQ(log, (std::vector<std::string>{"area:enter", "area:down", "area:begin", "area:drag", "area:up",
                                           "area:end", "area:exit"}));

  // A larger threshold keeps the same move a click.
  EventSystem::current()->SetPixelDragThreshold(50);
  log.clear();
  f.Down({270, 480});
  f.Move({300, 480});
  f.Up({300, 480});
  EXPECT_EQ(clicks, 2);
}

TEST(EventSystem, PressReleaseAndHoverGoToTheRightObjects) {
  uitest::UiFixture f;
  std::vector<std::string> log;
  Canvas* canvas = MakeCanvas();
  Recorded(MakeRect("a", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 0}, {200, 200}), log);
  RectTransform* b = Recorded(MakeRect("b", canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 0}, {200, 200}), log);
  // A child without handlers passes its events up to its parent.
  RectTransform* label = MakeRect("label", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {50, 50});
  label->gameObject()->AddComponent<Image>();

  // Released over another object: no click.
  EventSystem::current()->SetPixelDragThreshold(1000);
  f.Down(OnScreen({-200, 0}));
  f.Move(OnScreen({200, 0}));
  f.Up(OnScreen({200, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));

  log.clear();
  f.Tap(OnScreen({200, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"b:enter", "b:down", "b:up", "b:click", "b:exit"}));

  // The mouse hovers when no finger is down.
  log.clear();
  f.input->Push([](InputState& in) { in.MouseMove(OnScreen({-200, 0})); });
  f.Step();
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
  f.input->Push([](InputState& in) { in.MouseMove({5, 5}); });
  f.Step();
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());
  EXPECT_EQ(log, (std::vector<std::string>{"a:enter", "a:exit"}));

  // Touches are asked by finger id.
  f.input->Push([](InputState& in) { in.TouchDown(3, OnScreen({200, 0})); });
  f.Step();
  EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject(3));
  EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject(4));
  f.Up(OnScreen({200, 0}), 3);

  // Hidden objects catch nothing.
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(EventSystem::current()->Raycast(OnScreen({200, 0})).isValid());
}

TEST(EventSystem, TogglesInAGroupKeepOneOn) {
  uitest::UiFixture f;
  Canvas* canvas = MakeCanvas();
  auto* group = canvas->gameObject()->AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  std::vector<int> changes(3, 0);
  for (int i = 0; i < 3; ++i) {
    RectTransform* rt = MakeRect("t" + std::to_string(i), canvas->transform(), {0.5f, 0.5f}, {0.5f, 0.5f},
                                 {static_cast<float>(i) * 300 - 300, 0}, {200, 200});
    rt->gameObject()->AddComponent<Image>();
    auto* t = rt->gameObject()->AddComponent<Toggle>();
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    t->onValueChanged.AddListener([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
    toggles.push_back(t);
  }
  f.Step();
  ASSERT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[0]});
  f.Tap(OnScreen({300, 0}));
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[2]->isOn());
  EXPECT_EQ(changes, (std::vector<int>{1, 0, 1}));
  // Clicking the one that is on doesn't switch the group off.
  f.Tap(OnScreen({300, 0}));
  EXPECT_TRUE(toggles[2]->isOn());
  group->SetAllowSwitchOff(true);
  f.Tap(OnScreen({300, 0}));
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST(EventSystem, ListenersCanBeRemovedAndAFailingOneDoesNotStopTheOthers) {
  UIEvent<> ev;
  int a = 0, b = 0;
  int idA = ev.AddListener([&] { ++a; });
  ev.AddListener([] { throw std::runtime_error("boom"); });
  ev.AddListener([&] { ++b; });
  LogCapture log;
  ev.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_TRUE(log.Contains("boom", LogLevel::Error));
  ev.RemoveListener(idA);
  ev.Invoke();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 2);
  // A listener that removes another during the call: the removed one doesn't run.
  UIEvent<int> ev2;
  int second = 0;
  int idSecond = 0;
  ev2.AddListener([&](int) { ev2.RemoveListener(idSecond); });
  idSecond = ev2.AddListener([&](int) { ++second; });
  ev2.Invoke(1);
  EXPECT_EQ(second, 0);
  ev.RemoveAllListeners();
  EXPECT_EQ(ev.listenerCount(), 0u);
}

TEST(EventSystem, ButtonsShowPressedHighlightedAndDisabledTints) {
  uitest::UiFixture f;
  int clicks = 0;
  Button* b = MakeButton("b", MakeCanvas()->transform(), {0, 0}, {200, 200}, clicks);
  auto* img = b->gameObject()->GetComponent<Image>();
  ASSERT_EQ(b->targetGraphic(), img);
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Normal);
  f.Down(OnScreen({0, 0}));
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
  EXPECT_EQ(img->tintColor(), b->colors().pressedColor);
  f.Up(OnScreen({0, 0}));
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Normal);
  f.input->Push([](InputState& in) { in.MouseMove(OnScreen({0, 0})); });
  f.Step();
  EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Highlighted);
  EXPECT_EQ(img->tintColor(), b->colors().highlightedColor);
  b->SetInteractable(false);
  EXPECT_EQ(img->tintColor(), b->colors().disabledColor);
  EXPECT_FLOAT_EQ(img->EffectiveAlpha(), b->colors().disabledColor.a);
  // Pressing it from code runs the same listeners.
  b->onClick.Invoke();
  EXPECT_EQ(clicks, 2);
}

// A handler may tear everything down at once (a scene switch): the event system must not touch
// the objects afterwards.
TEST(EventSystem, AHandlerThatUnloadsTheSceneEndsTheEventsSafely) {
  uitest::UiFixture f;
  std::vector<std::string> log;
  Canvas* canvas = MakeCanvas();
  RectTransform* area = Recorded(MakeRect("area", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), log);
  RectTransform* rt = MakeRect("b", area, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200});
  rt->gameObject()->AddComponent<Image>();
  Button* b = rt->gameObject()->AddComponent<Button>();
  int clicks = 0, late = 0;
  b->onClick.AddListener([&] {
    ++clicks;
    f.engine.UnloadScene(f.engine.activeScene());
  });
  b->onClick.AddListener([&] { ++late; });  // its button is gone by now
  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"area:enter"}));  // the exits died with the scene
  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(clicks, 1);

  // The same from a press, with a drag handler and hover still to come.
  Canvas* again = MakeCanvas();
  RectTransform* pad = Recorded(MakeRect("pad", again->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0}), log);
  struct Unloader : Behaviour, IPointerDownHandler {
    void OnPointerDown(PointerEventData&) override { Engine::Get().UnloadScene(Engine::Get().activeScene()); }
  };
  MakeRect("trap", pad, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200})->gameObject()->AddComponent<Image>()
      ->gameObject()->AddComponent<Unloader>();
  f.Down(OnScreen({0, 0}));
  f.Move(OnScreen({100, 0}));
  f.Up(OnScreen({100, 0}));
  EXPECT_FALSE(EventSystem::current()->Raycast(OnScreen({0, 0})).isValid());
}

TEST(EventSystem, SwitchedOffByAHandlerItStopsAfterThatEvent) {
  uitest::UiFixture f;
  int clicks = 0;
  Button* b = MakeButton("b", MakeCanvas()->transform(), {0, 0}, {200, 200}, clicks);
  b->onClick.AddListener([] { EventSystem::current()->SetEnabled(false); });
  f.Tap(OnScreen({0, 0}));
  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(clicks, 1);
  EventSystem::current()->SetEnabled(true);
  f.Tap(OnScreen({0, 0}));
  EXPECT_EQ(clicks, 2);
}
