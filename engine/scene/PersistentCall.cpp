/*
 * Reads authored calls from JSON and ties them to a component of the built tree. Malformed entries
 * fail the read, while an unknown type or method is warned about and leaves the call unbound. The
 * target may not exist yet during reading, so the binder finds it later and Bind then picks the
 * component.
 */
#include "engine/scene/PersistentCall.h"

#include "engine/core/GameObject.h"

namespace engine {

void PersistentCall::Invoke() const {
  if (Component* c = target.get(); c && call.invoke) call.invoke(*c);
}

namespace {
// The result refers into `j` and lives as long as that JSON. Fail and WrongType must leave by
// exception, since `it` is used right after them.
const std::string& StringKey(const Json& j, const char* key, JsonReader& r) {
  auto it = j.find(key);
  if (it == j.end()) r.Fail(std::string("a call needs '") + key + "'");
  PointerStep step(r, key);
  if (!it->is_string()) detail::WrongType(r, "a string", *it);
  return it->get_ref<const std::string&>();
}

// The first component on `go` whose type (or `type`, if named) offers `method`.
bool Bind(PersistentCall& v, GameObject* go, const ComponentRegistry::Type* type, const std::string& method) {
  for (const auto& c : go->components()) {
    if (c->destroyRequested()) continue;
    // A named type also accepts components derived from it, but the method comes from the named
    // type's list. With no name, the component's own registered type decides, and unregistered
    // ones are passed over.
    const ComponentRegistry::Type* t = type ? (type->is(*c) ? type : nullptr) : ComponentRegistry::Find(typeid(*c));
    const ComponentCall* call = t ? t->FindCall(method) : nullptr;
    if (!call) continue;
    v.target = c.get();
    v.call = *call;
    return true;
  }
  return false;
}
}  // namespace

void FieldCodec<PersistentCall>::Read(const Json& j, PersistentCall& v, JsonReader& r) {
  // Reset first, so that a call dropped below does not keep an earlier binding.
  v = PersistentCall();
  if (!j.is_object()) detail::WrongType(r, "a call {\"target\", \"method\"}", j);
  if (r.strict)
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "target" && it.key() != "method" && it.key() != "type") {
        PointerStep step(r, it.key());
        r.Fail("unknown key '" + it.key() + "' of a call (target, type, method)");
      }
  const std::string& path = StringKey(j, "target", r);
  const std::string& method = StringKey(j, "method", r);
  if (!r.binder) r.Fail("calls can only be read from scenes and prefabs");
  RefBinder* binder = r.binder;
  const ComponentRegistry::Type* type = nullptr;
  if (auto it = j.find("type"); it != j.end()) {
    PointerStep step(r, "type");
    if (!it->is_string()) detail::WrongType(r, "a component type name", *it);
    type = ComponentRegistry::Find(it->get<std::string>());
    if (!type) {
      binder->Warn(r.pointer, "unknown component type '" + it->get<std::string>() + "'; the call is dropped");
      return;
    }
  }
  if (type && !type->FindCall(method)) {
    PointerStep step(r, "method");
    binder->Warn(r.pointer, type->name + " has no call '" + method + "'; the call is dropped");
    return;
  }
  PointerStep step(r, "target");
  const std::string wanted = type ? type->name : "component";
  // `v` is captured by reference and must stay at its address until the binder runs this; the
  // strings are copies.
  binder->Defer(path, r.pointer, wanted, [&v, type, method, binder, path, pointer = r.pointer](GameObject* go) {
    if (!Bind(v, go, type, method))
      binder->Warn(pointer, "'" + path + "' has no " + (type ? type->name : "component") + " with a call '" +
                                method + "'; the call is dropped");
    // True even when nothing was bound: false would turn the warning into a failed build.
    return true;
  });
}

void FieldCodec<PersistentCall>::Remap(PersistentCall& v, const CloneMap& m) {
  // `call` needs no change, because it holds a plain function that takes the component as an
  // argument.
  if (Component* p = v.target.get()) v.target = dynamic_cast<Component*>(m.Map(p));
}

}  // namespace engine
