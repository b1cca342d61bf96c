#include "engine/data/PlayerPrefs.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/data/PrefsStore.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// A value of type T, or `def` if the key is missing or holds another type.
template <class T, class Key>
T Read(const PrefsStore& store, const Key& key, T def) {
  const auto* v = store.Find(key);
  return v && std::holds_alternative<T>(*v) ? std::get<T>(*v) : def;
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) { return Read(Store(), key, def); }
float PlayerPrefs::GetFloat(std::string_view key, float def) { return Read(Store(), key, def); }
int PlayerPrefs::GetInt(const PrefsKey& key, int def) { return Read(Store(), key, def); }
float PlayerPrefs::GetFloat(const PrefsKey& key, float def) { return Read(Store(), key, def); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  const auto* v = Store().Find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(def);
}
int PlayerPrefs::GetIntIn(std::string_view key, int def, int lo, int hi) {
  const int v = GetInt(key, def);
  if (v >= lo && v <= hi) return v;
  const int fixed = std::clamp(v, lo, hi);
  Log::Warn("Saved value '{}' = {} is outside {}..{}; repaired to {}", key, v, lo, hi, fixed);
  SetInt(key, fixed);
  return fixed;
}
int PlayerPrefs::AddInt(std::string_view key, int delta, int def) {
  const int64_t sum = int64_t{GetInt(key, def)} + delta;
  const int v = static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
  SetInt(key, v);
  return v;
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void PlayerPrefs::SetInt(const PrefsKey& key, int value) { Store().Set(key, value); }
void PlayerPrefs::SetFloat(const PrefsKey& key, float value) { Store().SetFloat(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().Set(key, std::string(value));
}
bool PlayerPrefs::HasKey(std::string_view key) { return Store().Has(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Commit(); }

}  // namespace engine
