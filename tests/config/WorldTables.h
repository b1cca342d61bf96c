#pragma once
// Installs a world's tables, read from JSON, as the game's tables of world 1 on an empty base.
#include <gtest/gtest.h>

#include <memory>

#include "config/DataManager.h"
#include "config/G.h"
#include "config/GameData.h"

inline ::testing::AssertionResult InstallWorldTables(const char* worldJson) {
  auto base = std::make_unique<GameData>();
  auto world = std::make_unique<GameData>();
  DataManager::ReadResult r;
  if (!DataManager::ReadInto(engine::Json::parse(worldJson), *world, "world", r))
    return ::testing::AssertionFailure() << r.error;
  base->InitGameSceneData(std::move(*world));
  base->Init();
  G::dc.gd = std::move(base);
  G::dc.gameDataId = 1;
  return ::testing::AssertionSuccess();
}
