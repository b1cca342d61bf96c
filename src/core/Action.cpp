/*
 * Keeps handlers in the order added and calls them in that order. Removal only marks an entry, and
 * Compact erases it later. Shared entries keep a running handler alive meanwhile.
 */
#include "core/Action.h"

#include <algorithm>

Action::Id Action::Add(Handler handler, const engine::Object* owner) {
  if (!handler) return 0;
  auto e = std::make_shared<Entry>();
  e->id = nextId_++;
  e->handler = std::move(handler);
  if (owner) {
    e->owned = true;
    e->owner = owner->life();
  }
  entries_.push_back(std::move(e));
  return entries_.back()->id;
}

void Action::Remove(Id id) {
  for (auto& e : entries_)
    if (e->id == id) e->removed = true;
  Compact();
}

void Action::Clear() {
  for (auto& e : entries_) e->removed = true;
  Compact();
}

size_t Action::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                           [](const std::shared_ptr<Entry>& e) { return e->Live(); }));
}

void Action::Invoke() {
  // A copy of the list as it stands: handlers may add or remove handlers while they run.
  std::vector<std::shared_ptr<Entry>> snapshot = entries_;
  ++invoking_;
  // Tested just before each call, so a handler removed earlier in this round is skipped.
  for (auto& e : snapshot)
    if (e->Live()) e->handler();
  --invoking_;
  Compact();
}

void Action::Compact() {
  // With nested Invokes the count falls from 2 to 1, and erasing waits for the outer one.
  if (invoking_ > 0) return;
  std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->Live(); });
}
