/*
 * Walks scene JSON recursively and fills node descriptions, stopping at the first problem with a
 * SceneError. ParseScene hands each root to ParseNode, which loads a named prefab and reads its
 * overrides, then the shared parts through ParseCommon, and last the children. An override runs
 * through the same ParseCommon, with a flag that lets its components carry an index. Nesting is
 * counted per thread, because loading a prefab can re-enter the parser in the middle of a node.
 * Component fields stay in the JSON and are only pointed to.
 */
#include "engine/scene/SceneParser.h"

#include <algorithm>

#include "engine/scene/Prefab.h"
#include "engine/scene/SceneError.h"

namespace engine {

namespace {
std::string Join(const std::string& pointer, std::string_view key) {
  return pointer + "/" + JsonReader::EscapeToken(key);
}
std::string Join(const std::string& pointer, size_t index) { return pointer + "/" + std::to_string(index); }

// Nodes being parsed on this thread, across the prefab files a node pulls in.
thread_local int t_parseDepth = 0;
// Holds one level for as long as it lives. The destructor also runs when Fail throws, so a node
// that is refused still gives its level back.
struct DepthStep {
  DepthStep() { ++t_parseDepth; }
  ~DepthStep() { --t_parseDepth; }
};
}  // namespace

void SceneParser::Fail(const std::string& pointer, const std::string& what) const {
  throw SceneError(source_, pointer, what);
}

void SceneParser::RequireObject(const Json& j, const std::string& pointer) const {
  if (!j.is_object()) Fail(pointer, std::string("expected an object, found ") + j.type_name());
}

// Callers run RequireObject first, since only the iterator of an object has keys. The error points
// at the unknown key itself, not at the object around it.
void SceneParser::RejectUnknown(const Json& j, const std::string& pointer,
                                std::initializer_list<const char*> known) const {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool ok = false;
    for (const char* k : known) ok = ok || it.key() == k;
    if (!ok) Fail(Join(pointer, it.key()), "unknown key '" + it.key() + "'");
  }
}

void SceneParser::ParseScene(const Json& j, std::vector<NodeDesc>& roots) const {
  RequireObject(j, "");
  RejectUnknown(j, "", {"roots"});
  auto it = j.find("roots");
  if (it == j.end()) Fail("", "a scene needs \"roots\"");
  if (!it->is_array()) Fail("/roots", std::string("expected an array, found ") + it->type_name());
  // An empty array passes and gives a scene without roots.
  roots.resize(it->size());
  for (size_t i = 0; i < it->size(); ++i) ParseNode((*it)[i], Join("/roots", i), roots[i]);
}

// Depth is checked twice. The thread's counter stops the recursion on the way down; the returned
// height catches, on the way up, levels inside a prefab that was not parsed again here. A leaf
// returns 1, and a node whose tallest child returns 4 returns 5.
int SceneParser::ParseNode(const Json& j, std::string pointer, NodeDesc& out) const {
  DepthStep step;
  const auto tooDeep = [&] {
    Fail(pointer, "objects nested deeper than " + std::to_string(kMaxDepth) + " levels (prefab instances included)");
  };
  if (t_parseDepth > kMaxDepth) tooDeep();
  RequireObject(j, pointer);
  int below = 0;
  out.source = &source_;
  out.pointer = pointer;
  if (auto it = j.find("prefab"); it != j.end()) {
    RejectUnknown(j, pointer,
                  {"prefab", "name", "active", "layer", "tag", "transform", "components", "children", "overrides"});
    std::string at = Join(pointer, "prefab");
    if (!it->is_string()) Fail(at, std::string("expected a prefab path, found ") + it->type_name());
    std::string err;
    // The prefab's root is this very object: its parse counts this level.
    --t_parseDepth;
    // At level 5 the counter stands at 4 during this call, and the step taken for the prefab's
    // root brings it back to 5.
    out.prefab = Prefab::Load(it->get<std::string>(), &err);
    ++t_parseDepth;
    if (!out.prefab) Fail(at, "prefab '" + it->get<std::string>() + "' can't be loaded: " + err);
    // The prefab's root shares this node's level, so only what hangs beneath it counts: a prefab
    // of height 3 puts 2 levels below. Children added to the instance can still raise this.
    below = out.prefab->height() - 1;
    if (auto ov = j.find("overrides"); ov != j.end()) {
      std::string ovAt = Join(pointer, "overrides");
      if (!ov->is_array()) Fail(ovAt, std::string("expected an array, found ") + ov->type_name());
      out.overrides.resize(ov->size());
      for (size_t i = 0; i < ov->size(); ++i) ParseOverride((*ov)[i], Join(ovAt, i), out.overrides[i]);
    }
  } else {
    // Without a prefab there is no instance to change, so "overrides" counts as an unknown key
    // here.
    RejectUnknown(j, pointer, {"name", "active", "layer", "tag", "transform", "components", "children"});
  }
  ParseCommon(j, pointer, out, false);
  if (auto it = j.find("children"); it != j.end()) {
    std::string at = Join(pointer, "children");
    if (!it->is_array()) Fail(at, std::string("expected an array, found ") + it->type_name());
    out.children.resize(it->size());
    for (size_t i = 0; i < it->size(); ++i) below = std::max(below, ParseNode((*it)[i], Join(at, i), out.children[i]));
  }
  // A prefab parsed earlier may be placed deeper than where it was first read.
  if (below + 1 > kMaxDepth) tooDeep();
  return below + 1;
}

// The changes are kept in a NodeDesc of their own, of which only the common parts get filled:
// "prefab" and "children" are refused as keys. The path is checked for being a string, not for
// leading to an object.
void SceneParser::ParseOverride(const Json& j, const std::string& pointer, OverrideDesc& out) const {
  RequireObject(j, pointer);
  RejectUnknown(j, pointer, {"path", "name", "active", "layer", "tag", "transform", "components"});
  out.pointer = pointer;
  auto it = j.find("path");
  if (it == j.end() || !it->is_string())
    Fail(Join(pointer, "path"), "an override needs a \"path\" (\".\" for the instance root)");
  out.path = it->get<std::string>();
  out.patch = std::make_shared<NodeDesc>();
  out.patch->source = &source_;
  out.patch->pointer = pointer;
  ParseCommon(j, pointer, *out.patch, true);
}

// A key that is missing leaves its optional empty, so a value that was given can be told from one
// that was left out, even if it equals a default. For an override this means that only the listed
// properties are set.
void SceneParser::ParseCommon(const Json& j, const std::string& pointer, NodeDesc& out, bool isOverride) const {
  JsonReader r;
  r.strict = true;
  try {
    if (auto it = j.find("name"); it != j.end()) {
      r.pointer = Join(pointer, "name");
      FieldCodec<std::string>::Read(*it, out.name.emplace(), r);
    }
    if (auto it = j.find("active"); it != j.end()) {
      r.pointer = Join(pointer, "active");
      FieldCodec<bool>::Read(*it, out.active.emplace(), r);
    }
    if (auto it = j.find("layer"); it != j.end()) {
      r.pointer = Join(pointer, "layer");
      FieldCodec<int>::Read(*it, out.layer.emplace(), r);
      if (*out.layer < 0 || *out.layer > 31) r.Fail("a layer is 0..31, not " + std::to_string(*out.layer));
    }
    if (auto it = j.find("tag"); it != j.end()) {
      r.pointer = Join(pointer, "tag");
      FieldCodec<std::string>::Read(*it, out.tag.emplace(), r);
    }
    if (auto it = j.find("transform"); it != j.end()) {
      r.pointer = Join(pointer, "transform");
      if (!it->is_object()) detail::WrongType(r, "an object", *it);
      for (auto f = it->begin(); f != it->end(); ++f) {
        PointerStep step(r, f.key());
        // Each known key selects the optional it fills; null stands for any other key and must be
        // refused before the slot is used.
        std::optional<Vector3>* slot = f.key() == "position" ? &out.position
                                       : f.key() == "rotation" ? &out.rotation
                                       : f.key() == "scale"    ? &out.scale
                                                               : nullptr;
        if (!slot) r.Fail("unknown key '" + f.key() + "' (position, rotation, scale)");
        FieldCodec<Vector3>::Read(*f, slot->emplace(), r);
      }
    }
  } catch (const RecordError& e) {
    // The codecs report a pointer but know no file, so the error is rethrown with source_ added.
    // Components are parsed after this block because their checks throw SceneError themselves.
    Fail(e.pointer(), e.what());
  }
  if (auto it = j.find("components"); it != j.end()) {
    std::string at = Join(pointer, "components");
    if (!it->is_array()) Fail(at, std::string("expected an array, found ") + it->type_name());
    out.components.resize(it->size());
    for (size_t i = 0; i < it->size(); ++i) ParseComponent((*it)[i], Join(at, i), out.components[i], isOverride);
  }
}

void SceneParser::ParseComponent(const Json& j, const std::string& pointer, ComponentDesc& out,
                                 bool isOverride) const {
  RequireObject(j, pointer);
  // An override addresses components that exist already, so it alone may carry an "index"; in a
  // plain node the key is refused.
  if (isOverride)
    RejectUnknown(j, pointer, {"type", "index", "enabled", "fields"});
  else
    RejectUnknown(j, pointer, {"type", "enabled", "fields"});
  out.pointer = pointer;
  auto type = j.find("type");
  if (type == j.end() || !type->is_string()) Fail(Join(pointer, "type"), "a component needs a \"type\" name");
  const std::string& name = type->get_ref<const std::string&>();
  out.type = ComponentRegistry::Find(name);
  if (!out.type) Fail(Join(pointer, "type"), "unknown component type '" + name + "'");
  if (auto it = j.find("enabled"); it != j.end()) {
    if (!it->is_boolean()) Fail(Join(pointer, "enabled"), std::string("expected true or false, found ") + it->type_name());
    // This needs out.type, which is why the type is looked up before the other keys are read.
    if (!out.type->isBehaviour) Fail(Join(pointer, "enabled"), name + " has no enabled flag");
    out.enabled = it->get<bool>();
  }
  if (auto it = j.find("index"); it != j.end()) {
    // A negative or fractional number is not stored as unsigned, so -1 and 1.0 both fail. The
    // limit also keeps the conversion to int in range: 1000 passes, 1001 does not.
    if (!it->is_number_unsigned() || it->get<uint64_t>() > 1000)
      Fail(Join(pointer, "index"), "expected a component index 0, 1, ...");
    out.index = it->get<int>();
  }
  if (auto it = j.find("fields"); it != j.end()) {
    if (!it->is_object()) Fail(Join(pointer, "fields"), std::string("expected an object, found ") + it->type_name());
    // Only the address is kept, so the JSON must outlive the description and must not be moved or
    // changed meanwhile.
    out.fields = &*it;
  }
}

}  // namespace engine
