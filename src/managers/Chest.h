#pragma once
// One chest: rolled in full when it is built (money, coins and manager cards), granted exactly
// once, and chained so that closing one reveal shows the next.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "config/ManagerRecords.h"
#include "config/ResourcesRecords.h"
#include "core/CallBack.h"

struct ChestItemVeiwModle {
  int dataId = 0;
  int64_t count = 0;  // money is worked in 64 bits and clamped when credited
  ChestItemType itemType = ChestItemType::None;
  int itemId = 0;
  std::string iconSp;
  std::string name;
  int curLv = 0;
  int curCount = 0;
  int maxCount = 0;
  bool isNewUnlock = false;
};

struct ChestViewModle {
  ChestType chestType = ChestType::None;
  int rareCardCount = 0;
  int epicCardCount = 0;
  ResourcesUsed openCost;
  // Shared with the share-out's working lists, so extra cards show here.
  std::vector<std::shared_ptr<ChestItemVeiwModle>> itemVeiwModles;
};

class Chest : public std::enable_shared_from_this<Chest> {
 public:
  std::shared_ptr<const TreasureChestData> chestData;  // empty when the type has no row
  CallBack endCallback;
  std::shared_ptr<ChestViewModle> chestViewModle;
  bool IsSave = false;

  explicit Chest(ChestType chestType);

  void SetNextChest(std::shared_ptr<Chest> next) { link_->next = std::move(next); }
  const std::shared_ptr<Chest>& nextChest() const { return link_->next; }

  // Tells the panel (event 209) and grants in the same call.
  void OpenChestNotTip(CallBack finishCallback);
  // Shows the cost prompt (event 210); the grant runs only when the panel calls the open callback.
  void OpenChestHasTip(const ResourcesUsed& resourcesUsed, CallBack finishCallback);
  void OpenChest();
  void OpenNextChest();
  void PrepareData();
  static bool IsFirstFreeChest(ChestType chestType);

 private:
  // The chain's next chest, held apart so the end callback keeps it without keeping this chest.
  struct Link {
    std::shared_ptr<Chest> next;
  };
  std::shared_ptr<Link> link_ = std::make_shared<Link>();
  void SetCardItemsMsg(int cardId, ChestItemVeiwModle& item);
  void ShareOut(int left, std::vector<std::shared_ptr<ChestItemVeiwModle>>& cards);
};
