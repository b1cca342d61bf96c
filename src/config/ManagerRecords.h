#pragma once
// Records of the manager panel texts, the chests and the collection handbook.
#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigEnums.h"
#include "config/ResourcesRecords.h"
#include "engine/data/Record.h"

struct DirectorTextData {
  std::string directorDiamondsDisplaceText;
  std::string directorBottomText;
  std::string parkingCardName;
  std::string hallCardName;
  std::string churchCardName;
  std::string embalmingCardName;
  std::string cemeteryCardName;
  std::string staffCardName;
  std::string vaultCardName;
  std::string guideOpenDirectorText;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(DirectorTextData, directorDiamondsDisplaceText),
                      SW_FIELD(DirectorTextData, directorBottomText),
                      SW_FIELD(DirectorTextData, parkingCardName),
                      SW_FIELD(DirectorTextData, hallCardName),
                      SW_FIELD(DirectorTextData, churchCardName),
                      SW_FIELD(DirectorTextData, embalmingCardName),
                      SW_FIELD(DirectorTextData, cemeteryCardName),
                      SW_FIELD(DirectorTextData, staffCardName),
                      SW_FIELD(DirectorTextData, vaultCardName),
                      SW_FIELD(DirectorTextData, guideOpenDirectorText)};
  }
};

// One chest kind; its id is the ChestType number.
struct TreasureChestData {
  ChestType chestType = ChestType::None;  // replaced by chestTypeStr when that is set
  int id = 0;
  std::string chestTypeStr;
  std::string name;
  std::string icon;
  std::string modle;
  int rareCardCount = 0;
  int epicCardCount = 0;
  ResourcesUsed openCost;
  std::vector<int> itemIdList;  // ChestItem ids, in the order they are rolled
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(TreasureChestData, chestType),     SW_FIELD(TreasureChestData, id),
                      SW_FIELD(TreasureChestData, chestTypeStr),  SW_FIELD(TreasureChestData, name),
                      SW_FIELD(TreasureChestData, icon),          SW_FIELD(TreasureChestData, modle),
                      SW_FIELD(TreasureChestData, rareCardCount), SW_FIELD(TreasureChestData, epicCardCount),
                      SW_FIELD(TreasureChestData, openCost),      SW_FIELD(TreasureChestData, itemIdList)};
  }
  void OnAfterRead();
};

struct ChestItem {
  ChestItemType itemType = ChestItemType::None;  // always parsed from chestItemType
  int id = 0;
  std::string chestItemType;
  std::string name;
  int minCount = 0;
  int maxCount = 0;  // exclusive upper bound for money and coins; card cap for cards
  int specifiedCardId = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ChestItem, itemType), SW_FIELD(ChestItem, id),
                      SW_FIELD(ChestItem, chestItemType), SW_FIELD(ChestItem, name),
                      SW_FIELD(ChestItem, minCount), SW_FIELD(ChestItem, maxCount),
                      SW_FIELD(ChestItem, specifiedCardId)};
  }
  void OnAfterRead();
};

// One handbook entry, a customer or a relic.
struct Collectionmsg {
  int Id = 0;  // 1 to N within its track
  std::string icon;
  std::string model;
  std::string Name;
  std::string UnlockType;  // "Init", a building name or "Star"
  int UnlockLevel = 0;
  int Order = 0;  // 1-based display position
  std::string Explain;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(Collectionmsg, Id),         SW_FIELD(Collectionmsg, icon),
                      SW_FIELD(Collectionmsg, model),      SW_FIELD(Collectionmsg, Name),
                      SW_FIELD(Collectionmsg, UnlockType), SW_FIELD(Collectionmsg, UnlockLevel),
                      SW_FIELD(Collectionmsg, Order),      SW_FIELD(Collectionmsg, Explain)};
  }
};

// One milestone of a handbook reward track.
struct CollectionRewards {
  int RewardId = 0;  // 1 to M, in claiming order
  int conditionValue = 0;
  std::string rewardTypeStr;
  int rewardValue = 0;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(CollectionRewards, RewardId), SW_FIELD(CollectionRewards, conditionValue),
                      SW_FIELD(CollectionRewards, rewardTypeStr), SW_FIELD(CollectionRewards, rewardValue)};
  }
};
