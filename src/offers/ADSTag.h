#pragma once
#include <string>

// The offers by number; the names also make up the offers' preference keys.
enum class ADSTag {
  Ads_ASumOfMoney = 0,
  Ads_VIP = 1,
  Ads_SpeedFast = 2,
  Ads_ReduceCosts = 3,
  Ads_Double = 4,
  Ads_ASumOfDiamonds = 5,
  Ads_CustomerFlows = 6,
  Ads_ASumOfCoin = 7,
};

// Whether a scene offer is on stage.
enum class ADSState { ON = 0, OFF = 1 };

// The value's name ("Ads_VIP"); the number as text for a value outside the list.
std::string ADSTagName(ADSTag tag);
