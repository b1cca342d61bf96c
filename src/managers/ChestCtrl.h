#pragma once
// The entry point for every chest in the game: builds chests, opens them with or without the
// cost prompt, and chains several of one type.
#include <functional>
#include <memory>

#include "config/ConfigEnums.h"
#include "config/ResourcesRecords.h"
#include "core/CallBack.h"
#include "core/Singleton.h"
#include "managers/Chest.h"

class ChestCtrl : public Singleton<ChestCtrl> {
 public:
  // The money one visitor yields across the pipeline (vip: without the bus fare). Filled by the
  // hub; empty: 0, so money items drop out.
  inline static std::function<int(bool vip)> oneVisitorCharge;

  std::shared_ptr<Chest> OpenChest(ChestType chestType, CallBack finishCallback);
  std::shared_ptr<Chest> OpenChestHasTip(ChestType chestType, const ResourcesUsed& resources, CallBack finishCallback);
  // Builds and grants `count` chests in turn, then shows the first; each closing shows the next.
  std::shared_ptr<Chest> OpenChests(ChestType chestType, int count, CallBack finishCallback = nullptr);
};
