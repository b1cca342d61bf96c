/*
 * Works out which layout root a change affects and runs the layout passes over that root's
 * subtree. MarkLayoutForRebuild climbs to a root and queues it with UISystem; Rebuild does the
 * work with two recursive walks. Calculate visits children before their parent, so sizes flow up,
 * and Control visits a parent before its children, so placement flows down. Horizontal is finished
 * before vertical starts, so vertical inputs can depend on the widths just set. Both walks skip
 * components that aren't live.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <utility>
#include <vector>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectCast.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
template <class List>
bool AnyLive(const List& list) {
  for (const auto& entry : list)
    if (entry.first->IsLive()) return true;
  return false;
}

bool HasLiveGroup(const RectTransform* rt) {
  for (const UIBehaviour* g : rt->uiParts().groups)
    if (g->IsLive()) return true;
  return false;
}

template <class Fn>
void Calculate(RectTransform* rt, Fn&& fn) {
  if (!rt) return;
  // Without elements or a group here, nothing below feeds into this root.
  if (rt->uiParts().elements.empty() && rt->uiParts().groups.empty()) return;
  const auto& kids = rt->children();
  for (size_t i = 0; i < kids.size(); ++i) Calculate(AsRectTransform(kids[i]), fn);
  // By index, fetching again: the calls may create UI components and so renew the cache.
  for (size_t i = 0; i < rt->uiParts().elements.size(); ++i) {
    auto [owner, e] = rt->uiParts().elements[i];
    if (owner->IsLive()) fn(*e);
  }
}

template <class Fn>
void Control(RectTransform* rt, Fn&& fn) {
  if (!rt) return;
  // An object without a live controller ends the descent, so nothing below it is placed from this
  // root.
  if (!AnyLive(rt->uiParts().selfControllers) && !AnyLive(rt->uiParts().controllers)) return;
  // Controllers of their own rectangle first, then those of the children; by index as above.
  for (size_t i = 0; i < rt->uiParts().selfControllers.size(); ++i) {
    auto [owner, c] = rt->uiParts().selfControllers[i];
    if (owner->IsLive()) fn(*c);
  }
  for (size_t i = 0; i < rt->uiParts().controllers.size(); ++i) {
    auto [owner, c] = rt->uiParts().controllers[i];
    if (owner->IsLive()) fn(*c);
  }
  const auto& kids = rt->children();
  for (size_t i = 0; i < kids.size(); ++i) Control(AsRectTransform(kids[i]), fn);
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
  if (!rt || !Alive(rt)) return;
  RectTransform* root = rt;
  for (;;) {
    auto* parent = AsRectTransform(root->parent());
    // The chain of groups must be unbroken: with live groups on A and B in A > B > C, marking C
    // queues A, but without B's group the climb stops at once and C stays its own root.
    if (!parent || !HasLiveGroup(parent)) break;
    root = parent;
  }
  if (root == rt && !AnyLive(rt->uiParts().selfControllers) && !AnyLive(rt->uiParts().controllers)) return;
  UISystem& ui = UISystem::Get();
  if (ui.rebuildingLayout()) return;
  ui.QueueLayout(root);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* root) {
  UISystem& ui = UISystem::Get();
  ui.FlushLayout();
  ui.RebuildImmediate(root);
}

void LayoutRebuilder::Rebuild(RectTransform* root) {
  if (!root) return;
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
  Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
  Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

}  // namespace engine
