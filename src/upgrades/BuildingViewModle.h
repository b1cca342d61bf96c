#pragma once
// What the building card of the upgrade panel shows: level, progress through the level's unit
// levels, coins and stars for the next level. Filled by the building's upgrade model; the panel
// only reads it.
#include <algorithm>
#include <functional>
#include <string>

class BuildingViewModle {
 public:
  int bID = 0;
  std::string bName;
  std::string bLevel;        // the building level as decimal text
  float bProgress = 0;       // 0..1
  int bNeedResources = 0;    // coins for the next level
  int bNeedUnlockStar = 0;   // stars for the next level
  bool bIsMaxLevel = false;
  bool bIsEnough = false;    // the coins cover bNeedResources
  bool bIsUnlock = false;    // the stars suffice
  int bCurSelecteTag = 0;    // unit tab to select when the panel opens; 0 = none
  bool bIsBeUsed = false;    // this view model has paid for a level-up
  // The panel asks the model to send its view models again (true: as a fresh show).
  std::function<void(bool)> updateMsgCallback;

  BuildingViewModle(int id, std::string name, std::string level, float progress, bool isMaxLevel, int need,
                    int unlockStar)
      : bID(id),
        bName(std::move(name)),
        bLevel(std::move(level)),
        bProgress(progress),
        bNeedResources(need),
        bNeedUnlockStar(unlockStar),
        bIsMaxLevel(isMaxLevel) {}

  void SetProgress(float progress) { bProgress = std::min(progress, 1.0f); }
};
