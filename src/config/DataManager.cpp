#include "config/DataManager.h"

#include "core/Log.h"
#include "engine/data/Resources.h"

DataManager& DataManager::GetInstance() {
  static DataManager instance;
  return instance;
}

std::optional<engine::Json> DataManager::ReadJson(std::string_view filename, ReadResult& result) {
  result = {};
  std::optional<std::string> text = engine::Resources::LoadText(filename);
  if (!text) {
    result.status = ReadStatus::Missing;
    return std::nullopt;
  }
  if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
    result.status = ReadStatus::Empty;
    return std::nullopt;
  }
  try {
    engine::Json j = engine::Json::parse(*text);
    if (j.is_null()) {
      result.status = ReadStatus::Empty;
      return std::nullopt;
    }
    result.status = ReadStatus::Ok;
    return j;
  } catch (const engine::Json::parse_error& e) {
    result.status = ReadStatus::Invalid;
    result.error = std::string(filename) + ": JSON parse error at byte " + std::to_string(e.byte) + ": " + e.what();
    return std::nullopt;
  }
}

void DataManager::LogReadError(const std::string& error) { Log::Error(error); }
