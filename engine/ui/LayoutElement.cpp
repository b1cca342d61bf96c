/*
 * Requests a layout rebuild of the element's rectangle, skipping inactive elements in SetDirty and
 * ones being destroyed in OnDisable.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void LayoutElement::SetDirty() {
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::OnDisable() {
  if (!destroyRequested()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
