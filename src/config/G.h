/*
 * Gives the program one place for shared names, tuning numbers and the loaded configuration.
 * Everything in G is static and is used as G::name without an object. dc starts without tables and
 * is usable once its Load has returned true; the names and FormatNum do not depend on it. dc and
 * UPGRADE_UI_HIDE_OFFSET_TIME can change at run time, while the other data members are
 * compile-time constants.
 */
#pragma once
// The static root: the one configuration holder, the catalogue of fixed names and the number
// formatter of every counter on screen.
#include <string>

#include "config/DataCenter.h"

// The names are const char pointers, so == between two of them compares addresses, not text. Turn
// one side into a std::string or std::string_view to compare the contents.
class G {
 public:
  // There is no per-object state, so the deleted constructor rules out creating a G by mistake.
  G() = delete;

  // Being inline, this is the same object in every source file that includes the header, with no
  // separate definition in a .cpp. A Load for another world destroys the old tables, so pointers
  // and references taken through dc.gd must be fetched again afterwards. A failed Load leaves gd
  // null, so check the result before dereferencing it.
  inline static DataCenter dc;

  // Extra seconds a building upgrade waits, on top of its 1.2 s, before the card shows again.
  inline static int UPGRADE_UI_HIDE_OFFSET_TIME = 0;

  // Settings keys.
  static constexpr const char* AUDIO = "Audio";
  static constexpr const char* HAPTICS = "Haptics";
  static constexpr const char* BGM = "Bgm";

  // Balance and resource words.
  static constexpr const char* MONEY = "Money";
  // The text is singular where the identifier is plural, as with TICKETS below. Use the constant
  // rather than retyping the word, since a lookup by text needs the exact spelling.
  static constexpr const char* DIAMONDS = "Diamond";
  static constexpr const char* OLD_DIAMONDS = "Old_Diamond";
  static constexpr const char* TICKETS = "Ticket";
  static constexpr const char* COIN = "Coin";
  static constexpr const char* CHEST = "Chest";
  static constexpr const char* OFFLINETIME = "OfflineTime";
  static constexpr const char* MUNICIPAL = "Municipal";
  static constexpr const char* STAR = "Star";
  static constexpr const char* LEVEL = "Level";

  // Login and progress keys.
  static constexpr const char* WORLD = "World";
  // Case is part of the text: this group mixes "World", "director" and "Missions_Save", so a key
  // respelled to match its neighbours no longer equals the old one.
  static constexpr const char* DIRECTOR = "director";
  static constexpr const char* FIRST_LOGIN_TIME = "first_login_time";
  static constexpr const char* LOGIN_TIME = "login_time";
  static constexpr const char* LOGIN_TIME_STAMP = "login_time_stamp";
  static constexpr const char* DAY_LOGIN_TIME = "day_login_time";
  static constexpr const char* LOGIN_COUNT = "login_count";
  static constexpr const char* PLAYER = "Player";
  static constexpr const char* SUM_ALL_TIME = "sum_all_time";
  static constexpr const char* SUM_DAY_TIME = "sum_day_time";
  static constexpr const char* NEWBIEGUIDE = "NewbieGuide";
  static constexpr const char* MISSIONS_SAVE = "Missions_Save";
  static constexpr const char* SUMOFALLUNITS = "sumofallunits";
  static constexpr const char* SCENE_STAR = "Scene_Star";
  static constexpr const char* SCENE_STAR_REWARD = "Scene_Star_Reward";
  static constexpr const char* VIP_GOIN = "vip_goin";
  // The text ends in an underscore, so whatever is appended follows it directly: "reward_" plus
  // "3" gives "reward_3".
  static constexpr const char* Reward = "reward_";
  static constexpr const char* Evaluate = "evaluate";
  static constexpr const char* OFFLINE_TIMESTAMP = "offline_timestamp";
  static constexpr const char* FIRST_CHEST_OPEN = "first_chest_open";

  // Channel words.
  static constexpr const char* USE = "use";
  static constexpr const char* ADD = "add";

  // Handbook and guide words.
  static constexpr const char* CUSTOMER = "Customer";
  static constexpr const char* RELICS = "Relics";
  static constexpr const char* FIRST_TIP = "first_tip";
  static constexpr const char* FIRST_CUSTOMER = "first_customer";
  static constexpr const char* FIRST_MUNICIPAL_BTN = "first_municipal_btn";
  static constexpr const char* FIRST_MUNICIPAL_GET_REWARD = "first_municipal_get_reward";
  // The identifier says Park but the text is "Parking"; in the rest of the Collection_ group the
  // text equals the part after the underscore.
  static constexpr const char* Collection_Park = "Parking";
  static constexpr const char* Collection_Embalming = "Embalming";
  static constexpr const char* Collection_Hall = "Hall";
  static constexpr const char* Collection_Farewell = "Farewell";
  static constexpr const char* Collection_Cemetery = "Cemetery";
  static constexpr const char* Collection_Vault = "Vault";
  static constexpr const char* Collection_Staff = "Staff";
  static constexpr const char* Collection_Memorial = "Memorial";
  static constexpr const char* Collection_Cremator = "Cremator";
  static constexpr const char* Collection_Lounge = "Lounge";
  static constexpr const char* Collection_Cinerarium = "Cinerarium";
  static constexpr const char* Collection_Buggy = "Buggy";
  static constexpr const char* Collection_NowReward = "NowReward";
  static constexpr const char* Collection_Init = "Init";

  // Offer placement names.
  static constexpr const char* ADS_Double = "Ads_Double";
  // Identifier and text differ here: ADS_DoubleNumber holds "Ads_DoubleDiamonds". A search for the
  // text alone misses the code that uses the constant.
  static constexpr const char* ADS_DoubleNumber = "Ads_DoubleDiamonds";
  static constexpr const char* ADS_DoubleDiamnodsTimer = "Ads_DoubleDiamondstimer";
  static constexpr const char* ADS_Speed = "Ads_Speed";
  static constexpr const char* Ads_ReduceCosts = "Ads_ReduceCosts";
  static constexpr const char* ADS_Flows = "Ads_Flows";
  static constexpr const char* ADS_Money = "Ads_Money";
  static constexpr const char* ADS_Diamonds = "Ads_Diamonds";
  static constexpr const char* ADS_Coin = "Ads_Coin";
  static constexpr const char* ADS_VIP = "Ads_VIP";
  static constexpr const char* ADS_OFFLine = "Ads_OffLine";
  static constexpr const char* ADS_UPGRADE = "Ads_UPgrade";
  static constexpr const char* ADS_BATCHTASK = "Ads_BatchTask";

  // Object pool names.
  static constexpr const char* FLY_MONEY_POOL = "fly_money_pool";
  static constexpr const char* FLY_DIAMOND_POOL = "fly_diamond_pool";
  static constexpr const char* FLY_STAR_POOL = "fly_star_pool";
  static constexpr const char* FLY_COIN_POOL = "fly_coin_pool";
  static constexpr const char* FLY_TICKET_POOL = "fly_ticket_pool";
  static constexpr const char* FLY_TIME_POOL = "fly_time_pool";
  static constexpr const char* FLY_MUNICIPAL_POOL = "fly_municipal_pool";
  static constexpr const char* MUNICIPAL_POOL = "municipal_pool";

  // Numbers.
  static constexpr float FLY_COINS_DURATION = 0.5f;  // seconds
  static constexpr int UPGRADE_SUM = 300;
  static constexpr int JEWEL_SHOW_GUIDE_COUNT = 1;

  // An amount for display: plain below 10000, then K, M and B with two decimals below 10 of the
  // unit and one decimal above ("12.3K", "1.00M", "1000.0K" for 999999).
  static std::string FormatNum(int num);
};
