/*
 * Keeps the list of panels that hold the pop-up flag, each at most once, and counts the clears.
 */
#include "ui/PanelStatus.h"

#include <algorithm>

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"

void PanelStatus::IsPopUpShow(bool value, const void* panel) {
  if (value && IsUpgradePanelShow)
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
  // Searched only after the event: its handlers run at once and may change holders.
  auto held = std::find(holders.begin(), holders.end(), panel);
  if (value) {
    if (held == holders.end()) holders.push_back(panel);
    return;
  }
  ++clears;
  if (held != holders.end()) holders.erase(held);
}

void PanelStatus::IsPopUpShow(bool value) {
  if (value) {
    IsPopUpShow(true, nullptr);
    return;
  }
  ++clears;
  holders.clear();
}
