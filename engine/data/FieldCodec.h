#pragma once
// How one field type is read from JSON, written back and fixed up after a copy. Records and
// component field lists are built from these codecs, so a type that works in a table works in a
// scene too. Errors carry the JSON pointer of the value that was wrong.
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ColorUtility.h"
#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;

class Object;
class GameObject;

// A read that failed at `pointer` (a JSON pointer into the document).
class RecordError : public std::runtime_error {
 public:
  RecordError(const std::string& pointer, const std::string& what)
      : std::runtime_error(what), pointer_(pointer) {}
  const std::string& pointer() const { return pointer_; }

 private:
  std::string pointer_;
};

// Receives references to scene objects found while reading scene or prefab data; they are
// resolved once the whole tree exists.
class RefBinder {
 public:
  virtual ~RefBinder() = default;
  // `assign` is called with the object at `path`; it returns false if that object lacks the
  // component the field wants (named by `wanted` in the error).
  virtual void Defer(std::string path, const std::string& pointer, std::string wanted,
                     std::function<bool(GameObject*)> assign) = 0;
  // Logs a problem that drops one value instead of failing the load, naming the file and `pointer`.
  virtual void Warn(const std::string& pointer, const std::string& what) = 0;
};

// Maps originals to their copies while a tree is cloned; anything outside the copy maps to itself.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  virtual Object* Map(Object* original) const = 0;
};

// State of one read: where in the document it is and how strict to be.
struct JsonReader {
  std::string pointer;
  // Scene data rejects keys it does not know (a misspelt field is an authoring error);
  // tables ignore them.
  bool strict = false;
  RefBinder* binder = nullptr;

  [[noreturn]] void Fail(const std::string& what) const {
    throw RecordError(pointer.empty() ? "/" : pointer, what);
  }
  static std::string EscapeToken(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
      if (c == '~') out += "~0";
      else if (c == '/') out += "~1";
      else out += c;
    }
    return out;
  }
};

// Appends one step to the reader's pointer for as long as it lives.
class PointerStep {
 public:
  PointerStep(JsonReader& r, std::string_view key) : r_(r), size_(r.pointer.size()) {
    r_.pointer += '/';
    r_.pointer += JsonReader::EscapeToken(key);
  }
  PointerStep(JsonReader& r, size_t index) : r_(r), size_(r.pointer.size()) {
    r_.pointer += '/';
    r_.pointer += std::to_string(index);
  }
  ~PointerStep() { r_.pointer.resize(size_); }
  PointerStep(const PointerStep&) = delete;
  PointerStep& operator=(const PointerStep&) = delete;

 private:
  JsonReader& r_;
  size_t size_;
};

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

template <class M>
struct FieldCodec;

namespace detail {
[[noreturn]] inline void WrongType(const JsonReader& r, const char* expected, const Json& j) {
  r.Fail(std::string("expected ") + expected + ", found " + j.type_name());
}

template <class T>
constexpr size_t FieldCount() {
  return std::tuple_size_v<decltype(T::Fields())>;
}

// True if the field name is one of the list's.
template <class Tuple>
bool HasField(const Tuple& fields, std::string_view name) {
  bool found = false;
  std::apply([&](const auto&... f) { ((found = found || name == f.name), ...); }, fields);
  return found;
}
}  // namespace detail

// Most values treat null as "keep the default"; references read it as "none".
template <class M>
constexpr bool ReadsNull() {
  if constexpr (requires { FieldCodec<M>::kReadsNull; })
    return FieldCodec<M>::kReadsNull;
  else
    return false;
}

// ---- scalars ------------------------------------------------------------------------------

template <>
struct FieldCodec<bool> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, bool& v, JsonReader& r) {
    if (!j.is_boolean()) detail::WrongType(r, "true or false", j);
    v = j.get<bool>();
  }
  static void Write(Json& j, bool v) { j = v; }
};

template <class M>
  requires(std::is_integral_v<M> && !std::is_same_v<M, bool>)
struct FieldCodec<M> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, M& v, JsonReader& r) {
    using L = std::numeric_limits<M>;
    if (j.is_number_unsigned()) {
      uint64_t u = j.get<uint64_t>();
      if (u > static_cast<uint64_t>(L::max())) r.Fail("number out of range");
      v = static_cast<M>(u);
    } else if (j.is_number_integer()) {
      int64_t i = j.get<int64_t>();
      if constexpr (std::is_unsigned_v<M>) {
        if (i < 0) r.Fail("number out of range");
      } else if (i < static_cast<int64_t>(L::min()) || i > static_cast<int64_t>(L::max())) {
        r.Fail("number out of range");
      }
      v = static_cast<M>(i);
    } else if (j.is_number_float()) {
      // 3.0 is a fine integer; 2.5 is not.
      double d = j.get<double>();
      if (d != std::floor(d)) r.Fail("expected an integer, found " + j.dump());
      if (d < static_cast<double>(L::min()) || d > static_cast<double>(L::max()))
        r.Fail("number out of range");
      v = static_cast<M>(d);
    } else {
      detail::WrongType(r, "an integer", j);
    }
  }
  static void Write(Json& j, M v) { j = v; }
};

template <class M>
  requires std::is_floating_point_v<M>
struct FieldCodec<M> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, M& v, JsonReader& r) {
    if (!j.is_number()) detail::WrongType(r, "a number", j);
    v = static_cast<M>(j.get<double>());
  }
  static void Write(Json& j, M v) {
    if (std::isfinite(v))
      j = v;
    else
      j = nullptr;  // JSON has no NaN or infinity; reading null keeps the default
  }
};

// Enumerations are stored as their numbers.
template <class M>
  requires std::is_enum_v<M>
struct FieldCodec<M> {
  static constexpr bool kHasRefs = false;
  using U = std::underlying_type_t<M>;
  static void Read(const Json& j, M& v, JsonReader& r) {
    U u{};
    FieldCodec<U>::Read(j, u, r);
    v = static_cast<M>(u);
  }
  static void Write(Json& j, M v) { j = static_cast<U>(v); }
};

template <>
struct FieldCodec<std::string> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, std::string& v, JsonReader& r) {
    if (!j.is_string()) detail::WrongType(r, "a string", j);
    v = j.get_ref<const std::string&>();
  }
  static void Write(Json& j, const std::string& v) { j = v; }
};

// Free-form JSON kept as it is.
template <>
struct FieldCodec<Json> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, Json& v, JsonReader&) { v = j; }
  static void Write(Json& j, const Json& v) { j = v; }
};

// ---- maths --------------------------------------------------------------------------------

namespace detail {
template <int N>
void ReadFloats(const Json& j, float* out, JsonReader& r) {
  if (!j.is_array() || j.size() != static_cast<size_t>(N))
    r.Fail("expected an array of " + std::to_string(N) + " numbers, found " + j.dump());
  for (int i = 0; i < N; ++i) {
    const Json& e = j[static_cast<size_t>(i)];
    if (!e.is_number()) {
      PointerStep step(r, static_cast<size_t>(i));
      WrongType(r, "a number", e);
    }
    out[i] = e.get<float>();
  }
}
}  // namespace detail

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
  static constexpr bool kHasRefs = false;
  using V = glm::vec<N, float, glm::defaultp>;
  static void Read(const Json& j, V& v, JsonReader& r) { detail::ReadFloats<N>(j, &v[0], r); }
  static void Write(Json& j, const V& v) {
    j = Json::array();
    for (int i = 0; i < N; ++i) j.push_back(v[i]);
  }
};

// Rotations are written as Euler angles in degrees, as they are authored.
template <>
struct FieldCodec<Quaternion> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, Quaternion& v, JsonReader& r) {
    Vector3 e;
    detail::ReadFloats<3>(j, &e[0], r);
    v = Euler(e);
  }
  static void Write(Json& j, const Quaternion& v) { FieldCodec<Vector3>::Write(j, EulerAngles(v)); }
};

// [r, g, b], [r, g, b, a] (0..1) or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static constexpr bool kHasRefs = false;
  static void Read(const Json& j, Color& v, JsonReader& r) {
    if (j.is_string()) {
      const std::string& text = j.get_ref<const std::string&>();
      if (!text.starts_with('#') || !ColorUtility::TryParseHtmlString(text, v))
        r.Fail("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found " + j.dump());
      return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4))
      r.Fail("expected a colour [r, g, b, a] or \"#RRGGBB[AA]\", found " + j.dump());
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!j[i].is_number()) {
        PointerStep step(r, i);
        detail::WrongType(r, "a number", j[i]);
      }
      c[i] = j[i].get<float>();
    }
    v = Color(c[0], c[1], c[2], c[3]);
  }
  static void Write(Json& j, const Color& v) { j = Json::array({v.r, v.g, v.b, v.a}); }
};

// ---- containers and records ---------------------------------------------------------------

template <class E>
struct FieldCodec<std::vector<E>> {
  static constexpr bool kHasRefs = FieldCodec<E>::kHasRefs;
  static void Read(const Json& j, std::vector<E>& v, JsonReader& r) {
    if (!j.is_array()) detail::WrongType(r, "an array", j);
    v.clear();
    // Elements are read in place: a reference inside one is filled in later by address.
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      PointerStep step(r, i);
      if constexpr (std::is_same_v<E, bool>) {
        bool b = false;
        FieldCodec<bool>::Read(j[i], b, r);
        v[i] = b;
      } else {
        if (j[i].is_null() && !ReadsNull<E>()) continue;  // null keeps the default
        FieldCodec<E>::Read(j[i], v[i], r);
      }
    }
  }
  static void Write(Json& j, const std::vector<E>& v) {
    j = Json::array();
    for (const auto& e : v) {
      Json x;
      if constexpr (std::is_same_v<E, bool>)
        x = static_cast<bool>(e);
      else
        FieldCodec<E>::Write(x, e);
      j.push_back(std::move(x));
    }
  }
  static void Remap(std::vector<E>& v, const CloneMap& m)
    requires FieldCodec<E>::kHasRefs
  {
    for (auto& e : v) FieldCodec<E>::Remap(e, m);
  }
};

namespace detail {
template <class T, class F, class OnField>
void ReadRecordField(const Json& j, T& v, const F& f, size_t index, JsonReader& r, OnField& onField) {
  auto it = j.find(f.name);
  if (it == j.end()) return;  // a missing key keeps the default
  using M = std::remove_reference_t<decltype(v.*(f.member))>;
  if (it->is_null() && !ReadsNull<M>()) return;
  PointerStep step(r, f.name);
  onField(index);
  FieldCodec<M>::Read(*it, v.*(f.member), r);
}

template <class Tuple>
void RejectUnknownKeys(const Json& j, const Tuple& fields, JsonReader& r, std::string_view what) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (HasField(fields, it.key())) continue;
    PointerStep step(r, it.key());
    r.Fail("unknown field '" + it.key() + "' of " + std::string(what));
  }
}
}  // namespace detail

// Fields of a record (or component) read in place; the post-read hook runs after them.
// `onField(i)` is told before field number i is read.
// `fields` is a tuple of SW_FIELD(T, member): a record's own Fields() or a list kept beside a
// type that has none.
template <class T, class Tuple, class OnField>
void ReadFieldList(const Json& j, T& v, const Tuple& fields, JsonReader& r, std::string_view typeLabel,
                   OnField&& onField) {
  if (!j.is_object()) detail::WrongType(r, "an object", j);
  size_t index = 0;
  std::apply([&](const auto&... f) { (detail::ReadRecordField(j, v, f, index++, r, onField), ...); }, fields);
  if (r.strict) detail::RejectUnknownKeys(j, fields, r, typeLabel);
  if constexpr (requires { v.OnAfterRead(); }) v.OnAfterRead();
}

template <RecordType T, class OnField>
void ReadFields(const Json& j, T& v, JsonReader& r, std::string_view typeLabel, OnField&& onField) {
  ReadFieldList(j, v, T::Fields(), r, typeLabel, std::forward<OnField>(onField));
}

template <RecordType T>
void WriteFields(Json& j, const T& v) {
  if (!j.is_object()) j = Json::object();
  std::apply(
      [&](const auto&... f) {
        ((FieldCodec<std::remove_cvref_t<decltype(v.*(f.member))>>::Write(j[f.name], v.*(f.member))), ...);
      },
      T::Fields());
}

// Copies every listed field and points references that led into the original at the copy.
template <class T, class Tuple>
void CopyFieldList(const T& src, T& dst, const Tuple& fields, const CloneMap* map) {
  std::apply(
      [&](const auto&... f) {
        auto one = [&](const auto& fld) {
          using M = std::remove_cvref_t<decltype(src.*(fld.member))>;
          dst.*(fld.member) = src.*(fld.member);
          if constexpr (FieldCodec<M>::kHasRefs)
            if (map) FieldCodec<M>::Remap(dst.*(fld.member), *map);
        };
        (one(f), ...);
        (void)one;  // a type may list no fields
      },
      fields);
  // A copy settles like a read one (components recompute what they derive from their fields).
  if constexpr (requires { dst.OnAfterRead(); }) dst.OnAfterRead();
}

template <RecordType T>
void CopyFields(const T& src, T& dst, const CloneMap* map) {
  CopyFieldList(src, dst, T::Fields(), map);
}

template <RecordType T>
struct FieldCodec<T> {
  static constexpr bool kHasRefs = [] {
    return std::apply(
        [](const auto&... f) {
          return (false || ... || FieldCodec<std::remove_cvref_t<decltype(std::declval<T&>().*(f.member))>>::kHasRefs);
        },
        T::Fields());
  }();
  static void Read(const Json& j, T& v, JsonReader& r) {
    ReadFields(j, v, r, "record", [](size_t) {});
  }
  static void Write(Json& j, const T& v) {
    j = Json::object();
    WriteFields(j, v);
  }
  static void Remap(T& v, const CloneMap& m)
    requires kHasRefs
  {
    std::apply(
        [&](const auto&... f) {
          auto one = [&](const auto& fld) {
            using M = std::remove_cvref_t<decltype(v.*(fld.member))>;
            if constexpr (FieldCodec<M>::kHasRefs) FieldCodec<M>::Remap(v.*(fld.member), m);
          };
          (one(f), ...);
        },
        T::Fields());
  }
};

}  // namespace engine
