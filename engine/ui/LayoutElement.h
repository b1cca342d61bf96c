/*
 * Stores layout sizes chosen by hand and reports them through the layout interfaces. The setters
 * go through SetLayoutField, and being enabled, disabled or moved to another parent also asks for
 * a new layout, because each of these can change what the surrounding group measures.
 */
#pragma once
#include <string>
#include <tuple>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIFields.h"

namespace engine {

// Overrides an object's layout sizes (a negative value leaves that one to the other
// elements), or takes the object out of its group's layout.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
 public:
  std::string typeName() const override { return "LayoutElement"; }

  // LayoutGroup checks this while collecting children; one live ignorer returning true is enough
  // to keep the object out of the group's list.
  bool ignoreLayout() const override { return ignoreLayout_; }
  void SetIgnoreLayout(bool i) { SetLayoutField(ignoreLayout_, i); }
  float minWidth() const override { return minWidth_; }
  void SetMinWidth(float v) { SetLayoutField(minWidth_, v); }
  float minHeight() const override { return minHeight_; }
  void SetMinHeight(float v) { SetLayoutField(minHeight_, v); }
  float preferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float v) { SetLayoutField(preferredWidth_, v); }
  float preferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float v) { SetLayoutField(preferredHeight_, v); }
  float flexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float v) { SetLayoutField(flexibleWidth_, v); }
  float flexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float v) { SetLayoutField(flexibleHeight_, v); }
  int layoutPriority() const override { return layoutPriority_; }
  void SetLayoutPriority(int p) { SetLayoutField(layoutPriority_, p); }

  // Values filled in through Fields() do not pass through the setters, so one request here covers
  // them all.
  void OnAfterRead() { SetLayoutDirty(); }
  static constexpr auto Fields() {
    return std::tuple{SW_UI_FIELD(LayoutElement, "ignoreLayout", ignoreLayout_),
                      SW_UI_FIELD(LayoutElement, "minWidth", minWidth_),
                      SW_UI_FIELD(LayoutElement, "minHeight", minHeight_),
                      SW_UI_FIELD(LayoutElement, "preferredWidth", preferredWidth_),
                      SW_UI_FIELD(LayoutElement, "preferredHeight", preferredHeight_),
                      SW_UI_FIELD(LayoutElement, "flexibleWidth", flexibleWidth_),
                      SW_UI_FIELD(LayoutElement, "flexibleHeight", flexibleHeight_),
                      SW_UI_FIELD(LayoutElement, "layoutPriority", layoutPriority_)};
  }

 protected:
  void OnEnable() override { SetLayoutDirty(); }
  // A disabled element's overrides no longer apply, so the layout has to be worked out again
  // without them.
  void OnDisable() override { MarkLayoutAfterDisable(); }
  void OnTransformParentChanged() override { SetLayoutDirty(); }

 private:
  bool ignoreLayout_ = false;
  // Negative means no opinion, so -1 leaves the size to other elements. Zero is a real value and
  // does override them.
  float minWidth_ = -1;
  float minHeight_ = -1;
  float preferredWidth_ = -1;
  float preferredHeight_ = -1;
  float flexibleWidth_ = -1;
  float flexibleHeight_ = -1;
  // One above the interface's default of 0, so these sizes win over those of an Image on the same
  // object. With a sprite 64 wide, preferredWidth_ of 100 gives 100, while -1 falls back to 64.
  int layoutPriority_ = 1;
};

}  // namespace engine
