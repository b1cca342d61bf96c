#pragma once
// Building ids. A unit id is the building id times 100 plus a number (1401: cemetery rows).
#include <optional>
#include <string_view>

enum class BuildingType {
  Parking = 10,
  Hall = 11,           // reception
  Farewell = 12,       // church
  Embalming = 13,      // morgue
  Cemetery = 14,
  Staff = 15,          // staff lounge
  Vault = 16,
  Memorial = 17,
  Cremation = 18,
  CremationIdle = 19,  // the families' waiting room
  BoneAsh = 20,        // columbarium
  WhiteCar = 21,       // buggies
  Special = 22,
};

// "Parking", "Hall", ...: the names configuration rows use.
std::string_view BuildingTypeName(BuildingType type);
// A building by its exact name; nothing for any other text.
std::optional<BuildingType> ParseBuildingType(std::string_view name);
// The building as the player knows it ("Reception" for "Hall"); a name that is no building's
// comes back as it is.
std::string_view BuildingWord(BuildingType type);
std::string_view BuildingWord(std::string_view name);
