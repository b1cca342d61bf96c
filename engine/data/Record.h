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
// Reading starts from the record's defaults: a missing key keeps its default, an unknown key is
// ignored, enumerations are numbers, nested records and vectors of records work. A value of the
// wrong type is an error that names its JSON pointer ("/rows/3/price").
#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace engine {

using Json = nlohmann::json;

template <class T, class M>
struct Field {
  const char* name;
  M T::*member;
};
template <class T, class M>
Field(const char*, M T::*) -> Field<T, M>;

#define SW_FIELD(Type, member) ::engine::Field<Type, decltype(Type::member)>{#member, &Type::member}

template <class T>
concept RecordType = requires { T::Fields(); };

// A read that failed at `pointer` (a JSON pointer into the document).
class RecordError : public std::runtime_error {
 public:
  RecordError(const std::string& pointer, const std::string& what)
      : std::runtime_error(what), pointer_(pointer) {}
  const std::string& pointer() const { return pointer_; }

 private:
  std::string pointer_;
};

namespace detail {
inline std::string EscapePointerToken(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (c == '~') out += "~0";
    else if (c == '/') out += "~1";
    else out += c;
  }
  return out;
}
}  // namespace detail

}  // namespace engine

namespace nlohmann {
template <engine::RecordType T>
struct adl_serializer<T> {
  static void to_json(json& j, const T& v) {
    j = json::object();
    std::apply([&](auto... f) { ((j[f.name] = v.*(f.member)), ...); }, T::Fields());
  }
  static void from_json(const json& j, T& v) {
    if (!j.is_object()) throw engine::RecordError("", "expected an object, found " + std::string(j.type_name()));
    auto readOne = [&](auto f) {
      auto it = j.find(f.name);
      if (it == j.end() || it->is_null()) return;
      try {
        it->get_to(v.*(f.member));
      } catch (const engine::RecordError& e) {
        throw engine::RecordError("/" + engine::detail::EscapePointerToken(f.name) + e.pointer(), e.what());
      } catch (const json::exception& e) {
        throw engine::RecordError("/" + engine::detail::EscapePointerToken(f.name), e.what());
      }
    };
    std::apply([&](auto... f) { (readOne(f), ...); }, T::Fields());
    if constexpr (requires { v.OnAfterRead(); }) v.OnAfterRead();
  }
};

// Vectors of records report the index of a bad element.
template <engine::RecordType T>
struct adl_serializer<std::vector<T>> {
  static void to_json(json& j, const std::vector<T>& v) {
    j = json::array();
    for (const T& t : v) j.push_back(t);
  }
  static void from_json(const json& j, std::vector<T>& v) {
    if (!j.is_array()) throw engine::RecordError("", "expected an array, found " + std::string(j.type_name()));
    std::vector<T> out;
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      T t{};
      try {
        adl_serializer<T>::from_json(j[i], t);
      } catch (const engine::RecordError& e) {
        throw engine::RecordError("/" + std::to_string(i) + e.pointer(), e.what());
      }
      out.push_back(std::move(t));
    }
    v = std::move(out);
  }
};
}  // namespace nlohmann

namespace engine {

// Parses `text` into a T. On failure returns nullopt and sets `error` to
// "<source>: <reason> at byte N" or "<source>: <reason> at /json/pointer".
template <class T>
std::optional<T> ParseRecord(std::string_view text, const std::string& source, std::string& error) {
  Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    // Parse again with exceptions on to learn where it failed.
    try {
      Json again = Json::parse(text.begin(), text.end());
      (void)again;
    } catch (const Json::parse_error& e) {
      error = source + ": JSON parse error at byte " + std::to_string(e.byte) + ": " + e.what();
      return std::nullopt;
    }
    error = source + ": JSON parse error";
    return std::nullopt;
  }
  T out{};
  try {
    j.get_to(out);
  } catch (const RecordError& e) {
    error = source + ": " + e.what() + " at " + (e.pointer().empty() ? "/" : e.pointer());
    return std::nullopt;
  } catch (const Json::exception& e) {
    error = source + ": " + e.what();
    return std::nullopt;
  }
  return out;
}

template <class T>
std::string WriteRecord(const T& v, int indent = -1) {
  return Json(v).dump(indent);
}

}  // namespace engine
