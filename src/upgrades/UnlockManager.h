#pragma once
// Which entries of the unlock table are unlocked: by configuration (order 0) or by a stored
// flag. Filled once per process when the configuration is first indexed.
#include <map>
#include <string>

class GameData;

class UnlockManager {
 public:
  inline static bool isInit = false;
  inline static std::map<int, bool> unlockDataDict;

  static constexpr const char* UNLOCK_TYPE_1 = "type1";
  static constexpr const char* UNLOCK_TYPE_2 = "type2";
  static constexpr const char* UNLOCK_ = "unlock_";

  // From the loaded configuration (G::dc.gd); nothing when none is loaded.
  static void InitUnlockInformation();
  // From the given configuration; what GameData::Init calls.
  static void InitUnlockInformation(const GameData& gameData);
  // Marks an entry unlocked and stores it.
  static void SetUnlockData(int id);
};
