// Curves read from and written to data.
#include "engine/motion/AnimationCurve.h"

namespace engine {

namespace {
// One table serves reading and writing, so the names written are the names accepted.
constexpr std::pair<WrapMode, const char*> kWrapModes[] = {
    {WrapMode::Clamp, "Clamp"}, {WrapMode::Loop, "Loop"}, {WrapMode::PingPong, "PingPong"}};

const char* WrapName(WrapMode mode) {
  for (const auto& [m, name] : kWrapModes)
    if (m == mode) return name;
  // A value outside the enum is written as the default mode.
  return "Clamp";
}

WrapMode ReadWrap(const Json& j, JsonReader& r) {
  // get_ref below needs a string, so the type is checked first.
  if (!j.is_string()) detail::WrongType(r, "a wrap mode (\"Clamp\", \"Loop\" or \"PingPong\")", j);
  const std::string& text = j.get_ref<const std::string&>();
  for (const auto& [m, name] : kWrapModes)
    if (text == name) return m;
  r.Fail("unknown wrap mode '" + text + "' (Clamp, Loop, PingPong)");
}

// A null counts as absent: a required field then fails, and an optional one gives 0, which for a
// tangent means flat.
float ReadNumber(const Json& key, const char* name, bool required, JsonReader& r) {
  auto it = key.find(name);
  if (it == key.end() || it->is_null()) {
    if (required) r.Fail(std::string("a key needs its '") + name + "'");
    return 0.0f;
  }
  PointerStep step(r, name);
  float f = 0;
  FieldCodec<float>::Read(*it, f, r);
  return f;
}

Keyframe ReadKey(const Json& key, JsonReader& r) {
  if (!key.is_object()) detail::WrongType(r, "a key {\"time\", \"value\"}", key);
  // Only strict reading refuses unknown names. Otherwise they are ignored, so a misspelt tangent
  // reads as 0.
  if (r.strict)
    for (auto it = key.begin(); it != key.end(); ++it) {
      const std::string& k = it.key();
      if (k == "time" || k == "value" || k == "inTangent" || k == "outTangent") continue;
      PointerStep step(r, k);
      r.Fail("unknown field '" + k + "' of a curve key (time, value, inTangent, outTangent)");
    }
  Keyframe out;
  out.time = ReadNumber(key, "time", true, r);
  out.value = ReadNumber(key, "value", true, r);
  out.inTangent = ReadNumber(key, "inTangent", false, r);
  out.outTangent = ReadNumber(key, "outTangent", false, r);
  return out;
}
}  // namespace

void FieldCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& v, JsonReader& r) {
  if (!j.is_object()) detail::WrongType(r, "a curve {\"keys\": [...]}", j);
  // The fields are collected in a fresh curve and `v` is assigned only at the end. What the data
  // leaves out therefore takes the defaults, not the earlier contents of `v`: {} gives an empty
  // curve with both modes Clamp.
  AnimationCurve curve;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string& k = it.key();
    // A null field counts as absent whatever its name, in strict reading too.
    if (it->is_null()) continue;
    PointerStep step(r, k);
    if (k == "keys") {
      if (!it->is_array()) detail::WrongType(r, "an array of keys", *it);
      // Keys may be listed in any order, since AddKey puts each one in its place by time.
      for (size_t i = 0; i < it->size(); ++i) {
        PointerStep at(r, i);
        const Keyframe key = ReadKey((*it)[i], r);
        // An unchanged length after AddKey means that a key was replaced. A rejected key leaves
        // the length unchanged as well, and the index test tells the two apart.
        const int before = curve.length();
        // A second key at a time already taken would silently replace the first.
        if (curve.AddKey(key) >= 0 && curve.length() == before)
          r.Fail("two keys at time " + Json(key.time).dump());
      }
    } else if (k == "preWrapMode") {
      curve.preWrapMode = ReadWrap(*it, r);
    } else if (k == "postWrapMode") {
      curve.postWrapMode = ReadWrap(*it, r);
    } else if (r.strict) {
      r.Fail("unknown field '" + k + "' of a curve (keys, preWrapMode, postWrapMode)");
    }
  }
  v = std::move(curve);
}

void FieldCodec<AnimationCurve>::Write(Json& j, const AnimationCurve& v) {
  Json keys = Json::array();
  // Each braced list becomes a JSON object, not an array, because all its elements are pairs that
  // begin with a string. Keys go out in time order, whatever order they were read in, with zero
  // tangents written too.
  for (const Keyframe& k : v.keys())
    keys.push_back({{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}});
  j = Json{{"keys", std::move(keys)}, {"preWrapMode", WrapName(v.preWrapMode)}, {"postWrapMode", WrapName(v.postWrapMode)}};
}

}  // namespace engine
