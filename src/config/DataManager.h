#pragma once
// Reads JSON text resources into records.
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Record.h"

class DataManager {
 public:
  enum class ReadStatus {
    Ok,
    Missing,  // no such resource
    Empty,    // blank text or a JSON null: no table
    Invalid,  // not JSON, or JSON that does not fit the record; `error` says where
  };
  struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string error;
  };

  // The one instance, kept for the process.
  static DataManager& GetInstance();

  // The JSON document of the text resource at `filename` (a resource path without extension).
  std::optional<engine::Json> ReadJson(std::string_view filename, ReadResult& result);

  // A new T from the resource, or nothing when there is none. A resource that does not parse
  // also gives nothing; its error is logged with the resource's name and the byte offset.
  template <class T>
  std::optional<T> ReadObject(std::string_view filename) {
    ReadResult result;
    std::optional<T> out = ReadObject<T>(filename, result);
    if (result.status == ReadStatus::Invalid) LogReadError(result.error);
    return out;
  }
  template <class T>
  std::optional<T> ReadObject(std::string_view filename, ReadResult& result) {
    std::optional<engine::Json> j = ReadJson(filename, result);
    if (!j) return std::nullopt;
    std::optional<T> out(std::in_place);
    if (!ReadInto(*j, *out, filename, result)) return std::nullopt;
    return out;
  }

  // Fills `out` (which starts from its defaults) from a document; false with `result` set to
  // Invalid when the document does not fit.
  template <class T>
  static bool ReadInto(const engine::Json& j, T& out, std::string_view source, ReadResult& result) {
    try {
      j.get_to(out);
    } catch (const engine::RecordError& e) {
      result.status = ReadStatus::Invalid;
      result.error = std::string(source) + ": " + e.what() + " at " + (e.pointer().empty() ? "/" : e.pointer());
      return false;
    } catch (const engine::Json::exception& e) {
      result.status = ReadStatus::Invalid;
      result.error = std::string(source) + ": " + e.what();
      return false;
    }
    result.status = ReadStatus::Ok;
    return true;
  }

 private:
  static void LogReadError(const std::string& error);
};
