/*
 * Turns an offer's enum value into the text used in preference keys, so changing a returned string
 * cuts the offer off from values already saved.
 */
#include "offers/ADSTag.h"

std::string ADSTagName(ADSTag tag) {
  switch (tag) {
    case ADSTag::Ads_ASumOfMoney: return "Ads_ASumOfMoney";
    case ADSTag::Ads_VIP: return "Ads_VIP";
    case ADSTag::Ads_SpeedFast: return "Ads_SpeedFast";
    case ADSTag::Ads_ReduceCosts: return "Ads_ReduceCosts";
    case ADSTag::Ads_Double: return "Ads_Double";
    case ADSTag::Ads_ASumOfDiamonds: return "Ads_ASumOfDiamonds";
    case ADSTag::Ads_CustomerFlows: return "Ads_CustomerFlows";
    case ADSTag::Ads_ASumOfCoin: return "Ads_ASumOfCoin";
  }
  // Reached by values no case matches: 12 gives "12".
  return std::to_string(static_cast<int>(tag));
}
