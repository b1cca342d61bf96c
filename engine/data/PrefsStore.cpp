#include "engine/data/PrefsStore.h"

#include <atomic>

namespace engine {

namespace {
// Layouts are drawn from one counter, so a key that remembers another store's entry never takes
// it for one of this store's.
uint64_t NextLayout() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}
}  // namespace

PrefsStore::PrefsStore() : layout_(NextLayout()) {}

void PrefsStore::Relayout() { layout_ = NextLayout(); }

PrefsSlot* PrefsStore::SlotOf(const PrefsKey& key) const {
  if (key.layout_ != layout_) {
    auto it = values_.find(key.name_);
    // The map is this store's own; only a non-const Set writes through the slot.
    key.slot_ = it == values_.end() ? nullptr : const_cast<PrefsSlot*>(&it->second);
    key.layout_ = layout_;
  }
  return key.slot_;
}

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second.value;
}

const PrefsStore::Value* PrefsStore::Find(const PrefsKey& key) const {
  const PrefsSlot* slot = SlotOf(key);
  return slot ? &slot->value : nullptr;
}

void PrefsStore::Change(std::string_view key, PrefsSlot& slot, Value&& v) {
  if (slot.value == v) return;
  slot.value = std::move(v);
  Changed(key, slot);
}

void PrefsStore::Changed(std::string_view key, PrefsSlot& slot) {
  // A key set every frame is already listed: don't look it up in the list to find that out.
  if (slot.listedIn != round_) {
    if (changed_.find(key) == changed_.end()) changed_.emplace(key);
    slot.listedIn = round_;
  }
  dirty_ = true;
}

void PrefsStore::Set(std::string_view key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    Change(key, it->second, std::move(v));
    return;
  }
  auto added = values_.emplace(std::string(key), PrefsSlot{std::move(v), 0}).first;
  Relayout();
  Changed(key, added->second);
}

void PrefsStore::Set(const PrefsKey& key, Value v) {
  if (PrefsSlot* slot = SlotOf(key)) {
    Change(key.name_, *slot, std::move(v));
    return;
  }
  Set(std::string_view(key.name_), std::move(v));
}

void PrefsStore::SetFloat(const PrefsKey& key, float v) {
  PrefsSlot* slot = SlotOf(key);
  float* held = slot ? std::get_if<float>(&slot->value) : nullptr;
  if (!held) {
    Set(key, v);
    return;
  }
  if (*held == v) return;
  *held = v;
  Changed(key.name_, *slot);
}

void PrefsStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  Relayout();
  changed_.emplace(key);
  dirty_ = true;
}

void PrefsStore::DeleteAll() {
  if (values_.empty() && changed_.empty()) return;
  values_.clear();
  Relayout();
  changed_.clear();
  cleared_ = true;
  dirty_ = true;
}

void PrefsStore::Load(std::string key, Value v) {
  if (values_.emplace(std::move(key), PrefsSlot{std::move(v), 0}).second) Relayout();
}

void PrefsStore::Forget() {
  values_.clear();
  Relayout();
}

}  // namespace engine
