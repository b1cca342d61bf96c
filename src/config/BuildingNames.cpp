#include "config/BuildingNames.h"

#include <string_view>
#include <utility>

#include "config/G.h"
#include "config/GameData.h"

namespace {
// Table names that are not words a player reads, and what the game calls those buildings.
constexpr std::pair<std::string_view, std::string_view> kPlayerWords[] = {
    {"BoneAsh", "Columbarium"}, {"WhiteCar", "Buggies"}, {"CremationIdle", "Waiting room"}};
}  // namespace

std::string BuildingDisplayName(int buildingId) {
  const GameData* gd = G::dc.gd.get();
  if (!gd) return {};
  auto it = gd->idBuilingDict.find(buildingId);
  if (it == gd->idBuilingDict.end() || !it->second) return {};
  const std::string& name = it->second->name;
  for (const auto& [table, word] : kPlayerWords)
    if (name == table) return std::string(word);
  return name;
}
