#pragma once
// Marks a tappable unit object (tag "unit"): the building it belongs to and its unit tag.
#include "core/BuildingType.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class BuildingTag : public engine::Behaviour {
 public:
  BuildingType buildingType = BuildingType::Parking;
  int tagId = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BuildingTag, buildingType), SW_FIELD(BuildingTag, tagId)};
  }
};
