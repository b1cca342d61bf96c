/*
 * Turns the kind names of chests and chest items into enum values after reading.
 */
#include "config/ManagerRecords.h"

#include "core/Log.h"

void TreasureChestData::OnAfterRead() {
  if (chestTypeStr.empty()) return;
  if (auto t = ParseChestType(chestTypeStr)) {
    chestType = *t;
    return;
  }
  Log::Error("TreasureChestData {}: chestTypeStr \"{}\" is not a chest kind", id, chestTypeStr);
}

void ChestItem::OnAfterRead() {
  if (auto t = ParseChestItemType(chestItemType)) {
    itemType = *t;
    return;
  }
  // An item of no known kind yields nothing.
  Log::Error("ChestItem {}: chestItemType \"{}\" is not an item kind", id, chestItemType);
  // Drops a number read into itemType, whereas a chest with an unknown name keeps its own.
  itemType = ChestItemType::None;
}
