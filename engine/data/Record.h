#pragma once
// Plain data records read from and written to JSON by one field list per type:
//
//   struct TipMsg {
//     int id = 0;
//     std::string tip;
//     static constexpr auto Fields() { return std::tuple{SW_FIELD(TipMsg, id), SW_FIELD(TipMsg, tip)}; }
//     void OnAfterRead() {}   // optional hook, runs after every read
//   };
//
// Reading starts from the record's defaults: a missing key (or null) keeps its default, an
// unknown key is ignored, enumerations are numbers, nested records, vectors of records and
// vectors of vectors work; maps are not part of the format. A value of the wrong type is an
// error that names its JSON pointer ("/rows/3/price"); broken JSON names its byte offset.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/data/FieldCodec.h"

namespace engine {

// Deeper nesting than any of the game's files (they go to about 15) is refused.
inline constexpr size_t kMaxJsonDepth = 200;

// Parses JSON text. On any error (syntax, a number out of range, nesting past kMaxJsonDepth)
// returns nullopt and sets `error` to "<source>: <reason> at /json/pointer"; a syntax error's
// reason names its byte offset.
std::optional<Json> ParseJson(std::string_view text, const std::string& source, std::string& error);

// Reads an already parsed document into a T. On failure returns nullopt and sets `error` to
// "<source>: <reason> at /json/pointer".
template <class T>
std::optional<T> ReadRecord(const Json& j, const std::string& source, std::string& error) {
  T out{};
  JsonReader r;
  try {
    FieldCodec<T>::Read(j, out, r);
  } catch (const RecordError& e) {
    error = source + ": " + e.what() + " at " + e.pointer();
    return std::nullopt;
  } catch (const Json::exception& e) {
    error = source + ": " + e.what();
    return std::nullopt;
  }
  return out;
}

// Parses `text` into a T; errors as in ParseJson and ReadRecord.
template <class T>
std::optional<T> ParseRecord(std::string_view text, const std::string& source, std::string& error) {
  auto j = ParseJson(text, source, error);
  if (!j) return std::nullopt;
  return ReadRecord<T>(*j, source, error);
}

template <class T>
Json ToJson(const T& v) {
  Json j;
  FieldCodec<T>::Write(j, v);
  return j;
}

template <class T>
std::string WriteRecord(const T& v, int indent = -1) {
  return ToJson(v).dump(indent);
}

}  // namespace engine

// So that records also work with nlohmann's own j.get<T>() and Json(j) = record.
namespace nlohmann {
template <engine::RecordType T>
struct adl_serializer<T> {
  static void to_json(json& j, const T& v) { engine::FieldCodec<T>::Write(j, v); }
  static void from_json(const json& j, T& v) {
    engine::JsonReader r;
    engine::FieldCodec<T>::Read(j, v, r);
  }
};
template <engine::RecordType T>
struct adl_serializer<std::vector<T>> {
  static void to_json(json& j, const std::vector<T>& v) { engine::FieldCodec<std::vector<T>>::Write(j, v); }
  static void from_json(const json& j, std::vector<T>& v) {
    engine::JsonReader r;
    engine::FieldCodec<std::vector<T>>::Read(j, v, r);
  }
};
}  // namespace nlohmann
