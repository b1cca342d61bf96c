/*
 * Answers size queries per axis by letting an object's live layout elements compete for each
 * property. LayoutProperty holds the contest and the public methods pick the property to compare.
 * A null object or one without a usable value gets 0.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

namespace {
// The winning value of one layout property among the object's enabled layout elements, or
// `fallback` when none has an opinion.
template <class Fn>
float LayoutProperty(const RectTransform* rt, Fn&& property, float fallback) {
  if (!rt) return fallback;
  float value = fallback;
  int bestPriority = std::numeric_limits<int>::min();
  for (const auto& [owner, e] : rt->uiParts().elements) {
    if (!owner->IsLive()) continue;
    float v = property(*e);
    // A negative value means the element has no opinion, so it can't win even with the highest
    // priority.
    if (v < 0) continue;
    int p = e->layoutPriority();
    // Priority beats size, and size decides ties: 50 and 80 at priority 0 give 80, but a 30 at
    // priority 1 replaces both.
    if (p > bestPriority) {
      bestPriority = p;
      value = v;
    } else if (p == bestPriority && v > value) {
      value = v;
    }
  }
  return value;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rt, int axis) {
  return axis == 0 ? LayoutProperty(rt, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : LayoutProperty(rt, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rt, int axis) {
  float pref = axis == 0
                   ? LayoutProperty(rt, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                   : LayoutProperty(rt, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  // A preferred width of 40 with a minimum of 60 yields 60.
  return std::max(GetMinSize(rt, axis), pref);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rt, int axis) {
  return axis == 0 ? LayoutProperty(rt, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : LayoutProperty(rt, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

}  // namespace engine
