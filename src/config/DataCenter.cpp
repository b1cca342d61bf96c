/*
 * Builds one world's configuration from two JSON tables and publishes it in gd. Load reads the
 * base table into a fresh GameData, reads the per-world table into a second one, lays the second
 * over the first and then builds the lookup data. gd and gameDataId are set together as the last
 * step, so a failure midway leaves gd absent.
 */
#include "config/DataCenter.h"

#include <string>

#include "config/DataManager.h"
#include "core/Log.h"

namespace {

constexpr const char* kBaseTable = "game_data";
constexpr const char* kWorldTablePrefix = "GameData/game_scene_data_";

const char* Describe(DataManager::ReadStatus s) {
  switch (s) {
    case DataManager::ReadStatus::Missing: return "is missing";
    case DataManager::ReadStatus::Empty: return "is empty";
    default: return "cannot be read";
  }
}

bool Fail(int index, const std::string& why) {
  Log::Error("Configuration of world {} not loaded: {}", index, why);
  return false;
}

}  // namespace

bool DataCenter::Load(int index) {
  if (gd && index == gameDataId) return true;

  // Whatever was loaded belongs to another world: drop it, so a failed load never leaves the
  // game running on the wrong world's tables.
  gd.reset();
  gameDataId = 0;

  DataManager& dm = DataManager::GetInstance();
  DataManager::ReadResult result;

  std::optional<engine::Json> baseJson = dm.ReadJson(kBaseTable, result);
  if (!baseJson)
    return Fail(index, result.status == DataManager::ReadStatus::Invalid
                           ? result.error
                           : std::string("base table \"") + kBaseTable + "\" " + Describe(result.status));
  auto base = std::make_unique<GameData>();
  if (!DataManager::ReadInto(*baseJson, *base, kBaseTable, result)) return Fail(index, result.error);
  baseJson.reset();

  std::string worldName = kWorldTablePrefix + std::to_string(index);
  std::optional<engine::Json> worldJson = dm.ReadJson(worldName, result);
  // A missing or empty table falls back to world 1: index 7 without a table reads
  // game_scene_data_1. An Invalid one fails the load with its own error instead of being hidden by
  // the fallback.
  if (!worldJson && result.status != DataManager::ReadStatus::Invalid) {
    Log::Error("数据表数组越界。当前读取的场景数据为第 -" + std::to_string(index) + "- 个场景");
    worldName = std::string(kWorldTablePrefix) + "1";
    worldJson = dm.ReadJson(worldName, result);
  }
  if (!worldJson)
    return Fail(index, result.status == DataManager::ReadStatus::Invalid
                           ? result.error
                           : "per-world table \"" + worldName + "\" " + Describe(result.status));

  // A key absent from the JSON leaves a default in the record that looks like a real value, so the
  // merge needs the keys that were actually there.
  GameData::KeySet present;
  if (worldJson->is_object())
    for (const auto& item : worldJson->items()) present.insert(item.key());
  auto world = std::make_unique<GameData>();
  if (!DataManager::ReadInto(*worldJson, *world, worldName, result)) return Fail(index, result.error);
  worldJson.reset();

  base->InitGameSceneData(std::move(*world), &present);
  base->Init();
  gd = std::move(base);
  // After a fallback this is still the requested index, so asking for it again returns early.
  gameDataId = index;
  return true;
}
