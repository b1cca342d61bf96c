#pragma once
// An authoring tool that recentres an element on its content: it moves to the mean position of
// its whole subtree and takes every rectangle below it as a direct child, each where it stood.
// The fit modes are recorded only; they change no size.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class ChildrenSizeFitter : public engine::Behaviour {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit() const { return m_HorizontalFit; }
  void SetHorizontalFit(FitMode mode);
  FitMode verticalFit() const { return m_VerticalFit; }
  void SetVerticalFit(FitMode mode);
  void UpdateSize();

  FitMode m_HorizontalFit = FitMode::Unconstrained;
  FitMode m_VerticalFit = FitMode::Unconstrained;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ChildrenSizeFitter, m_HorizontalFit), SW_FIELD(ChildrenSizeFitter, m_VerticalFit)};
  }
  static constexpr auto Calls() { return std::tuple{SW_CALL(ChildrenSizeFitter, UpdateSize)}; }

 private:
  void SetDirty();
};
