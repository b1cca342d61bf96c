/*
 * Keeps the component types that data can name, found by that name or by C++ type. Registrations
 * enter through Add, possibly before main, and fill both indexes together. Find first makes sure
 * the engine's own components are registered, then looks in the same tables. Transform is entered
 * by hand when the tables are created.
 */
#include "engine/scene/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
struct Tables {
  // Map nodes stay where they are as more are inserted, so byType and the pointers handed out by
  // Find can refer into this map.
  std::map<std::string, ComponentRegistry::Type, std::less<>> byName;
  std::unordered_map<std::type_index, const ComponentRegistry::Type*> byType;
};

// Transform's pose has setters rather than fields, so it is bound by hand. It reads the same
// keys as a node's "transform" block.
ComponentRegistry::Type TransformType() {
  ComponentRegistry::Type t = ComponentRegistry::Describe<Transform>("Transform");
  t.read = [](Component& c, const Json& fields, JsonReader& r, const ComponentRegistry::OnField&) {
    auto& tr = static_cast<Transform&>(c);
    if (!fields.is_object()) detail::WrongType(r, "an object", fields);
    for (auto it = fields.begin(); it != fields.end(); ++it) {
      PointerStep step(r, it.key());
      Vector3 v;
      // Checked before the value is read, so a misspelt key is reported as unknown and not as a
      // bad vector.
      if (it.key() != "position" && it.key() != "rotation" && it.key() != "scale")
        r.Fail("unknown field '" + it.key() + "' of Transform (position, rotation, scale)");
      FieldCodec<Vector3>::Read(*it, v, r);
      if (it.key() == "position")
        tr.SetLocalPosition(v);
      else if (it.key() == "rotation")
        tr.SetLocalEulerAngles(v);
      else
        tr.SetLocalScale(v);
    }
  };
  t.copy = [](const Component& src, Component& dst, const CloneMap&) {
    const auto& s = static_cast<const Transform&>(src);
    auto& d = static_cast<Transform&>(dst);
    // Rotation is copied as the quaternion, without a detour through Euler angles.
    d.SetLocalPosition(s.localPosition());
    d.SetLocalRotation(s.localRotation());
    d.SetLocalScale(s.localScale());
  };
  return t;
}

Tables& Get() {
  // Created on first use, so a registration made during static initialisation finds the tables
  // ready whatever the order of source files. They are not deleted, so pointers into them hold
  // until the program ends.
  static Tables* tables = [] {
    auto* t = new Tables();
    auto tr = TransformType();
    std::string name = tr.name;
    auto& slot = t->byName.emplace(name, std::move(tr)).first->second;
    t->byType[slot.type] = &slot;
    return t;
  }();
  return *tables;
}
}  // namespace

// Repeating the same type under the same name counts as success. A name held by another type, or a
// type known under another name, is refused and the first entry stays.
bool ComponentRegistry::Add(Type type) {
  Tables& t = Get();
  if (auto it = t.byName.find(type.name); it != t.byName.end()) {
    if (it->second.type == type.type) return true;
    // Runs before main, where the log may not be up yet.
    std::fprintf(stderr, "stillwater: component name '%s' is registered twice\n", type.name.c_str());
    return false;
  }
  if (t.byType.count(type.type)) {
    std::fprintf(stderr, "stillwater: component type '%s' is registered under two names\n", type.name.c_str());
    return false;
  }
  // The key is copied out first because the record holding it is moved from in the next call.
  std::string name = type.name;
  auto& slot = t.byName.emplace(name, std::move(type)).first->second;
  t.byType[slot.type] = &slot;
  return true;
}

const ComponentCall* ComponentRegistry::Type::FindCall(std::string_view method) const {
  for (const ComponentCall& c : calls)
    if (method == c.name) return &c;
  return nullptr;
}

namespace {
// Called from Find and not from Get: Add uses Get, so registering here doesn't re-enter this
// static while it is being initialised.
void EnsureEngineComponents() {
  static const bool done = (RegisterEngineComponents(), true);
  (void)done;
}
}  // namespace

const ComponentRegistry::Type* ComponentRegistry::Find(std::string_view name) {
  EnsureEngineComponents();
  Tables& t = Get();
  auto it = t.byName.find(name);
  return it == t.byName.end() ? nullptr : &it->second;
}

// Matches the exact type: an unregistered class derived from a registered one gives null.
const ComponentRegistry::Type* ComponentRegistry::Find(const std::type_info& type) {
  EnsureEngineComponents();
  Tables& t = Get();
  auto it = t.byType.find(std::type_index(type));
  return it == t.byType.end() ? nullptr : it->second;
}

std::string TypeLabel(const std::type_info& type) {
  if (type == typeid(GameObject)) return "GameObject";
  if (const ComponentRegistry::Type* t = ComponentRegistry::Find(type)) return t->name;
  int status = 0;
  // The demangled name is allocated with malloc, hence std::free. Without a registration
  // "game::Door" is shortened to "Door"; if demangling fails, the raw name is used.
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string n = status == 0 && d ? d.get() : type.name();
  size_t colon = n.rfind("::");
  return colon == std::string::npos ? n : n.substr(colon + 2);
}

}  // namespace engine
