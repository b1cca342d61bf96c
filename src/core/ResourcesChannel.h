#pragma once
// Where a change of money, diamonds or another balance comes from or goes to, as the texts the
// balance operations pass on to logs and analytics. Some names share a value.
#include <initializer_list>
#include <string>
#include <string_view>

class ResourcesChannel {
 public:
  ResourcesChannel() = delete;

  static constexpr const char* Vip = "vip_";
  static constexpr const char* ItemUpgarde = "item_upgarde_";
  static constexpr const char* SceneUpgarde = "scnen_upgarde_";
  static constexpr const char* GM = "GM";
  static constexpr const char* ShopAd = "shop_ad";
  static constexpr const char* ShopDiamondsExchangeMoney = "shop_diamonds_exchange";
  static constexpr const char* ShopDiamondsExchangeCoin = "shop_diamonds_exchange";
  static constexpr const char* Mission = "mission_";
  static constexpr const char* UnlockCrematorium = "unlock_crematorium";
  static constexpr const char* CemeteryReset = "cemetery_reset";
  static constexpr const char* StaffReset = "lounge_reset";
  static constexpr const char* FurnaceReset = "furnace_reset";
  static constexpr const char* BoneAshReset = "boneash_reset";
  static constexpr const char* Parking = "parking";
  static constexpr const char* Reception = "reception";
  static constexpr const char* Church = "church";
  static constexpr const char* Morgue = "morgue";
  static constexpr const char* Cemetery = "cemetery";
  static constexpr const char* Staff = "lounge";
  static constexpr const char* Vault = "vault";
  static constexpr const char* WhiteCar = "white_car";
  static constexpr const char* Memorial = "memorial";
  static constexpr const char* CremationFurnace = "cremation_fire";
  static constexpr const char* CremationBoneAsh = "cremation_boneAsh";
  static constexpr const char* CremationIdle = "cremation_idle";
  static constexpr const char* BoneAsh = "boneAsh";
  static constexpr const char* CrematoriumWhiteCar = "crematorium_white_car";
  static constexpr const char* ChurchNote = "church_note";
  static constexpr const char* MorgueJewel = "morgue_jewel";
  static constexpr const char* ReceptionFlower = "reception_flower";
  static constexpr const char* DailyLogin = "daily_login";
  static constexpr const char* Plane = "vip_plane";
  static constexpr const char* VipCar = "vip_car";
  static constexpr const char* Offline = "offline_reward";
  static constexpr const char* DoubleReward = "double_reward_ad";
  static constexpr const char* Worship = "worship";
  static constexpr const char* DirecotrUpgrade = "direcotr_upgrade:";
  static constexpr const char* DirecotrUpgradeCostDiamonds = "direcotr_upgrade_cost_diamonds:";
  static constexpr const char* Chest = "chest";
  static constexpr const char* Scene_Diamonds = "scene_diamonds";
  static constexpr const char* Scene_Money = "scene_money";
  static constexpr const char* Scene_Coins = "scene_coins";
  static constexpr const char* CollectionGetMoney = "collection_money";
  static constexpr const char* CollectionGetDiamonds = "collection_diamonds";
  static constexpr const char* CollectionGetTicket = "collection_ticket";
  static constexpr const char* CollectionGetCoin = "collection_coin";
  static constexpr const char* PanelExchange = "panel_exchange";
  static constexpr const char* RepairBuilding = "repair_building";
  static constexpr const char* StarReward = "star_reward";
  static constexpr const char* CrematoriumUnlock = "Crematorium_unlock";

  // The prefix a facility puts in front of its channel for a VIP visitor ("vip_church").
  static std::string GetVIP(bool vip) { return vip ? Vip : ""; }

  // Whether money on `channel` is earned by the road itself (a fee, a tip, a note, a relic), with
  // or without the VIP prefix, rather than granted as a reward.
  static bool IsEarning(std::string_view channel) {
    if (channel.starts_with(Vip)) channel.remove_prefix(std::string_view(Vip).size());
    for (std::string_view e : {Parking, Reception, Church, Morgue, Cemetery, Staff, Vault, WhiteCar, Memorial,
                               CremationFurnace, CremationBoneAsh, CremationIdle, BoneAsh, CrematoriumWhiteCar,
                               ChurchNote, MorgueJewel, ReceptionFlower, Worship})
      if (channel == e) return true;
    return false;
  }
};
