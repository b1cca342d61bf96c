#pragma once
// A cost or grant (ResourcesUsed) and a reward (ResourcesReward) as a resource kind and an
// amount. Tables may give the kind by name in resourceTypeStr, which then wins over the number.
#include <string>
#include <tuple>

#include "config/ConfigEnums.h"
#include "engine/data/Record.h"

struct ResourcesUsed {
  ResourcesType resourceType = ResourcesType::None;
  std::string resourceTypeStr;
  int useValue = 0;

  ResourcesUsed() = default;
  ResourcesUsed(ResourcesType type, int value) : resourceType(type), useValue(value) {}
  // A kind by name, parsed at once.
  explicit ResourcesUsed(std::string typeName);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ResourcesUsed, resourceType), SW_FIELD(ResourcesUsed, resourceTypeStr),
                      SW_FIELD(ResourcesUsed, useValue)};
  }
  void OnAfterRead();
};

struct ResourcesReward {
  ResourcesType resourceType = ResourcesType::None;
  std::string resourceTypeStr;
  int rewardValue = 0;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ResourcesReward, resourceType), SW_FIELD(ResourcesReward, resourceTypeStr),
                      SW_FIELD(ResourcesReward, rewardValue)};
  }
  void OnAfterRead();
};
