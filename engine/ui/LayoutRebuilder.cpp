#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {
bool Enabled(const Component* c) {
  auto* b = dynamic_cast<const Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}

template <class I>
bool HasEnabled(const RectTransform* rt) {
  for (const auto& c : rt->gameObject()->components())
    if (dynamic_cast<I*>(c.get()) && Enabled(c.get())) return true;
  return false;
}

template <class I>
bool HasAny(const RectTransform* rt) {
  for (const auto& c : rt->gameObject()->components())
    if (dynamic_cast<I*>(c.get())) return true;
  return false;
}

// Small, per call: an object carries a handful of components.
template <class I>
void Collect(const RectTransform* rt, std::vector<I*>& out) {
  out.clear();
  for (const auto& c : rt->gameObject()->components())
    if (auto* i = dynamic_cast<I*>(c.get()); i && Enabled(c.get())) out.push_back(i);
}

template <class Fn>
void Calculate(RectTransform* rt, Fn&& fn) {
  if (!rt) return;
  std::vector<ILayoutElement*> elements;
  Collect(rt, elements);
  // Without elements or a group here, nothing below feeds into this root.
  if (elements.empty() && !HasAny<ILayoutGroup>(rt)) return;
  const auto& kids = rt->children();
  for (size_t i = 0; i < kids.size(); ++i) Calculate(dynamic_cast<RectTransform*>(kids[i]), fn);
  for (ILayoutElement* e : elements) fn(*e);
}

template <class Fn>
void Control(RectTransform* rt, Fn&& fn) {
  if (!rt) return;
  std::vector<ILayoutController*> controllers;
  Collect(rt, controllers);
  if (controllers.empty()) return;
  for (ILayoutController* c : controllers)
    if (dynamic_cast<ILayoutSelfController*>(c)) fn(*c);
  for (ILayoutController* c : controllers)
    if (!dynamic_cast<ILayoutSelfController*>(c)) fn(*c);
  const auto& kids = rt->children();
  for (size_t i = 0; i < kids.size(); ++i) Control(dynamic_cast<RectTransform*>(kids[i]), fn);
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rt) {
  if (!rt || !Alive(rt)) return;
  RectTransform* root = rt;
  for (;;) {
    auto* parent = dynamic_cast<RectTransform*>(root->parent());
    if (!parent || !HasEnabled<ILayoutGroup>(parent)) break;
    root = parent;
  }
  if (root == rt && !HasEnabled<ILayoutController>(rt)) return;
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
