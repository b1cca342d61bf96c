#include "offers/AdsItems.h"

#include "engine/data/PlayerPrefs.h"
#include "offers/AdPlacement.h"

void AdsItems::RefreshAdsNumber() { engine::PlayerPrefs::SetInt(AdsNumberString(), 0); }

std::string AdsItems::AdsManageStr(ADSTag tag) {
  switch (tag) {
    case ADSTag::Ads_ASumOfMoney: return AdPlacement::Ads_ASumOfMoney;
    case ADSTag::Ads_VIP: return AdPlacement::Ads_VIP;
    case ADSTag::Ads_SpeedFast: return AdPlacement::Ads_SpeedFast;
    case ADSTag::Ads_ReduceCosts: return AdPlacement::Ads_ReduceCosts;
    case ADSTag::Ads_Double: return AdPlacement::Ads_Double;
    case ADSTag::Ads_ASumOfDiamonds: return AdPlacement::Ads_ASumOfDiamonds;
    case ADSTag::Ads_CustomerFlows: return AdPlacement::Ads_CustomerFlows;
    case ADSTag::Ads_ASumOfCoin: return AdPlacement::Ads_ASumOfCoin;
  }
  return {};
}
