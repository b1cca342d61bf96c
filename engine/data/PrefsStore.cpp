#include "engine/data/PrefsStore.h"

namespace engine {

const PrefsStore::Value* PrefsStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void PrefsStore::Set(std::string_view key, Value v) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    if (it->second == v) return;
    it->second = std::move(v);
  } else {
    values_.emplace(std::string(key), std::move(v));
  }
  // A key set every frame is already listed: don't build a string to find that out.
  if (changed_.find(key) == changed_.end()) changed_.emplace(key);
  dirty_ = true;
}

void PrefsStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  changed_.emplace(key);
  dirty_ = true;
}

void PrefsStore::DeleteAll() {
  if (values_.empty() && changed_.empty()) return;
  values_.clear();
  changed_.clear();
  cleared_ = true;
  dirty_ = true;
}

}  // namespace engine
