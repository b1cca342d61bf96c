/*
 * Turns a frame's touches or mouse state into pointer events on scene objects. Process keeps one
 * PointerEventData per finger or mouse, raycasts its position to the topmost graphic and runs the
 * hover, press, drag and release steps, which find handlers by walking up from the object hit. The
 * steps share state through that record: a press stores the targets that dragging and releasing
 * use later. Handlers may destroy objects or switch the system off along the way, so targets are
 * held as Ref handles and resolved again before use.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
// The bare interface pointer may be used only while owner still resolves.
template <class I>
struct Handler {
  Ref<Component> owner;
  I* handler;
};

// A component already asked to be destroyed does not count. A Behaviour must also be active and
// enabled; for other components the interface alone is enough.
template <class I>
bool IsHandler(const Component* c) {
  if (c->destroyRequested() || !dynamic_cast<const I*>(c)) return false;
  auto* b = dynamic_cast<const Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}

template <class I>
bool HasHandler(const GameObject* go) {
  if (!Alive(go) || !go->activeInHierarchy()) return false;
  for (const auto& c : go->components())
    if (IsHandler<I>(c.get())) return true;
  return false;
}

// The first object from `go` upward that handles I.
template <class I>
GameObject* GetEventHandler(GameObject* go) {
  if (!Alive(go)) return nullptr;
  // An object whose handlers are all disabled is passed over, so the event goes to an ancestor
  // instead.
  for (Transform* t = go->transform(); t; t = t->parent())
    if (HasHandler<I>(t->gameObject())) return t->gameObject();
  return nullptr;
}

// Calls every handler of I on `go` (collected first: a handler may change the object).
template <class I, class Fn>
bool Execute(GameObject* go, Fn&& fn) {
  if (!HasHandler<I>(go)) return false;
  std::vector<Handler<I>> handlers;
  for (const auto& c : go->components())
    if (IsHandler<I>(c.get())) handlers.push_back({Ref<Component>(c.get()), dynamic_cast<I*>(c.get())});
  // Each handler is checked again, since an earlier one may have destroyed or disabled it. The
  // result says that handlers existed at the start, not that one ran.
  for (auto& h : handlers)
    if (Component* c = h.owner.get(); c && IsHandler<I>(c)) fn(*h.handler);
  return true;
}

// Handlers may destroy objects at once (a scene unload), so the target is held by a handle.
template <class I, class Fn>
Ref<GameObject> ExecuteHierarchy(GameObject* go, Fn&& fn) {
  // The returned handle can be empty although handlers ran, if one of them destroyed the target.
  Ref<GameObject> target = GetEventHandler<I>(go);
  if (GameObject* t = target.get()) Execute<I>(t, fn);
  return target;
}

// The nearest shared ancestor, which is one of the two objects themselves if it lies above the
// other. Null when they share no root; HandleEnterExit then walks both chains to the top.
Transform* CommonRoot(GameObject* a, GameObject* b) {
  if (!a || !b) return nullptr;
  for (Transform* t1 = a->transform(); t1; t1 = t1->parent())
    for (Transform* t2 = b->transform(); t2; t2 = t2->parent())
      if (t1 == t2) return t1;
  return nullptr;
}
}  // namespace

EventSystem::EventSystem(UISystem& ui) : ui_(&ui) {}
EventSystem::~EventSystem() = default;

EventSystem* EventSystem::current() { return &UISystem::Get().eventSystem(); }

void EventSystem::SetEnabled(bool e) {
  if (e == enabled_) return;
  enabled_ = e;
  // While Process runs, its steps still hold references to the records, so it does this cleanup
  // itself at the end.
  if (!e && !processing_) AbandonAll();
}

void EventSystem::AbandonAll() {
  while (!pointers_.empty()) {
    // The record leaves the list before its last events go out, so a handler that changes the list
    // cannot invalidate it.
    auto p = std::move(pointers_.back());
    pointers_.pop_back();
    Abandon(*p);
  }
}

// ---- raycasting ------------------------------------------------------------------------------

void EventSystem::RaycastInto(Vector2 screen, std::vector<RaycastResult>& out, bool firstOnly) const {
  out.clear();
  // Brings canvas scales and pending layouts up to date first, so the test uses current
  // rectangles.
  ui_->UpdateCanvases();
  const std::vector<Canvas*>& canvases = ui_->SortedCanvases();
  // World units of a screen canvas are pixels, so the ray starts at the pixel itself and runs
  // straight along z.
  const Vector3 origin(screen, 0.0f), into(0, 0, 1);
  // Goes backwards through canvases and items because what is drawn last lies on top. Overlay hits
  // therefore come out topmost first, ahead of all world hits.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    Canvas* c = *it;
    if (c->renderMode() != Canvas::RenderMode::ScreenSpaceOverlay) continue;
    const auto& items = c->drawItems();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
      if (!item->graphic->raycastTarget()) continue;
      Vector2 local;
      float t;
      if (!item->rect->RaycastPlane(origin, into, local, t) || !item->rect->rect().Contains(local)) continue;
      if (!c->ClipAllows(item->clip, origin, into) || !c->GroupBlocksRaycasts(item->group)) continue;
      out.push_back({item->graphic->gameObject(), item->graphic, c, screen, 0.0f});
      if (firstOnly) return;
    }
  }
  Vector3 o, d;
  // Without a ray into the scene, the overlay hits gathered so far are the whole result.
  if (!ui_->ScreenRay(screen, o, d)) return;
  struct WorldHit {
    RaycastResult hit;
    size_t order;
  };
  // World hits are collected in full even for firstOnly, as the nearest is known only after
  // sorting.
  std::vector<WorldHit> world;
  size_t order = 0;
  for (Canvas* c : canvases) {
    if (c->renderMode() != Canvas::RenderMode::WorldSpace) continue;
    for (const auto& item : c->drawItems()) {
      ++order;
      if (!item.graphic->raycastTarget()) continue;
      Vector2 local;
      float t;
      // A negative t puts the plane behind the start of the ray.
      if (!item.rect->RaycastPlane(o, d, local, t) || t < 0 || !item.rect->rect().Contains(local)) continue;
      if (!c->ClipAllows(item.clip, o, d) || !c->GroupBlocksRaycasts(item.group)) continue;
      world.push_back({{item.graphic->gameObject(), item.graphic, c, screen, t}, order});
    }
  }
  // Nearest first; on one plane the later drawn is on top.
  std::stable_sort(world.begin(), world.end(), [](const WorldHit& a, const WorldHit& b) {
    // Hits with distances 5, 3, 3 and orders 1, 2, 3 end up in the order 3, 2, 1.
    if (a.hit.distance != b.hit.distance) return a.hit.distance < b.hit.distance;
    return a.order > b.order;
  });
  for (auto& w : world) {
    out.push_back(w.hit);
    if (firstOnly) return;
  }
}

RaycastResult EventSystem::Raycast(Vector2 screen) const {
  std::vector<RaycastResult> hits;
  RaycastInto(screen, hits, true);
  return hits.empty() ? RaycastResult{} : hits.front();
}

void EventSystem::RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) const {
  RaycastInto(screen, out, false);
}

bool EventSystem::IsPointerOverGameObject() const {
  return Raycast(ui_->engine().input().mousePosition()).isValid();
}

// Casts anew from the finger's position; a finger that is not among the current touches gives
// false.
bool EventSystem::IsPointerOverGameObject(int fingerId) const {
  for (const Touch& t : ui_->engine().input().touches())
    if (t.fingerId == fingerId) return Raycast(t.position).isValid();
  return false;
}

// ---- pointers --------------------------------------------------------------------------------

PointerEventData* EventSystem::Find(int id) {
  for (auto& p : pointers_)
    if (p->pointerId == id) return p.get();
  return nullptr;
}

const PointerEventData* EventSystem::GetPointer(int id) const {
  for (auto& p : pointers_)
    if (p->pointerId == id) return p.get();
  return nullptr;
}

// Records are held by unique_ptr, so the returned reference stays valid when the vector grows.
PointerEventData& EventSystem::Add(int id, Vector2 position) {
  auto p = std::make_unique<PointerEventData>();
  p->pointerId = id;
  p->position = position;
  pointers_.push_back(std::move(p));
  return *pointers_.back();
}

void EventSystem::Remove(int id) {
  std::erase_if(pointers_, [id](const auto& p) { return p->pointerId == id; });
}

void EventSystem::Process(const InputState& input) {
  // processing_ stops a handler that calls back in from starting a nested pass.
  if (!enabled_ || processing_) return;
  processing_ = true;
  ProcessPointers(input);
  processing_ = false;
  // Switched off by a handler: the pointers end once this frame's events are out.
  if (!enabled_) AbandonAll();
}

void EventSystem::ProcessPointers(const InputState& input) {
  const auto& touches = input.touches();
  // Touch pointers whose finger is gone without an end (cleared input) are dropped.
  for (size_t i = 0; i < pointers_.size();) {
    PointerEventData& d = *pointers_[i];
    // The mouse record has no touch to match and is kept regardless.
    bool present = d.pointerId == PointerEventData::kMouseId ||
                   std::any_of(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == d.pointerId; });
    if (present) {
      ++i;
      continue;
    }
    Abandon(d);
    // The index stays put, because the next record has moved into this slot.
    pointers_.erase(pointers_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // The mouse is read only in frames without touches, so one frame never feeds both.
  if (!touches.empty()) {
    const std::vector<Touch> frame = touches;  // handlers may not change input, but be safe
    // enabled_ is read for each touch, since a handler may switch the system off between two of
    // them.
    for (const Touch& t : frame)
      if (enabled_) ProcessTouch(t);
  } else {
    ProcessMouse(input);
  }
}

void EventSystem::ProcessTouch(const Touch& t) {
  const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  PointerEventData* d = Find(t.fingerId);
  // A touch first seen already ended was a press and release within one frame.
  const bool press = t.phase == TouchPhase::Began || (!d && ended);
  if (!d) {
    d = &Add(t.fingerId, t.position);
  } else if (press) {
    d->delta = {0, 0};
    d->position = t.position;
  } else {
    // Taken before the position is overwritten: a move from (10, 10) to (14, 7) gives (4, -3).
    d->delta = t.position - d->position;
    d->position = t.position;
  }
  d->pointerCurrentRaycast = Raycast(d->position);
  // The target is read again after every step: handlers may destroy it.
  if (press) {
    // Hover comes first, so a touched object gets its enter event before the down event.
    HandleEnterExit(*d, d->pointerCurrentRaycast.gameObject);
    ProcessPress(*d);
  }
  if (!ended) {
    HandleEnterExit(*d, d->pointerCurrentRaycast.gameObject);
    ProcessDrag(*d);
    return;
  }
  // A cancelled touch still sends its up and end-drag events but can no longer click.
  if (t.phase == TouchPhase::Canceled) d->eligibleForClick = false;
  if (d->pressed) ProcessRelease(*d);
  // A lifted finger is over nothing, so the exits go out while the record still exists; Remove
  // then ends the life of d.
  HandleEnterExit(*d, nullptr);
  Remove(t.fingerId);
}

void EventSystem::ProcessMouse(const InputState& input) {
  // Without a mouse (headless, or a window the cursor never entered) there is nothing under
  // it to find: skip the raycast, the costliest part of a quiet frame.
  if (!mouseSeen_) {
    const Vector2 at = input.mousePosition();
    const bool buttons = input.GetMouseButton(0) || input.GetMouseButtonDown(0) || input.GetMouseButtonUp(0);
    // A pointer at (0, 0) with no button activity counts as no mouse. Once seen, the mouse is
    // processed even when it returns to that corner.
    if (at.x == 0 && at.y == 0 && !buttons) return;
    mouseSeen_ = true;
  }
  PointerEventData* d = Find(PointerEventData::kMouseId);
  if (!d) d = &Add(PointerEventData::kMouseId, input.mousePosition());
  d->delta = input.mousePosition() - d->position;
  d->position = input.mousePosition();
  d->pointerCurrentRaycast = Raycast(d->position);
  // Press runs before release, so a button that goes down and up within one frame still clicks.
  if (input.GetMouseButtonDown(0)) ProcessPress(*d);
  if (input.GetMouseButtonUp(0) && d->pressed) ProcessRelease(*d);
  HandleEnterExit(*d, d->pointerCurrentRaycast.gameObject);
  ProcessDrag(*d);
}

void EventSystem::ProcessPress(PointerEventData& d) {
  const Ref<GameObject> target = d.pointerCurrentRaycast.gameObject;
  d.pressed = true;
  d.eligibleForClick = true;
  d.delta = {0, 0};
  d.dragging = false;
  d.pressPosition = d.position;
  d.pointerPressRaycast = d.pointerCurrentRaycast;
  Ref<GameObject> pressTarget =
      ExecuteHierarchy<IPointerDownHandler>(target.get(), [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  // With no down handler on the way up, the nearest click handler becomes the press target, so
  // objects that handle only clicks also work.
  if (!pressTarget) pressTarget = GetEventHandler<IPointerClickHandler>(target.get());
  d.pointerPress = pressTarget;
  d.rawPointerPress = target;
  // Searched apart from the press target: for a click handler inside a drag handler, the press
  // belongs to the inner object and the drag to the outer one.
  d.pointerDrag = GetEventHandler<IDragHandler>(target.get());
  if (GameObject* drag = d.pointerDrag.get())
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void EventSystem::ProcessRelease(PointerEventData& d) {
  const Ref<GameObject> target = d.pointerCurrentRaycast.gameObject;
  Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
  // Looked up after the up handlers, which may have changed the hierarchy. A click needs the
  // release to lead to the same object as the press.
  GameObject* clickTarget = GetEventHandler<IPointerClickHandler>(target.get());
  GameObject* pressed = d.pointerPress.get();
  if (pressed && pressed == clickTarget && d.eligibleForClick) {
    ++d.clickCount;
    Execute<IPointerClickHandler>(pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (d.dragging)
    Execute<IEndDragHandler>(d.pointerDrag.get(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  // Cleared after the events, because their handlers receive d and can still read the press and
  // drag state.
  d.pressed = false;
  d.eligibleForClick = false;
  d.dragging = false;
  d.pointerPress.reset();
  d.rawPointerPress.reset();
  d.pointerDrag.reset();
}

void EventSystem::ProcessDrag(PointerEventData& d) {
  if (!d.pressed || !d.pointerDrag || !d.IsPointerMoving()) return;
  if (!d.dragging) {
    const Vector2 moved = d.position - d.pressPosition;
    const float threshold = static_cast<float>(dragThreshold_);
    // Compares squared lengths: with a threshold of 10, a move of (6, 7) gives 85 against 100 and
    // waits, while (6, 8) gives 100 and starts the drag.
    if (glm::dot(moved, moved) < threshold * threshold) return;
    Execute<IBeginDragHandler>(d.pointerDrag.get(), [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
  }
  // A drag takes the pointer over: the press is released without a click.
  if (d.pointerPress.get() != d.pointerDrag.get()) {
    Execute<IPointerUpHandler>(d.pointerPress.get(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    d.pointerPress.reset();
    d.rawPointerPress.reset();
  }
  // Also needed when press and drag share a target, where no early release happens: the drag must
  // not end in a click.
  d.eligibleForClick = false;
  Execute<IDragHandler>(d.pointerDrag.get(), [&](IDragHandler& h) { h.OnDrag(d); });
}

// targetRef is taken by value, so handlers that change d cannot swap the target midway.
void EventSystem::HandleEnterExit(PointerEventData& d, const Ref<GameObject> targetRef) {
  if (!targetRef || !d.pointerEnter) {
    // The list is moved out first, so the loop does not depend on d.hovered while exit handlers
    // run.
    auto hovered = std::move(d.hovered);
    d.hovered.clear();
    for (auto& h : hovered)
      Execute<IPointerExitHandler>(h.get(), [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    if (!targetRef) {  // none, or gone while the exits ran
      d.pointerEnter.reset();
      return;
    }
  }
  GameObject* target = targetRef.get();
  GameObject* old = d.pointerEnter.get();
  if (old == target) return;
  // Both chains are taken before any handler runs: handlers may change the hierarchy.
  Transform* common = CommonRoot(old, target);
  // Moving from C in A/B/C to D in A/D exits C, then B, and enters D; the shared ancestor A gets
  // neither event.
  std::vector<Ref<GameObject>> leaving, entering;
  if (old)
    for (Transform* t = old->transform(); t && t != common; t = t->parent()) leaving.emplace_back(t->gameObject());
  for (Transform* t = target->transform(); t && t != common; t = t->parent()) entering.emplace_back(t->gameObject());
  // Set before the handlers run, so they already see the new target in d.
  d.pointerEnter = target;
  for (auto& ref : leaving) {
    GameObject* go = ref.get();
    Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(d); });
    // Handles whose object has gone are dropped along the way.
    std::erase_if(d.hovered, [go](const Ref<GameObject>& h) { return !h || h.get() == go; });
  }
  for (auto& ref : entering) {
    Execute<IPointerEnterHandler>(ref.get(), [&](IPointerEnterHandler& x) { x.OnPointerEnter(d); });
    // An object destroyed by its own enter handler is not recorded as hovered.
    if (ref) d.hovered.push_back(ref);
  }
}

// Ends a pointer early. Eligibility is cleared before the release, so a held press gets its up and
// end-drag events without a click, and then the exits follow.
void EventSystem::Abandon(PointerEventData& d) {
  d.eligibleForClick = false;
  if (d.pressed) ProcessRelease(d);
  HandleEnterExit(d, nullptr);
}

}  // namespace engine
