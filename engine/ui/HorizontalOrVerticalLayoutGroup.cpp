/*
 * Measures and places children in a line, with one pair of routines serving both rows and columns.
 * CalcAlongAxis combines the children's sizes and stores the totals in the base class;
 * SetChildrenAlongAxis later reads those totals to share out the real space. Both work from
 * rectChildren_, so the child list must be collected first, and an axis must be measured before it
 * is placed.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) { SetLayoutField(spacing_, s); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth(bool b) { SetLayoutField(childForceExpandWidth_, b); }
void HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight(bool b) { SetLayoutField(childForceExpandHeight_, b); }
void HorizontalOrVerticalLayoutGroup::SetChildControlWidth(bool b) { SetLayoutField(childControlWidth_, b); }
void HorizontalOrVerticalLayoutGroup::SetChildControlHeight(bool b) { SetLayoutField(childControlHeight_, b); }

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
  // An uncontrolled child keeps its own size: minimum and preferred coincide, so lack of space
  // never shrinks its slot.
  if (!controlSize) {
    min = child->sizeDelta()[axis];
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // This reaches uncontrolled children too; their slot grows while the child itself keeps its
  // size.
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
  // True when the axis runs across the line of children: the width of a column or the height of a
  // row. Sizes then combine by maximum instead of by sum.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  for (const RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  // The loop adds a gap after every child, so the last one comes off again. With padding 20,
  // spacing 10 and three minimums of 50 the total is 20 + 180 - 10 = 190. An empty group has no
  // gap to remove and reports its padding alone.
  if (!alongOtherAxis && !rectChildren_.empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  // Keeping preferred at or above minimum means the divisor used for minMaxLerp in
  // SetChildrenAlongAxis cannot be negative.
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const float size = rt->rect().size()[axis];
  const bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
  const bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
  if (alongOtherAxis) {
    const float innerSize = size - padding;
    for (RectTransform* child : rectChildren_) {
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      // The upper bound is at least min because std::clamp needs its low bound not to exceed its
      // high one. With size 200, padding 20, min 50 and preferred 120, a child without flexible
      // size gets 120 and a flexible one the full inner 180.
      const float required = std::clamp(innerSize, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
      const float start = GetStartOffset(axis, required);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        const float offsetInCell = (required - child->sizeDelta()[axis]) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell);
      }
    }
    return;
  }
  float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
  float flexibleMultiplier = 0;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0) {
    // With nobody to take the surplus, the whole line is shifted by the alignment. GetStartOffset
    // adds the padding itself, so it is subtracted from the total here.
    if (GetTotalFlexibleSize(axis) == 0)
      pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
    else if (GetTotalFlexibleSize(axis) > 0)
      flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  // Runs from 0 at the total minimum to 1 at the total preferred size. Below the minimum it stays
  // 0, so children keep their minimum and overflow. Equal totals would divide by zero, and 0 is
  // then right because both ends give the same size.
  float minMaxLerp = 0;
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
  for (RectTransform* child : rectChildren_) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp);
    // For two children of preferred size 100 and flexible size 1 in a group of 400, with padding
    // 20 and spacing 10, the surplus is 400 - 230 = 170 and each child grows by 85 to 185.
    childSize += flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      const float offsetInCell = (childSize - child->sizeDelta()[axis]) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell);
    }
    // Advances by the slot and not by the child's own size, so an uncontrolled child still
    // occupies its full share.
    pos += childSize + spacing_;
  }
}

}  // namespace engine
