/*
 * A stateless set of string constants, one for each place a reward can be asked for, so callers
 * such as AdsDouble::StartAds name their placement without spelling out the text. The strings are
 * independent of the constants' own names, so renaming a constant changes nothing the gate
 * receives, while editing a string does.
 */
#pragma once
// Where an optional reward comes from: the names passed to the reward gate with its action.
struct AdPlacement {
  static constexpr const char* RewardBoneash = "reward_boneash";
  static constexpr const char* CemeteryResettime = "cemetery_resettime";
  static constexpr const char* Cremation = "cremation";
  static constexpr const char* BlackmenIdle = "blackmen_idle";
  static constexpr const char* ShopAdChest = "shop:adChest";
  static constexpr const char* ShopAdDiamonds = "shop:adDiamonds";
  // The scene variants carry a prefix, which keeps "scene_;Ads_Money" distinct from the plain
  // "Ads_Money" below.
  static constexpr const char* SceneADS_Diamonds = "scene_;Ads_Diamonds";
  static constexpr const char* SceneADS_Money = "scene_;Ads_Money";
  static constexpr const char* SceneADS_Coin = "scene_;Ads_Coin";
  static constexpr const char* Ads_ASumOfDiamonds = "Ads_Diamonds";
  static constexpr const char* Ads_ASumOfMoney = "Ads_Money";
  static constexpr const char* Ads_VIP = "Ads_VIP";
  // Not interchangeable with ADSTagName: that gives "Ads_SpeedFast" for the same offer.
  static constexpr const char* Ads_SpeedFast = "Ads_Speed";
  static constexpr const char* Ads_Double = "Ads_Double";
  static constexpr const char* Ads_CustomerFlows = "Ads_Flows";
  static constexpr const char* Ads_ReduceCosts = "Ads_ReduceCosts";
  static constexpr const char* Ads_ASumOfCoin = "Ads_Coin";
  static constexpr const char* Collection_NowReward = "NowReward";
  static constexpr const char* Municipal_ADS_Double = "municipalAds_Double";
  static constexpr const char* ADS_OFFLine = "Ads_OffLine";
  static constexpr const char* ADS_BATCHTASK = "Ads_BatchTask";
  static constexpr const char* ADS_UPGRADE = "Ads_UPgrade";
  static constexpr const char* ADS_STAR_REWARD = "Ads_Star_Reward";
  static constexpr const char* Unlock_Crematorium = "unlock_Crematorium";
};
