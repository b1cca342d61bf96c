/*
 * Collects the children that take part in a layout, keeps the totals measured for each axis and
 * converts positions into child rectangles. The horizontal input pass rebuilds the child list, and
 * later passes reuse it, so it must run first. Changes to the group's size, children or parent
 * request a new layout.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
bool IgnoresLayout(const RectTransform* rt) {
  for (const auto& [owner, ignorer] : rt->uiParts().ignorers)
    if (owner->IsLive() && ignorer->ignoreLayout()) return true;
  return false;
}
}  // namespace

void LayoutGroup::SetPadding(const RectOffset& p) { SetLayoutField(padding_, p); }
void LayoutGroup::SetChildAlignment(TextAnchor a) { SetLayoutField(childAlignment_, a); }

void LayoutGroup::CalculateLayoutInputHorizontal() {
  // Cleared before the early return, so a group without a rectangle ends up with no children and
  // not with a stale list.
  rectChildren_.clear();
  RectTransform* rt = rectTransform();
  if (!rt) return;
  for (Transform* t : rt->children()) {
    auto* child = dynamic_cast<RectTransform*>(t);
    // Plain transforms, inactive objects and children already due for destruction take up no
    // space.
    if (!child || !child->gameObject()->activeInHierarchy() || child->destroyRequested()) continue;
    if (IgnoresLayout(child)) continue;
    rectChildren_.push_back(child);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalAlignment(childAlignment_) : VerticalAlignment(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const float required = requiredSpaceWithoutPadding + padding;
  const RectTransform* rt = rectTransform();
  const float available = rt ? rt->rect().size()[axis] : 0.0f;
  const float surplus = available - required;
  // Padding 10 left and 20 right in a width of 300 leaves a surplus of 170 for content of 100;
  // centred, it starts at 10 + 85 = 95. A negative surplus moves right-aligned content out past
  // the left padding.
  return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) const {
  SetChildAlongAxis(child, axis, pos, child->sizeDelta()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) const {
  if (!child) return;
  Vector2 sd = child->sizeDelta(), ap = child->anchoredPosition();
  sd[axis] = size;
  // Converts a distance from the top left edge into a pivot position. For pos 10, size 40 and
  // pivot 0.5, x becomes 30 and y becomes -30, since local y points up while pos grows downward.
  ap[axis] = axis == 0 ? pos + size * child->pivot()[axis] : -pos - size * (1.0f - child->pivot()[axis]);
  // Both anchors sit at the parent's top left corner, so the size delta is the child's actual
  // size, whatever the parent's.
  child->SetLayoutValues({0, 1}, {0, 1}, ap, sd);
}

void LayoutGroup::OnEnable() { SetLayoutDirty(); }
void LayoutGroup::OnDisable() { MarkLayoutAfterDisable(); }
void LayoutGroup::OnRectTransformDimensionsChange() { SetLayoutDirty(); }
void LayoutGroup::OnTransformChildrenChanged() { SetLayoutDirty(); }
void LayoutGroup::OnTransformParentChanged() { SetLayoutDirty(); }

}  // namespace engine
