/*
 * Reports a UI structure change when a mask turns on or off.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/UISystem.h"

namespace engine {

void Mask::OnEnable() { UISystem::NoteStructureChange(); }
void Mask::OnDisable() { UISystem::NoteStructureChange(); }

}  // namespace engine
