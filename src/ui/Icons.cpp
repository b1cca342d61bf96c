/*
 * The member call applies the shared rule to its own list; several icons of one kind show
 * together, and entries without an object are skipped.
 */
#include "ui/Icons.h"

void Icons::ShowIcon(ResourcesType resourcesType) { ShowIcon(resourcesIcons, resourcesType); }

void Icons::ShowIcon(const std::vector<ResourcesIcon>& icons, ResourcesType resourcesType) {
  for (const ResourcesIcon& icon : icons)
    if (engine::GameObject* obj = icon.iconObj.get()) obj->SetActive(icon.resourcesType == resourcesType);
}
