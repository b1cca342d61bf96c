#pragma once
// One page of a paged grid: its children are the item slots, filled in child order, at most
// `size` of them.
#include <tuple>
#include <vector>

#include "config/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "ui/Item.h"

class Page : public engine::Behaviour {
 public:
  int size = 6;  // slots per page
  int count = 0;  // slots filled
  std::vector<engine::Ref<Item>> items;

  // Fills the next slot; null when the page has no child or no Item there.
  Item* AddItem(const UnlockData& entry);
  // Replays the slots' show animations one after another, three physics steps apart.
  void PlayItemAnimation();

  static constexpr auto Fields() { return std::tuple{SW_FIELD(Page, size)}; }
};
