#pragma once
// The payload of the upgrade panel's events: 201 ShowUpgradePanel [building, units, callback or
// none, select manager] and 205 UpdateUpgradePanel [building, units]. The view models are shared
// with the model that fills them, so the panel sees each refresh in place and an old building
// view model stays valid after a level-up replaced it.
#include <any>
#include <memory>
#include <optional>
#include <vector>

#include "core/CallBack.h"
#include "core/IEvent.h"
#include "upgrades/BuildingViewModle.h"
#include "upgrades/UnitViewModle.h"

using UnitViewModles = std::vector<std::shared_ptr<UnitViewModle>>;

struct UpgradePanelMsg {
  std::shared_ptr<BuildingViewModle> building;
  UnitViewModles units;
  CallBack onShown;  // 201 only: run when the panel's slide-in ends
  bool isSelecteMangager = false;

  ParamList ShowParams() const {
    return ParamList{building, units, onShown ? std::any(onShown) : std::any(), isSelecteMangager};
  }
  ParamList UpdateParams() const { return ParamList{building, units}; }

  // Nothing when the list does not carry a building view model first and the units second.
  static std::optional<UpgradePanelMsg> Decode(const ParamList* params) {
    if (!params || params->size() < 2) return std::nullopt;
    const auto* building = std::any_cast<std::shared_ptr<BuildingViewModle>>(&(*params)[0]);
    const auto* units = std::any_cast<UnitViewModles>(&(*params)[1]);
    if (!building || !*building || !units) return std::nullopt;
    UpgradePanelMsg msg{*building, *units, nullptr, false};
    if (params->size() > 2)
      if (const auto* cb = std::any_cast<CallBack>(&(*params)[2])) msg.onShown = *cb;
    if (params->size() > 3)
      if (const auto* flag = std::any_cast<bool>(&(*params)[3])) msg.isSelecteMangager = *flag;
    return msg;
  }
};
