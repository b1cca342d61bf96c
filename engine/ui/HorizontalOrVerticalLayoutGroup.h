#pragma once
#include <tuple>

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart. With control child size the group sets the
// children's sizes from their layout sizes (between minimum and preferred as space allows,
// then sharing what is left by flexible size); child force expand gives each child at least
// flexible size 1 so they fill the group.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s);
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  void SetChildForceExpandWidth(bool b);
  bool childForceExpandHeight() const { return childForceExpandHeight_; }
  void SetChildForceExpandHeight(bool b);
  bool childControlWidth() const { return childControlWidth_; }
  void SetChildControlWidth(bool b);
  bool childControlHeight() const { return childControlHeight_; }
  void SetChildControlHeight(bool b);

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

  template <class T>
  static constexpr auto HorizontalOrVerticalFields() {
    return std::tuple_cat(LayoutGroupFields<T>(),
                          std::tuple{SW_UI_FIELD(T, "spacing", spacing_),
                                     SW_UI_FIELD(T, "childForceExpandWidth", childForceExpandWidth_),
                                     SW_UI_FIELD(T, "childForceExpandHeight", childForceExpandHeight_),
                                     SW_UI_FIELD(T, "childControlWidth", childControlWidth_),
                                     SW_UI_FIELD(T, "childControlHeight", childControlHeight_)});
  }

  float spacing_ = 0;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
  bool childControlWidth_ = true;
  bool childControlHeight_ = true;

 private:
  void GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min,
                     float& preferred, float& flexible) const;
};

}  // namespace engine
