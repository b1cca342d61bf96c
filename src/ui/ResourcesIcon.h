#pragma once
// One icon and the resource kind it stands for.
#include <tuple>

#include "config/ConfigEnums.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"

struct ResourcesIcon {
  ResourcesType resourcesType = ResourcesType::None;
  engine::Ref<engine::GameObject> iconObj;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ResourcesIcon, resourcesType), SW_FIELD(ResourcesIcon, iconObj)};
  }
};
