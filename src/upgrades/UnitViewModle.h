#pragma once
// What one unit card of the upgrade panel shows for one data id: level, value now and next,
// the price and the flags that decide whether and how it can be bought. Filled by the building's
// upgrade model; the panel only reads it.
#include <string>

class UnitViewModle {
 public:
  int uID = 0;  // data id
  int uUnitID = 0;
  std::string uIcon;
  std::string uName;
  std::string uLevel;  // "<level>/<max>"
  std::string uDescribe;
  std::string uCurEarn;   // the value now
  std::string uNextEarn;  // the value at the next level, "MAX" just below the top
  std::string uNextAdd;   // what the next level changes
  float uProgress = 0;    // 0..1 through this building level's range
  int uUpgradeCost = 0;   // money for the next level or for the purchase
  bool uIsUnlock = false;  // its predecessor condition holds
  bool uIsMaxLevel = false;
  bool uIsEnough = false;  // the money covers the cost
  bool uIsBuy = false;     // bought (level above 0)
  bool uIsManagerLimit = false;  // capped until a manager levels up
  int uLimitManagerID = 0;
  int uLimitManagetLv = 0;
  bool uIsBeUsed = false;  // a purchase on this card is being processed

  UnitViewModle() = default;
};
