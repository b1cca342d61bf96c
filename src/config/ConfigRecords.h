/*
 * Describes the shape of the configuration data as plain structs with defaults. Each table record
 * lists its JSON members in a static Fields() tuple, and a member left out of it is filled by code
 * instead. OnAfterRead derives such members from what was just read, and
 * UpgradeUnlockCountTable::Init computes its running totals in a separate step. The unit records
 * chain together: a UnitData row names a table kind and id, and that table holds one row per
 * level. Lists start empty when their key is missing, so code that indexes them has to check the
 * size.
 */
#pragma once
// The plain records of the configuration tables: each is a JSON object whose keys are the field
// names, spelled exactly. A key that an object lacks leaves the default given here.
// Numbers are 32-bit ints or single-precision floats.
#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigEnums.h"
#include "engine/data/Record.h"

// ---- Levels, worlds and unlocks --------------------------------------------------------------

struct LevelData {
  int id = 0;  // level number; key of levelDict
  int mapId = 0;
  int showAd = 0;
  // Being static, it describes the record without needing an object. A new member has to be added
  // here as well, or it keeps its default whatever the JSON says.
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(LevelData, id), SW_FIELD(LevelData, mapId), SW_FIELD(LevelData, showAd)};
  }
};

// A row without unlockStar asks for 0 stars.
struct WorldConfig {
  int id = 0;
  std::string icon;
  std::string name;
  int unlockStar = 0;  // stars of all worlds together that open the world
  float Kstar = 0;     // factor of the star bar
  std::string desc;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(WorldConfig, id),         SW_FIELD(WorldConfig, icon),
                      SW_FIELD(WorldConfig, name),       SW_FIELD(WorldConfig, unlockStar),
                      SW_FIELD(WorldConfig, Kstar),      SW_FIELD(WorldConfig, desc)};
  }
};

// One entry of the unlock sequence. Distances are relative, so changing needLevel in one row also
// moves the unlocks that come after it.
struct UnlockData {
  int id = 0;
  std::string typeName;
  int typeId = 0;
  int order = 0;      // position in the unlock sequence; 0 or less = outside it
  int needLevel = 0;  // levels needed after the previous unlock of the sequence
  int ad = 0;
  // Also listed in Fields(), so a row outside the sequence keeps the number from its table, or 0.
  int level = 0;  // computed by GameData::Init for rows of positive order
  std::string ticketText;
  std::string ticketBoughtText;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UnlockData, id),         SW_FIELD(UnlockData, typeName),
                      SW_FIELD(UnlockData, typeId),     SW_FIELD(UnlockData, order),
                      SW_FIELD(UnlockData, needLevel),  SW_FIELD(UnlockData, ad),
                      SW_FIELD(UnlockData, level),      SW_FIELD(UnlockData, ticketText),
                      SW_FIELD(UnlockData, ticketBoughtText)};
  }
};

// ---- Start-up texts, reminders and loading screens --------------------------------------------

struct NotificationMsg {
  // Also used as a nested object inside StartConfig; keys that are missing leave the texts empty.
  int id = 0;
  std::string title;
  std::string message;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(NotificationMsg, id), SW_FIELD(NotificationMsg, title),
                      SW_FIELD(NotificationMsg, message)};
  }
};

// A text with an optional resource icon, which the table gives by name and the code uses as an
// enum value.
struct TipMsg {
  ResourcesType resourcesType = ResourcesType::None;  // not in the JSON: set from iconType
  std::string iconType;
  std::string message;
  // resourcesType is left out because it follows from iconType.
  static constexpr auto Fields() { return std::tuple{SW_FIELD(TipMsg, iconType), SW_FIELD(TipMsg, message)}; }
  // Accepts names only: "Coin" sets Coin, while "3" is logged and gives None. An empty iconType
  // returns at once and leaves the default None without a warning.
  void OnAfterRead();
};

// Gathers single settings with nested text records. A nested record missing from the JSON stays
// default-built, so its texts are empty rather than absent.
struct StartConfig {
  int firstFreeChestCardId = 0;
  // Without its key this stays at 10, as does the first-day value below, and not at 0.
  int offlineNotificationSec = 10;
  int firstDayNotificationSec = 10;
  NotificationMsg offlineSecTips;
  NotificationMsg offlineMaxTimeTips;
  NotificationMsg firstDayTips;
  NotificationMsg onClock12Tips;
  NotificationMsg onClock19Tips;
  NotificationMsg cremationUnlockTips;
  NotificationMsg gratuityMaxTips;
  TipMsg upgradeBuildingNotResourcesTips;
  TipMsg upgradeBuildingNotStarTips;
  TipMsg upgradeUnitNotResourcesTips;
  TipMsg upgradeTranformResourcesTips;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(StartConfig, firstFreeChestCardId),
                      SW_FIELD(StartConfig, offlineNotificationSec),
                      SW_FIELD(StartConfig, firstDayNotificationSec),
                      SW_FIELD(StartConfig, offlineSecTips),
                      SW_FIELD(StartConfig, offlineMaxTimeTips),
                      SW_FIELD(StartConfig, firstDayTips),
                      SW_FIELD(StartConfig, onClock12Tips),
                      SW_FIELD(StartConfig, onClock19Tips),
                      SW_FIELD(StartConfig, cremationUnlockTips),
                      SW_FIELD(StartConfig, gratuityMaxTips),
                      SW_FIELD(StartConfig, upgradeBuildingNotResourcesTips),
                      SW_FIELD(StartConfig, upgradeBuildingNotStarTips),
                      SW_FIELD(StartConfig, upgradeUnitNotResourcesTips),
                      SW_FIELD(StartConfig, upgradeTranformResourcesTips)};
  }
};

// The two world names are separate members, not a list, so a further world needs a new member and
// a new entry in Fields().
struct LoadingConfig {
  float MinLoadtime = 0;
  float RefreshTime = 0;
  std::vector<std::string> LoadingTipText;
  std::string LoadingWorld_1NameText;
  std::string LoadingWorld_2NameText;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(LoadingConfig, MinLoadtime), SW_FIELD(LoadingConfig, RefreshTime),
                      SW_FIELD(LoadingConfig, LoadingTipText), SW_FIELD(LoadingConfig, LoadingWorld_1NameText),
                      SW_FIELD(LoadingConfig, LoadingWorld_2NameText)};
  }
};

// ---- Settings of the funeral home (per world) -------------------------------------------------

struct SpeedSettingData {
  // The speeds have defaults above 0, so a table that lacks a key still lets its users move.
  float guestWalkSpeed = 2.0f;
  float guestDriveSpeed = 10.0f;
  float guestClickSpeed = 5.0f;
  float npcWalkSpeed = 2.0f;
  float npcRunSpeed = 5.0f;
  float busSpeed = 10.0f;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(SpeedSettingData, guestWalkSpeed), SW_FIELD(SpeedSettingData, guestDriveSpeed),
                      SW_FIELD(SpeedSettingData, guestClickSpeed), SW_FIELD(SpeedSettingData, npcWalkSpeed),
                      SW_FIELD(SpeedSettingData, npcRunSpeed), SW_FIELD(SpeedSettingData, busSpeed)};
  }
};

// The first two waits fall back to 30, the remaining members to 0; a table that leaves those out
// gets no wait and no money from them.
struct TimeSettingData {
  float carWaitTime = 30.0f;
  float receptionWaitTime = 30.0f;
  float addGuestBtnCDTime = 0;
  float busWaitTime = 0;
  int worshipMoney = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(TimeSettingData, carWaitTime), SW_FIELD(TimeSettingData, receptionWaitTime),
                      SW_FIELD(TimeSettingData, addGuestBtnCDTime), SW_FIELD(TimeSettingData, busWaitTime),
                      SW_FIELD(TimeSettingData, worshipMoney)};
  }
};

// Prices in diamonds. A missing key reads as 0, so a forgotten price is not reported but simply
// costs nothing.
struct CostSettingData {
  int cemeteryResetDiamondCost = 0;
  int staffLoungeIdleDiamondCost = 0;
  int furnaceResetDiamondCost = 0;
  int boneAshResetDiamondCost = 0;
  int crematoriumDiamondCost = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(CostSettingData, cemeteryResetDiamondCost),
                      SW_FIELD(CostSettingData, staffLoungeIdleDiamondCost),
                      SW_FIELD(CostSettingData, furnaceResetDiamondCost),
                      SW_FIELD(CostSettingData, boneAshResetDiamondCost),
                      SW_FIELD(CostSettingData, crematoriumDiamondCost)};
  }
};

// What a world has before any upgrade. The unit ids beside the members name the unit whose
// upgrades build on that start, and their leading digits are the building id: unit 1201 belongs to
// building 12.
struct OriginBuildData {
  int parkingCount = 1;
  int ReceptionCount = 0;
  int EmbalmingCount = 0;
  int staffLoungeCount = 1;     // starting benches (unit 1501)
  int churchSeatCount = 8;      // starting pews (unit 1201)
  // Rows and columns multiply: the defaults of 2 rows with 3 plots each give 6 plots.
  int cemeteryRowCount = 2;     // starting grave rows (unit 1401)
  int cemeteryColumnCount = 3;  // starting plots per row (unit 1402)
  int cemetertBusCount = 0;     // starting buses (unit 1405)
  int originMoney = 10;         // money of a new world
  int vaultMoney = 500;         // starting vault capacity (unit 1601)
  int boneAshSize = 3;
  int whiteCar = 1;
  int cremationIdleSeat = 1;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(OriginBuildData, parkingCount),      SW_FIELD(OriginBuildData, ReceptionCount),
                      SW_FIELD(OriginBuildData, EmbalmingCount),    SW_FIELD(OriginBuildData, staffLoungeCount),
                      SW_FIELD(OriginBuildData, churchSeatCount),   SW_FIELD(OriginBuildData, cemeteryRowCount),
                      SW_FIELD(OriginBuildData, cemeteryColumnCount), SW_FIELD(OriginBuildData, cemetertBusCount),
                      SW_FIELD(OriginBuildData, originMoney),       SW_FIELD(OriginBuildData, vaultMoney),
                      SW_FIELD(OriginBuildData, boneAshSize),       SW_FIELD(OriginBuildData, whiteCar),
                      SW_FIELD(OriginBuildData, cremationIdleSeat)};
  }
};

// Holds the two coefficients of the tip formula next to a list of money values, which is empty
// when its key is missing.
struct UserControl {
  std::vector<int> money;
  // Tip = B + sqrt(sum of unit values) x A. A table without the keys keeps the vault's own
  // neutral 1.0 rather than 0, which would make every tip 0 and the vault never fill.
  float gratuityCoefficientA = 1.0f;
  // Added after the root, so it is the tip at a sum of 0. With A and B at 1 and a sum of 100, the
  // tip is 1 + 10 x 1 = 11.
  float gratuityCoefficientB = 1.0f;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UserControl, money), SW_FIELD(UserControl, gratuityCoefficientA),
                      SW_FIELD(UserControl, gratuityCoefficientB)};
  }
};

// Every member falls back to 0, the maximum included, so a table without these keys leaves no
// offline span or profit.
struct OfflineConfig {
  int offlineMaxSeconds = 0;
  int offlineMinSeconds = 0;
  float offlineProfitMax = 0;
  int Diamonds = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(OfflineConfig, offlineMaxSeconds), SW_FIELD(OfflineConfig, offlineMinSeconds),
                      SW_FIELD(OfflineConfig, offlineProfitMax), SW_FIELD(OfflineConfig, Diamonds)};
  }
};

// Cooldowns that fall back to 0, which means no waiting.
struct CDTimeData {
  float cemeteryResetTimeCd = 0;
  float loungeResetTimeCd = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(CDTimeData, cemeteryResetTimeCd), SW_FIELD(CDTimeData, loungeResetTimeCd)};
  }
};

// Exchange rates with defaults above 0, so a missing key does not make an item free. At coin = 1,
// a shortage of 7 coins costs 7 diamonds.
struct DiamondsValue {
  int coin = 1;  // diamonds per missing coin
  int rareCard = 15;
  int epicCard = 25;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(DiamondsValue, coin), SW_FIELD(DiamondsValue, rareCard),
                      SW_FIELD(DiamondsValue, epicCard)};
  }
};

// ---- Offers and pick-ups -----------------------------------------------------------------------

struct ADSMessage {
  // Has to be unique among the rows, since a map holds one entry per key.
  int AdsID = 0;  // key of adsmessageDict
  std::string AdsType;
  int FirstResurrectionTime = 0;
  int ResurrectionTime = 0;
  int noAdsResurrectionTime = 0;
  int EffectiveTime = 0;
  float ReadingTime = 0;
  float ResurrectionTimeAdd = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ADSMessage, AdsID),
                      SW_FIELD(ADSMessage, AdsType),
                      SW_FIELD(ADSMessage, FirstResurrectionTime),
                      SW_FIELD(ADSMessage, ResurrectionTime),
                      SW_FIELD(ADSMessage, noAdsResurrectionTime),
                      SW_FIELD(ADSMessage, EffectiveTime),
                      SW_FIELD(ADSMessage, ReadingTime),
                      SW_FIELD(ADSMessage, ResurrectionTimeAdd)};
  }
};

// Tuning numbers for the offers. Apart from upgradeAdsDelay they fall back to 0, or to an empty
// list.
struct ADSRatioMsg {
  float KMoney_A = 0;
  float KMoney_B = 0;
  float KMoney_C = 0;
  float KMoney_Max = 0;
  float DoubleDiamonds = 0;
  float DoubleUpperTimeLimit = 0;
  float DoubleGetDiamondsUnlockTime = 0;
  float VIPDiamonds = 0;
  // Its length is set by the table, so the number of used graves has to be checked against the
  // size before it serves as an index.
  std::vector<float> multipleVIPmoney;  // by the number of used VIP graves
  float Speedsatio = 0;
  float Flowssatio = 0;
  float ReduceCostssatio = 0;
  // Keeps a delay of 30 when the table does not name one.
  float upgradeAdsDelay = 30.0f;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ADSRatioMsg, KMoney_A),
                      SW_FIELD(ADSRatioMsg, KMoney_B),
                      SW_FIELD(ADSRatioMsg, KMoney_C),
                      SW_FIELD(ADSRatioMsg, KMoney_Max),
                      SW_FIELD(ADSRatioMsg, DoubleDiamonds),
                      SW_FIELD(ADSRatioMsg, DoubleUpperTimeLimit),
                      SW_FIELD(ADSRatioMsg, DoubleGetDiamondsUnlockTime),
                      SW_FIELD(ADSRatioMsg, VIPDiamonds),
                      SW_FIELD(ADSRatioMsg, multipleVIPmoney),
                      SW_FIELD(ADSRatioMsg, Speedsatio),
                      SW_FIELD(ADSRatioMsg, Flowssatio),
                      SW_FIELD(ADSRatioMsg, ReduceCostssatio),
                      SW_FIELD(ADSRatioMsg, upgradeAdsDelay)};
  }
};

// The switch is an int and not a bool, and it stays 0 without its key. retryAdSeq may be empty, so
// the size has to be checked before stepping through it.
struct AdsConfig {
  int masterSwitch = 0;
  std::vector<int> retryAdSeq;
  int retryAdPeriod = 0;
  int noNextLevelAdsDays = 0;
  int nextLevelSafeDuration = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(AdsConfig, masterSwitch), SW_FIELD(AdsConfig, retryAdSeq),
                      SW_FIELD(AdsConfig, retryAdPeriod), SW_FIELD(AdsConfig, noNextLevelAdsDays),
                      SW_FIELD(AdsConfig, nextLevelSafeDuration)};
  }
};

// Two pick-ups, piano notes and jewels, with the same four settings each: renewal time, interval,
// maximum number and a list of ratios.
struct PropMsg {
  float PianoNoteRenewTime = 0;
  float PianoNoteIntervalTime = 0;
  int PianoNoteMaxNumber = 0;
  std::vector<float> PianoNotesratio;
  float JewelRenewTime = 0;
  float JewelIntervalTime = 0;
  int JewelMaxNumber = 0;
  // The list may be shorter than the building's range of levels, and MorgueLevel() returns -1
  // before the levels are loaded, so the index needs a check at both ends.
  std::vector<float> Jewelsratio;  // one per morgue building level
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(PropMsg, PianoNoteRenewTime), SW_FIELD(PropMsg, PianoNoteIntervalTime),
                      SW_FIELD(PropMsg, PianoNoteMaxNumber), SW_FIELD(PropMsg, PianoNotesratio),
                      SW_FIELD(PropMsg, JewelRenewTime),     SW_FIELD(PropMsg, JewelIntervalTime),
                      SW_FIELD(PropMsg, JewelMaxNumber),     SW_FIELD(PropMsg, Jewelsratio)};
  }
};

// Texts of the offer, offline and world windows. A missing key shows up as empty text, not as an
// error.
struct UITextMsg {
  std::string AdsMoneyTitle, AdsMoneyexplain, AdsDiamondsTitle, AdsDiamondsexplain, AdsVIPTitle, AdsVIPexplain,
      AdsCoinsTitle, AdsCoinsexplain, AdsSpeedTitle, AdsSpeedexplain, AdsFlowsTitle, AdsFlowsexplain,
      AdsDoubleTitle, AdsDoubleMoneyexplain, AdsDoubleDiamondsexplain, OfflineTitle, OfflineWarning, OfflineTime,
      OfflineexplainTitle, Offlineexplain, WorldTitle, NewWorldTitle, NewWorldexplain, AdsDiscountTitle,
      AdsDiscountexplain;
  // Names are matched exactly, so the mixed capitals, as in AdsMoneyexplain, have to be the same
  // in the JSON.
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UITextMsg, AdsMoneyTitle),
                      SW_FIELD(UITextMsg, AdsMoneyexplain),
                      SW_FIELD(UITextMsg, AdsDiamondsTitle),
                      SW_FIELD(UITextMsg, AdsDiamondsexplain),
                      SW_FIELD(UITextMsg, AdsVIPTitle),
                      SW_FIELD(UITextMsg, AdsVIPexplain),
                      SW_FIELD(UITextMsg, AdsCoinsTitle),
                      SW_FIELD(UITextMsg, AdsCoinsexplain),
                      SW_FIELD(UITextMsg, AdsSpeedTitle),
                      SW_FIELD(UITextMsg, AdsSpeedexplain),
                      SW_FIELD(UITextMsg, AdsFlowsTitle),
                      SW_FIELD(UITextMsg, AdsFlowsexplain),
                      SW_FIELD(UITextMsg, AdsDoubleTitle),
                      SW_FIELD(UITextMsg, AdsDoubleMoneyexplain),
                      SW_FIELD(UITextMsg, AdsDoubleDiamondsexplain),
                      SW_FIELD(UITextMsg, OfflineTitle),
                      SW_FIELD(UITextMsg, OfflineWarning),
                      SW_FIELD(UITextMsg, OfflineTime),
                      SW_FIELD(UITextMsg, OfflineexplainTitle),
                      SW_FIELD(UITextMsg, Offlineexplain),
                      SW_FIELD(UITextMsg, WorldTitle),
                      SW_FIELD(UITextMsg, NewWorldTitle),
                      SW_FIELD(UITextMsg, NewWorldexplain),
                      SW_FIELD(UITextMsg, AdsDiscountTitle),
                      SW_FIELD(UITextMsg, AdsDiscountexplain)};
  }
};

// ---- Units and their level tables (per world) -------------------------------------------------

struct UnitModle {
  // OnAfterRead sets it to false for units 1001, 1101, 1102 and 1301 and to true for the others.
  // Until that has run, it is false for any unit.
  bool IsSingle = false;  // not in the JSON: set after reading
  // For example, 1201 is the first unit of building 12.
  int unitID = 0;         // building id x 100 + n
  int upgradelimitId = 0;
  std::string name;
  std::string icon;
  std::string lockIcon;
  std::string describe;
  std::string buyDescribe;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UnitModle, unitID), SW_FIELD(UnitModle, upgradelimitId),
                      SW_FIELD(UnitModle, name),   SW_FIELD(UnitModle, icon),
                      SW_FIELD(UnitModle, lockIcon), SW_FIELD(UnitModle, describe),
                      SW_FIELD(UnitModle, buyDescribe)};
  }
  // Reads unitID, so it gives the right answer only once the fields are filled; a record built by
  // hand has to call it itself.
  void OnAfterRead();
};

// One upgradable value of a unit. A unit can have several of these rows, and their order in the
// table gives the count by which BuildingLevelData finds them.
struct UnitData {
  // For example, 12011 is the first value of unit 1201. It is also the last part of the key under
  // which the level is saved.
  int id = 0;  // data id: unit id x 10 + k
  int unitID = 0;
  int unlockCost = 0;
  float unlockValue = 0;
  // Has to be read together with upgradeDataID: the kind chooses the map of tables and the id the
  // table in it. Charage with id 5 reads charge table 5, and Time with id 5 reads time table 5.
  DataType dataType = DataType::Charage;
  int upgradeDataID = 0;      // the charge, time, speed or unlock-count table
  // Refers to another row's id. PredecessorEnable treats an id without a row like no predecessor.
  int predecessorDataID = 0;  // 0 or less = none
  // The lowest level of the predecessor that opens this value; reaching it exactly is enough.
  int predecessorLevel = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UnitData, id),          SW_FIELD(UnitData, unitID),
                      SW_FIELD(UnitData, unlockCost),  SW_FIELD(UnitData, unlockValue),
                      SW_FIELD(UnitData, dataType),    SW_FIELD(UnitData, upgradeDataID),
                      SW_FIELD(UnitData, predecessorDataID), SW_FIELD(UnitData, predecessorLevel)};
  }
};

// The two lists are read separately and nothing here makes them equally long, so compare their
// sizes before pairing them by position.
struct UnitUpgradeLimit {
  int id = 0;
  int managerId = 0;
  std::vector<int> limitLv;
  // The order has to be kept when rows are edited, because nothing here sorts the list after
  // reading.
  std::vector<int> managerLv;  // ascending
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UnitUpgradeLimit, id), SW_FIELD(UnitUpgradeLimit, managerId),
                      SW_FIELD(UnitUpgradeLimit, limitLv), SW_FIELD(UnitUpgradeLimit, managerLv)};
  }
};

// The fields every level row starts with; lookups go by position, not by `level`.
struct TableMsg {
  // Not quite unused: UpgradeUnlockCountTable::Init takes from it how many rows to add up. Rows
  // should therefore run 1, 2, 3 without gaps, so that number and position agree.
  int level = 0;
  // At level 3 the price for reaching level 4 stands in the third row, at index 2.
  int upgradeCost = 0;     // price of the upgrade from this level
  // SumRewardBydataID adds this to the running sum and keeps the fraction there.
  float unitReward = 0;    // what this level adds to the world's unit-reward sum
};

// Shares the base with the other level rows, so that code interested in cost or reward can use a
// TableMsg pointer for any kind.
struct ChargeTableMsg : TableMsg {
  int charge = 0;
  // The inherited members are named again because TableMsg has no Fields() of its own. A new
  // shared member has to be added in all four row types.
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ChargeTableMsg, level), SW_FIELD(ChargeTableMsg, upgradeCost),
                      SW_FIELD(ChargeTableMsg, unitReward), SW_FIELD(ChargeTableMsg, charge)};
  }
};

struct TimeTableMsg : TableMsg {
  // A row that lacks the key gives 0, whereas GetTime answers 1.0 when the whole table is missing.
  float time = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(TimeTableMsg, level), SW_FIELD(TimeTableMsg, upgradeCost),
                      SW_FIELD(TimeTableMsg, unitReward), SW_FIELD(TimeTableMsg, time)};
  }
};

struct SpeedTableMsg : TableMsg {
  // As with time, 0 comes from a row without the key and 1.0 from GetSpeed without a table.
  float speed = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(SpeedTableMsg, level), SW_FIELD(SpeedTableMsg, upgradeCost),
                      SW_FIELD(SpeedTableMsg, unitReward), SW_FIELD(SpeedTableMsg, speed)};
  }
};

struct UnlockCountTableMsg : TableMsg {
  int count = 0;          // slots this level adds
  // Filled by Init. With counts 4, 2, 3 in rows of levels 1, 2, 3 the totals are 0, 2 and 5: the
  // first row's 4 is left out, and each later row includes its own count.
  int curLevelCount = 0;  // not in the JSON: slots that the levels before it add together
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UnlockCountTableMsg, level), SW_FIELD(UnlockCountTableMsg, upgradeCost),
                      SW_FIELD(UnlockCountTableMsg, unitReward), SW_FIELD(UnlockCountTableMsg, count)};
  }
};

// The id is what UnitData::upgradeDataID refers to when the value's kind is Charage.
struct UpgradeChargeTable {
  int id = 0;
  // Sorted by level, because the lookup takes level 1 from index 0 and uses the last row for
  // levels past the end.
  std::vector<ChargeTableMsg> chargeTables;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UpgradeChargeTable, id), SW_FIELD(UpgradeChargeTable, chargeTables)};
  }
};

// Serves values of kind Time; its ids are separate from those of the other three table types.
struct UpgradeTimeTable {
  int id = 0;
  std::vector<TimeTableMsg> timeTables;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UpgradeTimeTable, id), SW_FIELD(UpgradeTimeTable, timeTables)};
  }
};

// Serves values of kind Speed, with one row per level in ascending order.
struct UpgradeSpeedTable {
  int id = 0;
  std::vector<SpeedTableMsg> speedTables;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UpgradeSpeedTable, id), SW_FIELD(UpgradeSpeedTable, speedTables)};
  }
};

// Serves values of kind UnlckCount. Unlike the other tables it needs a second step after reading,
// since curLevelCount stays 0 until Init has run.
struct UpgradeUnlockCountTable {
  int id = 0;
  std::vector<UnlockCountTableMsg> unlockCountTableMsgs;
  // Init sets it before computing, so rows changed later keep their old totals unless the flag is
  // set back to false.
  bool isInit = false;  // not in the JSON

  // Fills curLevelCount of every row once; later calls do nothing.
  void Init();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UpgradeUnlockCountTable, id),
                      SW_FIELD(UpgradeUnlockCountTable, unlockCountTableMsgs)};
  }
};

// ---- Star levels, daily login, managers and modules -------------------------------------------

struct StarLevelRelationConfig {
  // Rows are found by this number and not by position, so it has to be unique.
  int StartLevel = 0;         // key of starLevelRelationConfigDict
  // Compared with the sum that SumRewardBydataID builds up, so changes to unitReward in the level
  // tables shift the pace of the stars too.
  int LevelUpgradeRange = 0;  // unit-reward sum needed for the next star
  int OneSumDiamonds = 0;
  int OneSumCoins = 0;
  // With a single entry the shortest and the longest time are the same. The list is empty without
  // its key, and taking its first or last entry then is undefined.
  std::vector<int> SpawnTime;  // visitor spawn range, seconds: first the shortest, last the longest
  int OfflineTripleDiamonds = 0;
  int OfflineBurialTime = 0;
  int OfflineVaultTime = 0;
  int JewelMaxNumber = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(StarLevelRelationConfig, StartLevel),
                      SW_FIELD(StarLevelRelationConfig, LevelUpgradeRange),
                      SW_FIELD(StarLevelRelationConfig, OneSumDiamonds),
                      SW_FIELD(StarLevelRelationConfig, OneSumCoins),
                      SW_FIELD(StarLevelRelationConfig, SpawnTime),
                      SW_FIELD(StarLevelRelationConfig, OfflineTripleDiamonds),
                      SW_FIELD(StarLevelRelationConfig, OfflineBurialTime),
                      SW_FIELD(StarLevelRelationConfig, OfflineVaultTime),
                      SW_FIELD(StarLevelRelationConfig, JewelMaxNumber)};
  }
};

// The kind is kept as text here and is not checked while reading, so a misspelt name is noticed
// only where it is used.
struct DailyReward {
  std::string name;  // reward kind name; also picks the icon
  int reward = 0;
  int diamondsReplace = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(DailyReward, name), SW_FIELD(DailyReward, reward),
                      SW_FIELD(DailyReward, diamondsReplace)};
  }
};

struct DailyLoginData {
  int id = 0;
  // The position stands for the day, so reordering the entries changes which day gives which
  // reward.
  std::vector<DailyReward> dailyReward;  // one week, day by day
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(DailyLoginData, id), SW_FIELD(DailyLoginData, dailyReward)};
  }
};

// One level row of a manager.
struct DirectorUpgradeData {
  // The manager's own level, not that of the building, which is needBuildLevel.
  int level = 0;
  // Runs parallel to effectValues by position, so an effect has to be added to or removed from
  // both lists together.
  std::vector<std::string> effect;         // effect keys; the first is the one shown
  std::vector<std::string> effectExplain;
  // Divide by 10000 for the factor: 1500 means 0.15, or 15 percent.
  std::vector<int> effectValues;           // ten-thousandths, one per effect
  int needBuildLevel = 0;
  int needCoin = 0;  // coins to go from this level to the next
  // Counted for this one step and not in total, like needCoin; both have to be met from the row of
  // the current level.
  int needExp = 0;   // cards to go from this level to the next
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(DirectorUpgradeData, level),         SW_FIELD(DirectorUpgradeData, effect),
                      SW_FIELD(DirectorUpgradeData, effectExplain), SW_FIELD(DirectorUpgradeData, effectValues),
                      SW_FIELD(DirectorUpgradeData, needBuildLevel), SW_FIELD(DirectorUpgradeData, needCoin),
                      SW_FIELD(DirectorUpgradeData, needExp)};
  }
};

// A manager with its hiring condition and its level rows.
struct DirectorData {
  int id = 0;
  std::string name;
  std::string headIconName;
  std::string modelName;
  int holdType = 0;
  // The explicit default matters: the enum begins at 1, so a zeroed value would be neither Rare
  // nor Epic.
  DirectorQuality quality = DirectorQuality::Rare;
  std::string buildType;   // a BuildingType name
  std::string employType;  // "level", "star", "event" or "buy"
  // Its meaning depends on employType, so the two have to be changed together.
  int employCondition = 0;
  int unlockCount = 0;
  std::string dec;
  int order = 0;
  // Belongs to this manager alone, so managers can differ in their number of levels.
  std::vector<DirectorUpgradeData> directorUpgradeData;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(DirectorData, id),          SW_FIELD(DirectorData, name),
                      SW_FIELD(DirectorData, headIconName), SW_FIELD(DirectorData, modelName),
                      SW_FIELD(DirectorData, holdType),    SW_FIELD(DirectorData, quality),
                      SW_FIELD(DirectorData, buildType),   SW_FIELD(DirectorData, employType),
                      SW_FIELD(DirectorData, employCondition), SW_FIELD(DirectorData, unlockCount),
                      SW_FIELD(DirectorData, dec),         SW_FIELD(DirectorData, order),
                      SW_FIELD(DirectorData, directorUpgradeData)};
  }
};

// A part of the scene that is opened for a price, after enough stars, and then takes some time to
// finish.
struct SceneModuleUnlockData {
  int id = 0;
  std::string name;
  int needStar = 0;
  // Stays text after reading. An empty or misspelt name makes ParseResourcesType return nothing,
  // so the result has to be checked before it is used.
  std::string costType;  // a ResourcesType name
  int cost = 0;
  // For example, 3600 is one hour; 0, the default, means no waiting.
  int time = 0;  // unlock duration, seconds
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(SceneModuleUnlockData, id),       SW_FIELD(SceneModuleUnlockData, name),
                      SW_FIELD(SceneModuleUnlockData, needStar), SW_FIELD(SceneModuleUnlockData, costType),
                      SW_FIELD(SceneModuleUnlockData, cost),     SW_FIELD(SceneModuleUnlockData, time)};
  }
};

struct ModuleRatio {
  int id = 0;
  std::string name;
  // Shares are fractions, so 0.25 is a quarter. The star count can exceed the length of the list
  // and has to be limited before indexing.
  std::vector<float> ratio;  // e.g. the share of bodies cremated, by star count
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ModuleRatio, id), SW_FIELD(ModuleRatio, name), SW_FIELD(ModuleRatio, ratio)};
  }
};

// A countdown of the world-space overlay; not part of the tables.
struct CDTime {
  // Has no Fields(), unlike the records above, so it is filled by code and both numbers start at
  // 0.
  float cdTime = 0;
  float time = 0;
};
