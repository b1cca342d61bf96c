#include "engine/data/PlayerPrefs.h"

#include "engine/data/PrefsStore.h"

namespace engine {

int PlayerPrefs::GetInt(std::string_view key, int def) {
  const auto* v = Store().Find(key);
  return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : def;
}
float PlayerPrefs::GetFloat(std::string_view key, float def) {
  const auto* v = Store().Find(key);
  return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : def;
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
  const auto* v = Store().Find(key);
  return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string(def);
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Store().Set(key, std::string(value));
}
bool PlayerPrefs::HasKey(std::string_view key) { return Store().Has(key); }
void PlayerPrefs::DeleteKey(std::string_view key) { Store().Delete(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Commit(); }

}  // namespace engine
