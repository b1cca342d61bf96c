/*
 * Translates between enum values and the names the tables use. Each enum has one constexpr list of
 * pairs, which NameOf searches by value and ValueOf by name, so both directions stay in step. A
 * new enumerator needs an entry in its list, or it has no name and cannot be parsed.
 */
#include "config/ConfigEnums.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

// An unlisted value gives an empty view. The views point at string literals, so they stay valid
// for the whole run.
template <class E, size_t N>
std::string_view NameOf(const std::array<std::pair<E, std::string_view>, N>& names, E value) {
  for (const auto& [v, n] : names)
    if (v == value) return n;
  return {};
}

// Compares exactly, including case: "Coin" is found, "coin" is not.
template <class E, size_t N>
std::optional<E> ValueOf(const std::array<std::pair<E, std::string_view>, N>& names, std::string_view name) {
  for (const auto& [v, n] : names)
    if (n == name) return v;
  return std::nullopt;
}

// The size has to match the entries: a larger one would add pairs with an empty name, and ValueOf
// would then match empty text.
constexpr std::array<std::pair<ResourcesType, std::string_view>, 15> kResources{{
    {ResourcesType::None, "None"},
    {ResourcesType::Money, "Money"},
    {ResourcesType::Diamond, "Diamond"},
    {ResourcesType::Coin, "Coin"},
    {ResourcesType::Ticket, "Ticket"},
    {ResourcesType::Income, "Income"},
    {ResourcesType::Jewel, "Jewel"},
    {ResourcesType::PianoPlayer, "PianoPlayer"},
    {ResourcesType::FreeChest, "FreeChest"},
    {ResourcesType::RareChest, "RareChest"},
    {ResourcesType::EpicChest, "EpicChest"},
    {ResourcesType::RareCard, "RareCard"},
    {ResourcesType::EpicCard, "EpicCard"},
    {ResourcesType::Star, "Star"},
    {ResourcesType::OfflineTime, "OfflineTime"},
}};

// The spellings are part of the data format and must stay as they are.
constexpr std::array<std::pair<DataType, std::string_view>, 5> kDataTypes{{
    {DataType::Charage, "Charage"},
    {DataType::Time, "Time"},
    {DataType::Function, "Function"},
    {DataType::Speed, "Speed"},
    {DataType::UnlckCount, "UnlckCount"},
}};

constexpr std::array<std::pair<ChestType, std::string_view>, 6> kChestTypes{{
    {ChestType::None, "None"},
    {ChestType::Free, "Free"},
    {ChestType::Rare, "Rare"},
    {ChestType::Epic, "Epic"},
    {ChestType::Newbie, "Newbie"},
    {ChestType::Special, "Special"},
}};

constexpr std::array<std::pair<ChestItemType, std::string_view>, 6> kChestItemTypes{{
    {ChestItemType::None, "None"},
    {ChestItemType::Money, "Money"},
    {ChestItemType::Coin, "Coin"},
    {ChestItemType::RareCard, "RareCard"},
    {ChestItemType::EpicCard, "EpicCard"},
    {ChestItemType::SpecifiedCard, "SpecifiedCard"},
}};

constexpr std::array<std::pair<RepairLimitType, std::string_view>, 4> kRepairLimitTypes{{
    {RepairLimitType::None, "None"},
    {RepairLimitType::Star, "Star"},
    {RepairLimitType::UpgradeValue, "UpgradeValue"},
    {RepairLimitType::Mission, "Mission"},
}};

}  // namespace

std::string_view ResourcesTypeName(ResourcesType t) { return NameOf(kResources, t); }

// Returns an owned string because the number has to be built: an unlisted 7 gives "7".
std::string DataTypeName(DataType t) {
  std::string_view n = NameOf(kDataTypes, t);
  return n.empty() ? std::to_string(static_cast<int>(t)) : std::string(n);
}

std::string_view ChestTypeName(ChestType t) { return NameOf(kChestTypes, t); }
std::string_view ChestItemTypeName(ChestItemType t) { return NameOf(kChestItemTypes, t); }
std::string_view RepairLimitTypeName(RepairLimitType t) { return NameOf(kRepairLimitTypes, t); }

std::optional<ResourcesType> ParseResourcesType(std::string_view name) { return ValueOf(kResources, name); }

std::optional<ResourcesType> ParseResourcesTypeOrNumber(std::string_view text) {
  if (auto byName = ParseResourcesType(text)) return byName;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number, so "3x" and empty text give nothing.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // A number has to belong to a listed kind: "3" gives Coin, while "20" parses but is refused.
  if (NameOf(kResources, static_cast<ResourcesType>(value)).empty()) return std::nullopt;
  return static_cast<ResourcesType>(value);
}

std::optional<ChestType> ParseChestType(std::string_view name) { return ValueOf(kChestTypes, name); }
std::optional<ChestItemType> ParseChestItemType(std::string_view name) { return ValueOf(kChestItemTypes, name); }
std::optional<RepairLimitType> ParseRepairLimitType(std::string_view name) {
  return ValueOf(kRepairLimitTypes, name);
}
