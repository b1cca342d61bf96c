#pragma once
// A scene anchor of the upgrade tips: either a next-upgrade pointer or the place, turn and size
// of the upgrade effect, for one unit of one building.
#include <tuple>

#include "core/BuildingType.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class UpgradeTipItem : public engine::Behaviour {
 public:
  BuildingType buildingType = BuildingType::Parking;
  int focusOnUnitId = 0;  // the unit the anchor belongs to, e.g. 1101

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UpgradeTipItem, buildingType), SW_FIELD(UpgradeTipItem, focusOnUnitId)};
  }
};
