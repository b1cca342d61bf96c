#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

struct PrefsSlot;

// A preference key that is read or written every frame (a countdown): it remembers where its
// value sits in the store, so the store neither hashes nor compares it again until an entry is
// added or removed, or another store takes over. Reads and writes through it are those of the
// plain key.
class PrefsKey {
 public:
  PrefsKey() = default;
  explicit PrefsKey(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  friend class PrefsStore;
  std::string name_;
  // The store's layout when `slot_` was looked up (0: never); `slot_` null means no entry then.
  mutable uint64_t layout_ = 0;
  mutable PrefsSlot* slot_ = nullptr;
};

}  // namespace engine
