#pragma once
// Holds the configuration of the loaded world.
#include <memory>

#include "config/GameData.h"

class DataCenter {
 public:
  std::unique_ptr<GameData> gd;  // absent until the first load
  int gameDataId = 0;            // the world that gd was loaded for

  // Loads the configuration of world `index` unless it is already loaded. False when the base
  // table or every per-world table is missing or broken: then nothing is loaded (gd is absent)
  // and the error is logged; the game cannot run without configuration.
  bool Load(int index);
};
