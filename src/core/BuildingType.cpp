#include "core/BuildingType.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<std::string_view, BuildingType>, 13> kNames{{
    {"Parking", BuildingType::Parking},
    {"Hall", BuildingType::Hall},
    {"Farewell", BuildingType::Farewell},
    {"Embalming", BuildingType::Embalming},
    {"Cemetery", BuildingType::Cemetery},
    {"Staff", BuildingType::Staff},
    {"Vault", BuildingType::Vault},
    {"Memorial", BuildingType::Memorial},
    {"Cremation", BuildingType::Cremation},
    {"CremationIdle", BuildingType::CremationIdle},
    {"BoneAsh", BuildingType::BoneAsh},
    {"WhiteCar", BuildingType::WhiteCar},
    {"Special", BuildingType::Special},
}};
}  // namespace

std::string_view BuildingTypeName(BuildingType type) {
  for (const auto& [name, t] : kNames)
    if (t == type) return name;
  return {};
}

std::optional<BuildingType> ParseBuildingType(std::string_view name) {
  for (const auto& [n, t] : kNames)
    if (n == name) return t;
  return std::nullopt;
}
