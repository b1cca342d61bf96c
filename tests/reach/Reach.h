#pragma once
// What a finger can press: every button a screen shows as usable must have its centre on the
// 540 x 960 screen and be the topmost hit there. A button inside a scroll view is first scrolled
// into view, as a player drags it there; a full-screen catcher (a tap anywhere off a panel) needs
// only some point of the screen that reaches it; what a pop-up's dim is drawn over waits for the
// pop-up. Failures carry the button's scene path.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

namespace reach {

inline constexpr float kScreenW = 540, kScreenH = 960;

struct Failure {
  std::string path, reason;
};

inline std::string PathOf(const engine::Transform* t) {
  std::string path;
  for (; t; t = t->parent()) path = path.empty() ? t->name() : t->name() + "/" + path;
  return path;
}

struct Box {
  float left = 0, bottom = 0, right = 0, top = 0;
  engine::Vector2 Centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
  float Area() const { return std::max(0.0f, right - left) * std::max(0.0f, top - bottom); }
};

inline Box BoxOf(engine::Transform* t) {
  auto* rect = dynamic_cast<engine::RectTransform*>(t);
  if (!rect) return {};
  const auto k = rect->GetWorldCorners();
  return {std::min(k[0].x, k[2].x), std::min(k[0].y, k[2].y), std::max(k[0].x, k[2].x), std::max(k[0].y, k[2].y)};
}

// The opacity the groups above it leave a button (a faded button is not shown as usable).
inline float GroupAlpha(engine::Transform* t) {
  float alpha = 1;
  for (; t; t = t->parent())
    if (auto* g = t->gameObject()->GetComponent<engine::CanvasGroup>()) alpha *= g->alpha();
  return alpha;
}

inline bool ShownUsable(engine::Button* b) {
  if (!b->gameObject()->activeInHierarchy() || !b->enabled() || !b->IsInteractable()) return false;
  if (GroupAlpha(b->transform()) < 0.01f) return false;
  return BoxOf(b->transform()).Area() > 1;
}

// Moves every scroll view around the button so that the button lies inside its view.
inline void BringIntoView(engine::Button* b) {
  for (engine::Transform* t = b->transform()->parent(); t; t = t->parent()) {
    auto* scroll = t->gameObject()->GetComponent<engine::ScrollRect>();
    engine::RectTransform* content = scroll ? scroll->content() : nullptr;
    if (!content) continue;
    engine::UISystem::Get().FlushLayout();
    engine::RectTransform* view = scroll->viewport() ? scroll->viewport() : scroll->rectTransform();
    const Box v = BoxOf(view), box = BoxOf(b->transform());
    engine::Vector2 shift{0, 0};
    if (scroll->horizontal()) {
      if (box.left < v.left) shift.x = v.left - box.left;
      else if (box.right > v.right) shift.x = v.right - box.right;
    }
    if (scroll->vertical()) {
      if (box.bottom < v.bottom) shift.y = v.bottom - box.bottom;
      else if (box.top > v.top) shift.y = v.top - box.top;
    }
    const engine::Vector3 scale = view->lossyScale();
    if (shift == engine::Vector2{0, 0} || scale.x == 0 || scale.y == 0) continue;
    scroll->StopMovement();
    content->SetAnchoredPosition(content->anchoredPosition() + engine::Vector2{shift.x / scale.x, shift.y / scale.y});
  }
}

// Depth-first position of a transform among everything under the root: later ones draw on top.
inline int DrawRank(engine::Transform* root, const engine::Transform* t) {
  int rank = 0;
  std::vector<engine::Transform*> stack{root};
  while (!stack.empty()) {
    engine::Transform* n = stack.back();
    stack.pop_back();
    if (n == t) return rank;
    ++rank;
    const auto& kids = n->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
  }
  return -1;
}

inline bool IsAncestor(const engine::Transform* a, const engine::Transform* of) {
  for (const engine::Transform* t = of; t; t = t->parent())
    if (t == a) return true;
  return false;
}

inline bool TakesTaps(engine::GameObject* go) {
  for (const auto& c : go->components())
    if (dynamic_cast<engine::IPointerClickHandler*>(c.get()) || dynamic_cast<engine::IPointerDownHandler*>(c.get()))
      return true;
  return false;
}

// A tap at `at` reaches the button: the topmost hit is the button or a part of it, or the control
// the button belongs to takes the tap for it (a switch's track for its knob).
inline bool Reaches(engine::Vector2 at, engine::Button* b, std::string& topmost) {
  const engine::RaycastResult hit = engine::EventSystem::current()->Raycast(at);
  topmost = hit.gameObject ? PathOf(hit.gameObject->transform()) : "nothing";
  for (engine::Transform* t = hit.gameObject ? hit.gameObject->transform() : nullptr; t; t = t->parent()) {
    if (t == b->transform()) return true;
    if (TakesTaps(t->gameObject())) return IsAncestor(t, b->transform());
  }
  return false;
}

inline bool FullScreen(engine::Transform* t) { return BoxOf(t).Area() >= 0.8f * kScreenW * kScreenH; }

// The full-screen graphics that catch taps (the dims of pop-ups, a guide's touch area): what they
// are drawn over waits for them to go, and is not shown as usable meanwhile.
inline std::vector<engine::Transform*> Blockers(engine::Transform* root) {
  std::vector<engine::Transform*> out;
  for (engine::Graphic* g : root->gameObject()->GetComponentsInChildren<engine::Graphic>(false))
    if (g->raycastTarget() && g->isActiveAndEnabled() && FullScreen(g->transform())) out.push_back(g->transform());
  return out;
}

inline bool BehindABlocker(engine::Transform* root, engine::Button* b, const std::vector<engine::Transform*>& blockers) {
  const int rank = DrawRank(root, b->transform());
  for (engine::Transform* blocker : blockers)
    if (!IsAncestor(blocker, b->transform()) && DrawRank(root, blocker) > rank) return true;
  return false;
}

// Checks every button under `root` that is shown as usable; `checked` counts them.
inline std::vector<Failure> Check(engine::Transform* root, int* checked = nullptr) {
  std::vector<Failure> failures;
  std::vector<engine::Button*> buttons;
  const std::vector<engine::Transform*> blockers = Blockers(root);
  for (engine::Button* b : root->gameObject()->GetComponentsInChildren<engine::Button>(false))
    if (ShownUsable(b) && !BehindABlocker(root, b, blockers)) buttons.push_back(b);
  if (checked) *checked = static_cast<int>(buttons.size());
  for (engine::Button* b : buttons) {
    BringIntoView(b);
    const Box box = BoxOf(b->transform());
    std::string topmost;
    if (FullScreen(b->transform())) {
      bool any = false;
      for (int i = 0; i < 9 && !any; ++i)
        for (int j = 0; j < 16 && !any; ++j)
          any = Reaches({(i + 0.5f) * kScreenW / 9, (j + 0.5f) * kScreenH / 16}, b, topmost);
      if (!any) failures.push_back({PathOf(b->transform()), "a full-screen catcher that no point of the screen reaches"});
      continue;
    }
    const engine::Vector2 c = box.Centre();
    if (c.x < 0 || c.x > kScreenW || c.y < 0 || c.y > kScreenH) {
      failures.push_back({PathOf(b->transform()), "its centre is off the screen"});
      continue;
    }
    if (Reaches(c, b, topmost)) continue;
    // Another screen's full-screen cover (a loading screen over every canvas) holds every button.
    const engine::RaycastResult hit = engine::EventSystem::current()->Raycast(c);
    if (hit.gameObject && FullScreen(hit.gameObject->transform()) && DrawRank(root, hit.gameObject->transform()) < 0)
      continue;
    failures.push_back({PathOf(b->transform()), "covered at its centre by " + topmost});
  }
  return failures;
}

inline std::string Describe(const std::vector<Failure>& failures) {
  std::string out;
  for (const Failure& f : failures) out += "\n  " + f.path + ": " + f.reason;
  return out;
}

}  // namespace reach
