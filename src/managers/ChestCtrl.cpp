#include "managers/ChestCtrl.h"

std::shared_ptr<Chest> ChestCtrl::OpenChest(ChestType chestType, CallBack finishCallback) {
  auto chest = std::make_shared<Chest>(chestType);
  if (!chest->chestData) return nullptr;
  chest->OpenChestNotTip(std::move(finishCallback));
  return chest;
}

std::shared_ptr<Chest> ChestCtrl::OpenChestHasTip(ChestType chestType, const ResourcesUsed& resources,
                                                  CallBack finishCallback) {
  auto chest = std::make_shared<Chest>(chestType);
  if (!chest->chestData) return nullptr;
  chest->OpenChestHasTip(resources, std::move(finishCallback));
  return chest;
}

std::shared_ptr<Chest> ChestCtrl::OpenChests(ChestType chestType, int count, CallBack finishCallback) {
  if (count <= 0) return nullptr;
  auto first = std::make_shared<Chest>(chestType);
  if (!first->chestData) return nullptr;
  first->OpenChest();
  std::shared_ptr<Chest> last = first;
  for (int i = 1; i < count; ++i) {
    // Each rolls after the one before was granted, so card progress follows the earlier grants.
    auto next = std::make_shared<Chest>(chestType);
    next->OpenChest();
    last->SetNextChest(next);
    last = next;
  }
  // The caller's finish runs when the chain's last reveal closes.
  if (finishCallback) last->endCallback = Combine(std::move(last->endCallback), std::move(finishCallback));
  first->OpenChestNotTip(nullptr);
  return first;
}
