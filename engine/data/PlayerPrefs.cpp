/*
 * Turns typed reads and writes by key into lookups in the engine's PrefsStore, which holds the
 * values. Reads fetch the stored value with Find and pass it through IntOf or FloatOf, which
 * convert between types and fall back to the caller's default. Setters change the store in memory,
 * and Save asks it to commit.
 */
#include "engine/data/PlayerPrefs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/data/PrefsStore.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// A whole number written as text, or any number as a float: a save edited by hand, or one row
// retyped, still holds the player's value.
std::optional<double> NumberOf(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(*first))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(last[-1]))) --last;
  if (first == last) return std::nullopt;
  // from_chars takes a minus sign but no leading plus, so "+5" has to lose its plus first.
  if (*first == '+') ++first;
  int64_t whole = 0;
  // The parse must use up the text: "12abc" is no number, and "12.5" stops at the dot here and
  // goes on to the double parse.
  if (auto [end, ec] = std::from_chars(first, last, whole); ec == std::errc() && end == last)
    return static_cast<double>(whole);
  double d = 0;
  if (auto [end, ec] = std::from_chars(first, last, d); ec == std::errc() && end == last) return d;
  return std::nullopt;
}

std::optional<double> NumberOf(const PrefsStore::Value& v) {
  if (const int* i = std::get_if<int>(&v)) return *i;
  if (const float* f = std::get_if<float>(&v)) return *f;
  return NumberOf(std::get<std::string>(v));
}

int IntOf(const PrefsStore::Value* v, int def) {
  if (!v) return def;
  if (const int* i = std::get_if<int>(v)) return *i;
  const std::optional<double> d = NumberOf(*v);
  // NaN has to leave here: clamp would pass it through, and casting it to int is undefined.
  if (!d || std::isnan(*d)) return def;
  // Toward zero and within int, as a saved count is used.
  constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // Clamping in double comes before the cast, which is undefined outside int: "3e9" gives
  // 2147483647, -2.7 gives -2.
  return static_cast<int>(std::clamp(std::trunc(*d), lo, hi));
}

float FloatOf(const PrefsStore::Value* v, float def) {
  if (!v) return def;
  if (const float* f = std::get_if<float>(v)) return *f;
  const std::optional<double> d = NumberOf(*v);
  return d ? static_cast<float>(*d) : def;
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) { return IntOf(Store().Find(key), def); }
float PlayerPrefs::GetFloat(std::string_view key, float def) { return FloatOf(Store().Find(key), def); }
int PlayerPrefs::GetInt(const PrefsKey& key, int def) { return IntOf(Store().Find(key), def); }
float PlayerPrefs::GetFloat(const PrefsKey& key, float def) { return FloatOf(Store().Find(key), def); }
// Numbers are not turned into text: a key holding the int 5 gives the default.
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  const auto* v = Store().Find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(def);
}
// A missing key is checked through its default too, so a default outside the range is clamped and
// stored. With 0..10, a saved 15 becomes 10, while the text "7" passes and stays text.
int PlayerPrefs::GetIntIn(std::string_view key, int def, int lo, int hi) {
  const int v = GetInt(key, def);
  if (v >= lo && v <= hi) return v;
  const int fixed = std::clamp(v, lo, hi);
  Log::Warn("Saved value '{}' = {} is outside {}..{}; repaired to {}", key, v, lo, hi, fixed);
  SetInt(key, fixed);
  return fixed;
}
int PlayerPrefs::AddInt(std::string_view key, int delta, int def) {
  // Summed in 64 bits, since 2147483647 + 1 would overflow int; the clamp then keeps 2147483647.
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
