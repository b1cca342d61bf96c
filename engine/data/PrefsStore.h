#pragma once
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace engine {

// The values behind PlayerPrefs. Lives in memory; a store opened on a file keeps it in step.
class PrefsStore {
 public:
  using Value = std::variant<int, float, std::string>;

  PrefsStore() = default;
  virtual ~PrefsStore() = default;
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  const Value* Find(std::string_view key) const;
  void Set(std::string_view key, Value v);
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
    cleared_ = false;
    dirty_ = false;
  }

  // Hashed: the offers' countdowns look up their keys every frame in a store of hundreds.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
  };
  std::unordered_map<std::string, Value, KeyHash, std::equal_to<>> values_;
  // Keys set or deleted since the last commit; `cleared_` means everything went first.
  std::set<std::string, std::less<>> changed_;
  bool cleared_ = false;
  bool dirty_ = false;
};

}  // namespace engine
