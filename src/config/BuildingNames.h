#pragma once
// The name a player knows a building by, for every text that shows one. The tables name some
// buildings by what they hold ("BoneAsh") rather than by the word a player would use.
#include <string>

// By building id; the table's own name where it reads as a name, empty for an unknown id.
std::string BuildingDisplayName(int buildingId);
