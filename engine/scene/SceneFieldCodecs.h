#pragma once
// Field types that only make sense in scene data: references to objects and components by path
// inside the scene or prefab, and prefabs by resource path.
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/PrefabRef.h"

namespace engine {

std::string TypeLabel(const std::type_info& type);

namespace detail {
template <class T>
T* PickFrom(GameObject* go) {
  if constexpr (std::is_same_v<T, GameObject>)
    return go;
  else
    return go->GetComponent<T>();
}
// Loads the prefab at `path` or fails the read with the reason.
std::shared_ptr<const Prefab> LoadPrefabField(const std::string& path, JsonReader& r);
std::string PrefabPath(const Prefab& p);
}  // namespace detail

// "Canvas/HUD/moneyText" (in a scene: from a root; in a prefab: from its root, "." is the root
// itself) or null. Resolved after the whole tree is built; Instantiate points references that
// lead into the copied tree at the copy.
template <class T>
struct FieldCodec<Ref<T>> {
  static constexpr bool kHasRefs = true;
  static constexpr bool kReadsNull = true;
  static void Read(const Json& j, Ref<T>& v, JsonReader& r) {
    v.reset();
    if (j.is_null()) return;
    if (!j.is_string()) detail::WrongType(r, "a path (string) or null", j);
    if (!r.binder) r.Fail("references to objects can only be read from scenes and prefabs");
    static const std::string wanted = TypeLabel(typeid(T));
    r.binder->Defer(j.get<std::string>(), r.pointer, wanted, [&v](GameObject* go) {
      T* t = detail::PickFrom<T>(go);
      if (!t) return false;
      v = t;
      return true;
    });
  }
  static void Remap(Ref<T>& v, const CloneMap& m) {
    if (T* p = v.get()) v = dynamic_cast<T*>(m.Map(p));
  }
};

template <>
struct FieldCodec<PrefabRef> {
  static constexpr bool kHasRefs = false;
  static constexpr bool kReadsNull = true;
  static void Read(const Json& j, PrefabRef& v, JsonReader& r) {
    v = PrefabRef();
    if (j.is_null()) return;
    if (!j.is_string()) detail::WrongType(r, "a prefab path (string) or null", j);
    v = PrefabRef(detail::LoadPrefabField(j.get<std::string>(), r));
  }
  static void Write(Json& j, const PrefabRef& v) {
    if (v)
      j = detail::PrefabPath(*v.get());
    else
      j = nullptr;
  }
};

}  // namespace engine
