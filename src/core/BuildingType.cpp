/*
 * Answers every lookup between building id, configuration name and player-facing word by scanning
 * one constant table, so a new building needs a single row here. The returned views point at
 * string literals, except where BuildingWord hands an unknown name back.
 */
#include "core/BuildingType.h"

#include <array>

namespace {
struct Named {
  std::string_view name;  // the configuration rows' name
  BuildingType type;
  std::string_view word;  // what every text the player reads calls it
};
// The size must equal the number of rows: a spare element would have an empty name, and
// ParseBuildingType would then accept empty text.
constexpr std::array<Named, 13> kNames{{
    {"Parking", BuildingType::Parking, "Parking"},
    {"Hall", BuildingType::Hall, "Reception"},
    {"Farewell", BuildingType::Farewell, "Church"},
    {"Embalming", BuildingType::Embalming, "Morgue"},
    {"Cemetery", BuildingType::Cemetery, "Cemetery"},
    {"Staff", BuildingType::Staff, "Staff lounge"},
    {"Vault", BuildingType::Vault, "Vault"},
    {"Memorial", BuildingType::Memorial, "Memorial"},
    {"Cremation", BuildingType::Cremation, "Crematorium"},
    {"CremationIdle", BuildingType::CremationIdle, "Waiting room"},
    {"BoneAsh", BuildingType::BoneAsh, "Columbarium"},
    {"WhiteCar", BuildingType::WhiteCar, "Buggies"},
    {"Special", BuildingType::Special, "Special"},
}};
}  // namespace

std::string_view BuildingTypeName(BuildingType type) {
  for (const Named& n : kNames)
    if (n.type == type) return n.name;
  return {};
}

std::string_view BuildingWord(BuildingType type) {
  for (const Named& n : kNames)
    if (n.type == type) return n.word;
  return {};
}

// "Hall" parses to BuildingType::Hall and gives "Reception". An unknown name returns the caller's
// own view, valid only as long as the caller's text.
std::string_view BuildingWord(std::string_view name) {
  const std::optional<BuildingType> type = ParseBuildingType(name);
  return type ? BuildingWord(*type) : name;
}

std::optional<BuildingType> ParseBuildingType(std::string_view name) {
  for (const Named& n : kNames)
    if (n.name == name) return n.type;
  return std::nullopt;
}
