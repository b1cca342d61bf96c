#pragma once

namespace engine {

class RectTransform;

// The sizes layout groups use for an object, from its enabled layout elements.
class LayoutUtility {
 public:
  // axis 0 = horizontal, 1 = vertical.
  static float GetMinSize(const RectTransform* rt, int axis);
  // Never below the minimum size.
  static float GetPreferredSize(const RectTransform* rt, int axis);
  static float GetFlexibleSize(const RectTransform* rt, int axis);
  static float GetMinWidth(const RectTransform* rt) { return GetMinSize(rt, 0); }
  static float GetMinHeight(const RectTransform* rt) { return GetMinSize(rt, 1); }
  static float GetPreferredWidth(const RectTransform* rt) { return GetPreferredSize(rt, 0); }
  static float GetPreferredHeight(const RectTransform* rt) { return GetPreferredSize(rt, 1); }
  static float GetFlexibleWidth(const RectTransform* rt) { return GetFlexibleSize(rt, 0); }
  static float GetFlexibleHeight(const RectTransform* rt) { return GetFlexibleSize(rt, 1); }
};

}  // namespace engine
