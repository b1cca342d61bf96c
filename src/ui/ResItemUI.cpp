/*
 * Passes the kind to the icon set and the text to its label.
 */
#include "ui/ResItemUI.h"

void ResItemUI::ShowResItem(ResourcesType type, const std::string& tipStr) {
  if (Icons* set = icons.get()) set->ShowIcon(type);
  if (engine::Text* text = tipText.get()) text->SetText(tipStr);
}
