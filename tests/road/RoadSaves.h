#pragma once
// Saves of a player past the tutorial, written through the game's own preference store: a first
// hour of world 1 with money for the first units, and a late game of a world with every
// building and unit at the top of its tables and the fastest spawn. The late game's levels are
// read from the shipped tables, so a table that grows grows the save with it; the crematorium
// wing's buildings (17..21) get their levels whenever the world's tables carry them, and in the
// first world the wing is open, so its rooms, furnaces and buggies are at work from the start.
#include <algorithm>
#include <filesystem>
#include <string>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "engine/core/Engine.h"
#include "engine/data/SqlitePrefsStore.h"
#include "facilities/final_rest/Crematorium.h"
#include "goals/StarRewardPanel.h"

namespace roadsave {

inline constexpr int kFirstHourMoney = 2000;
inline constexpr int kLateMoney = 50'000'000;

// Tutorial done in `world` (and the first world, which every player passes through).
inline void TutorialDone(engine::PrefsStore& s, int world) {
  s.Set("NewbieGuide1", 1);
  s.Set("NewbieGuide" + std::to_string(world), 1);
  s.Set(G::WORLD, world);
}

inline void FirstHour(const std::filesystem::path& dataDir, int money = kFirstHourMoney) {
  auto s = engine::SqlitePrefsStore::Open(dataDir);
  TutorialDone(*s, 1);
  s->Set(std::string(G::MONEY) + "1", money);
  s->Commit();
}

// The top level of every building of `world` and of every unit its last row shows, written into
// `store` from the current engine's tables; false when the world's tables do not load.
inline bool LateGameInto(engine::PrefsStore& store, int world) {
  G::dc.gd.reset();
  if (!G::dc.Load(world) || !G::dc.gd) return false;
  GameData& gd = *G::dc.gd;
  engine::PrefsStore* s = &store;
  TutorialDone(*s, world);
  const std::string w = std::to_string(world);
  for (int building = 10; building <= 21; ++building) {
    const auto* table = gd.BuildingTable(building);
    if (!table || table->empty()) continue;
    const BuildingDataTable& top = table->back();
    s->Set(w + "_" + std::to_string(building), static_cast<int>(table->size()));
    for (size_t i = 0; i < top.unitDataIDList.size(); ++i) {
      const int dataId = top.unitDataIDList[i];
      const auto unit = gd.idUnitDict.find(dataId);
      if (unit == gd.idUnitDict.end() || !unit->second) continue;
      const int level = i < top.maxLevel.size() ? std::max(1, top.maxLevel[i]) : 1;
      s->Set(w + "_" + std::to_string(unit->second->unitID) + "_" + std::to_string(dataId), level);
    }
  }
  int topStar = 0;
  for (const auto& [star, row] : gd.starLevelRelationConfigDict) topStar = std::max(topStar, star);
  s->Set(G::SCENE_STAR + w, topStar);
  // Every star's reward was taken on the way.
  for (int star = 1; star <= topStar; ++star) s->Set(StarRewardPanel::kTakenKey + w + std::to_string(star), 1);
  s->Set(G::MONEY + w, kLateMoney);
  if (world == 1) s->Set(Crematorium::CREMATORIUM_UNLOCK, 1);
  G::dc.gd.reset();
  return true;
}

// LateGameInto a save in `dataDir`, with the tables of `resources`.
inline bool LateGame(const std::filesystem::path& dataDir, int world, const std::filesystem::path& resources) {
  engine::Engine e;
  e.SetResourceRoot(resources);
  auto s = engine::SqlitePrefsStore::Open(dataDir);
  if (!LateGameInto(*s, world)) return false;
  s->Commit();
  return true;
}

}  // namespace roadsave
