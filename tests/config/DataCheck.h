#pragma once
// Cross-reference check of a loaded configuration: every id, table and count that the game's code
// relies on. Each problem names the table, the row and the field.
#include <string>
#include <vector>

#include "config/GameData.h"

// Problems of the tables shared by both worlds (read from any loaded world).
std::vector<std::string> CheckBaseTables(const GameData& gd);
// Problems of one world's own tables.
std::vector<std::string> CheckWorldTables(const GameData& gd, int world);
