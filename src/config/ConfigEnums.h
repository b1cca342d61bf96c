#pragma once
// Kinds that the configuration tables carry as numbers or, in a few records, as names that are
// parsed right after reading.
#include <optional>
#include <string>
#include <string_view>

// Currencies and reward kinds.
enum class ResourcesType {
  None = 0,
  Money = 1,
  Diamond = 2,
  Coin = 3,
  Ticket = 4,
  Income = 5,
  Jewel = 6,
  PianoPlayer = 7,
  FreeChest = 8,
  RareChest = 9,
  EpicChest = 10,
  RareCard = 11,
  EpicCard = 12,
  Star = 13,
  OfflineTime = 14,
};

// What an upgradable unit value changes, and so which level table it reads.
enum class DataType {
  Charage = 0,     // charge table
  Time = 1,        // time table
  Function = 2,    // no table
  Speed = 3,       // speed table
  UnlckCount = 4,  // unlock-count table
};

enum class DirectorQuality { Rare = 1, Epic = 2 };

// The number is also the id of the chest's configuration row.
enum class ChestType { None = 0, Free = 1, Rare = 2, Epic = 3, Newbie = 4, Special = 5 };

enum class ChestItemType { None = 0, Money = 1, Coin = 2, RareCard = 3, EpicCard = 4, SpecifiedCard = 5 };

enum class RepairLimitType { None = 0, Star = 1, UpgradeValue = 2, Mission = 3 };

// Exact value names ("Coin"), as the tables write them.
std::string_view ResourcesTypeName(ResourcesType t);
// An unnamed value reads as its number.
std::string DataTypeName(DataType t);
std::string_view ChestTypeName(ChestType t);
std::string_view ChestItemTypeName(ChestItemType t);
std::string_view RepairLimitTypeName(RepairLimitType t);

// A value by its exact name; nothing for an unknown name.
std::optional<ResourcesType> ParseResourcesType(std::string_view name);
// A value by its exact name or by its number written as text ("3").
std::optional<ResourcesType> ParseResourcesTypeOrNumber(std::string_view text);
std::optional<ChestType> ParseChestType(std::string_view name);
std::optional<ChestItemType> ParseChestItemType(std::string_view name);
std::optional<RepairLimitType> ParseRepairLimitType(std::string_view name);
