/*
 * Notes a structure change when a group is enabled, disabled, read from data or switches
 * ignoreParentGroups, since canvases cache the chains built from it.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UISystem.h"

namespace engine {

void CanvasGroup::SetIgnoreParentGroups(bool i) {
  if (i == ignoreParentGroups_) return;
  ignoreParentGroups_ = i;
  UISystem::NoteStructureChange();
}

void CanvasGroup::OnEnable() { UISystem::NoteStructureChange(); }
void CanvasGroup::OnDisable() { UISystem::NoteStructureChange(); }

void CanvasGroup::OnAfterRead() {
  alpha_ = Mathf::Clamp01(alpha_);
  UISystem::NoteStructureChange();
}

}  // namespace engine
