/*
 * Reports a UI structure change when a rectangle mask turns on or off.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/UISystem.h"

namespace engine {

void RectMask2D::OnEnable() { UISystem::NoteStructureChange(); }
void RectMask2D::OnDisable() { UISystem::NoteStructureChange(); }

}  // namespace engine
