/*
 * Counts the creation and destruction of UI components in one global number, and passes layout
 * changes on to LayoutRebuilder.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectCast.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
uint64_t g_componentEpoch = 1;
}

UIBehaviour::UIBehaviour() { ++g_componentEpoch; }
UIBehaviour::~UIBehaviour() { ++g_componentEpoch; }

uint64_t UIBehaviour::componentEpoch() { return g_componentEpoch; }

RectTransform* UIBehaviour::rectTransform() const { return AsRectTransform(transform()); }

void UIBehaviour::SetLayoutDirty() {
  if (IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Doesn't ask IsActive as SetLayoutDirty does: a component being disabled may no longer count as
// active, yet its surroundings need the rebuild.
void UIBehaviour::MarkLayoutAfterDisable() {
  if (!destroyRequested()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

}  // namespace engine
