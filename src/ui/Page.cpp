/*
 * Hands unlock entries to the child slots in order and staggers the slots' show animations.
 */
#include "ui/Page.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "ui/UIAnimation.h"

Item* Page::AddItem(const UnlockData& entry) {
  engine::Transform* slot = transform()->GetChild(count);
  Item* item = slot ? slot->gameObject()->GetComponent<Item>() : nullptr;
  if (!item) {
    // Layouts give every page `size` slots; an entry past them has nowhere to go.
    engine::Log::Error("Page {} has no slot {} for unlock entry {}", gameObject()->name(), count, entry.id);
    return nullptr;
  }
  items.emplace_back(item);
  item->InitData(entry);
  // Doubles as the next child index, so it moves only after a slot was filled.
  ++count;
  return item;
}

void Page::PlayItemAnimation() {
  const float step = engine::Time::fixedDeltaTime();
  // A child without UIAnimation still uses up its turn: at a step of 0.02 s, child 2 starts after
  // 0.12 s.
  for (int i = 0; i < transform()->childCount(); ++i)
    if (auto* show = transform()->GetChild(i)->gameObject()->GetComponent<UIAnimation>())
      show->ShowAnimation(static_cast<float>(i) * 3 * step);
}
