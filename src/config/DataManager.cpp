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
  // Every failure of the JSON library (syntax, a number out of range, nesting too deep) is a
  // load error naming the file and the place in it.
  std::optional<engine::Json> j = engine::ParseJson(*text, std::string(filename), result.error);
  if (!j) {
    result.status = ReadStatus::Invalid;
    return std::nullopt;
  }
  if (j->is_null()) {
    result.status = ReadStatus::Empty;
    return std::nullopt;
  }
  result.status = ReadStatus::Ok;
  return j;
}

void DataManager::LogReadError(const std::string& error) { Log::Error(error); }
