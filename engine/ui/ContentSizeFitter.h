/*
 * Lets an object size itself during layout: the horizontal and vertical layout calls both go to
 * Fit, while mode setters, enabling, loaded data and changed dimensions mark the layout dirty
 * instead of resizing at once.
 */
#pragma once
#include <string>
#include <tuple>

#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIFields.h"

namespace engine {

// Sizes its own rectangle to its layout's minimum or preferred size (its text, image or
// layout group), per axis.
class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  std::string typeName() const override { return "ContentSizeFitter"; }

  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode m) { SetLayoutField(horizontalFit_, m); }
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode m) { SetLayoutField(verticalFit_, m); }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }
  void OnAfterRead() { SetLayoutDirty(); }
  static constexpr auto Fields() {
    return std::tuple{SW_UI_FIELD(ContentSizeFitter, "horizontalFit", horizontalFit_),
                      SW_UI_FIELD(ContentSizeFitter, "verticalFit", verticalFit_)};
  }

 protected:
  void OnEnable() override { SetLayoutDirty(); }
  void OnDisable() override { MarkLayoutAfterDisable(); }
  void OnRectTransformDimensionsChange() override { SetLayoutDirty(); }

 private:
  // Axis 0 uses horizontalFit_ and 1 uses verticalFit_; the number is also cast to
  // RectTransform::Axis, so pass no other value.
  void Fit(int axis);

  // With both axes unconstrained by default, a new fitter resizes nothing until a mode is set or
  // read.
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
};

}  // namespace engine
