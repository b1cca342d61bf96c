/*
 * UpdateSize does the work; the fit setters store a changed mode and log it.
 */
#include "ui/ChildrenSizeFitter.h"

#include <vector>

#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"

void ChildrenSizeFitter::SetHorizontalFit(FitMode mode) {
  if (mode == m_HorizontalFit) return;
  m_HorizontalFit = mode;
  SetDirty();
}

void ChildrenSizeFitter::SetVerticalFit(FitMode mode) {
  if (mode == m_VerticalFit) return;
  m_VerticalFit = mode;
  SetDirty();
}

void ChildrenSizeFitter::SetDirty() { engine::Log::Info("ChangeValue"); }

void ChildrenSizeFitter::UpdateSize() {
  engine::Transform* self = transform();
  // The list is complete before any parent changes, since the moves below alter the tree it was
  // gathered from.
  std::vector<engine::Transform*> rects;
  for (auto* rect : GetComponentsInChildren<engine::RectTransform>(true))
    if (rect != self) rects.push_back(rect);
  engine::Transform* parent = self->parent();
  engine::Vector3 sum = self->position();
  for (engine::Transform* rect : rects) {
    // Lifted out first, so that moving this element does not carry its content along.
    rect->SetParent(parent, true);
    sum += rect->position();
  }
  // The element counts too: itself at x = 0 with rectangles at 3 and 6 moves to 9 / 3 = 3.
  self->SetPosition(sum / static_cast<float>(rects.size() + 1));
  for (engine::Transform* rect : rects) rect->SetParent(self, true);
}
