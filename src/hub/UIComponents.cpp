/*
 * Registers the interface's component types, then connects the game's services, toasts and pop-up
 * flag to code that doesn't include them directly.
 */
#include "hub/UIComponents.h"

#include "core/GameLinks.h"
#include "hub/HubUIServices.h"
#include "ui/PanelStatus.h"
#include "ui/ToastManager.h"

void UIComponents::Register() {
  RegisterWidgets();
  RegisterPanels();
  UIServices::SetGame(&HubUIServices::Instance());
  GameLinks::showToast = [](const std::string& text, float seconds) { ToastManager::Show(text, seconds); };
  GameLinks::setPopUpShow = [](bool show, const void* panel) { PanelStatus::IsPopUpShow(show, panel); };
}
