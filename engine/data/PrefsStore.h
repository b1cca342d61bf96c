#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

#include "engine/data/PrefsKey.h"

namespace engine {

// One stored value, and the commit round in which its key was last listed as changed.
struct PrefsSlot {
  std::variant<int, float, std::string> value;
  uint64_t listedIn = 0;
};

// The values behind PlayerPrefs. Lives in memory; a store opened on a file keeps it in step.
class PrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  PrefsStore();
  virtual ~PrefsStore() = default;
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  const Value* Find(std::string_view key) const;
  const Value* Find(const PrefsKey& key) const;
  void Set(std::string_view key, Value v);
  void Set(const PrefsKey& key, Value v);
  // Set(key, v) for a float, as a countdown writes it every frame: a float over a float is
  // compared and stored without going through the variant.
  void SetFloat(const PrefsKey& key, float v);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  void Delete(std::string_view key);
  void DeleteAll();
  bool dirty() const { return dirty_; }
  // Writes what changed since the last commit; an in-memory store just forgets the changes.
  // Returns false if the changes could not be written (they stay pending for the next try).
  virtual bool Commit() {
    ClearChanges();
    return true;
  }
  size_t size() const { return values_.size(); }

 protected:
  void ClearChanges() {
    changed_.clear();
    ++round_;
    cleared_ = false;
    dirty_ = false;
  }
  // A value read from the file at open; a key read twice keeps its first value.
  void Load(std::string key, Value v);
  // Forgets every value without listing a change (a file that turned out unusable).
  void Forget();

  // Hashed: the offers' countdowns look up their keys every frame in a store of hundreds.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
  };
  using Map = std::unordered_map<std::string, PrefsSlot, KeyHash, std::equal_to<>>;
  const Map& values() const { return values_; }
  // Keys set or deleted since the last commit; `cleared_` means everything went first.
  std::set<std::string, std::less<>> changed_;
  bool cleared_ = false;
  bool dirty_ = false;

 private:
  PrefsSlot* SlotOf(const PrefsKey& key) const;
  void Change(std::string_view key, PrefsSlot& slot, Value&& v);
  // Lists a key whose value just changed.
  void Changed(std::string_view key, PrefsSlot& slot);
  // A new layout: every PrefsKey looks its entry up again.
  void Relayout();

  Map values_;
  // Changes whenever an entry is added or removed; no two stores share a value.
  uint64_t layout_ = 0;
  // Counts commits: a slot whose `listedIn` is the current round is already in `changed_`.
  uint64_t round_ = 1;
};

}  // namespace engine
