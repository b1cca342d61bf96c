#include "ui/PanelStatus.h"

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"

void PanelStatus::IsPopUpShow(bool value) {
  if (value && IsUpgradePanelShow)
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
  if (!value) ++clears;
  isPopUpShow = value;
}
