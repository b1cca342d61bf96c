#pragma once
// Component types that scene and prefab data can name. Each type declares its saved fields
// once, with the same field list as a data record:
//
//   class Prop : public engine::Behaviour {
//    public:
//     int type = 0;
//     engine::Ref<engine::Transform> anchor;
//     static constexpr auto Fields() { return std::tuple{SW_FIELD(Prop, type), SW_FIELD(Prop, anchor)}; }
//   };
//   SW_COMPONENT(Prop);   // after the class, in its header or source
//
// That list is how the type is read from scene data and how Instantiate copies it; fields that
// are not listed are neither loaded nor copied.
//
// A type may also offer no-argument operations to controls authored in data (a button's
// "onClickCalls"), listed the same way; data can only name what such a list holds:
//
//     static constexpr auto Calls() { return std::tuple{SW_CALL(Prop, Open), SW_CALL(Prop, Close)}; }
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/data/FieldCodec.h"
#include "engine/scene/SceneFieldCodecs.h"

namespace engine {

// One operation a component type offers to authored controls.
struct ComponentCall {
  const char* name = nullptr;
  void (*invoke)(Component&) = nullptr;
};

class ComponentRegistry {
 public:
  using OnField = std::function<void(size_t)>;
  struct Type {
    std::string name;
    std::type_index type = typeid(void);
    bool isTransform = false;  // a Transform kind: it replaces the object's transform
    bool isBehaviour = false;  // has an enabled flag
    std::unique_ptr<Component> (*create)() = nullptr;
    // True if `c` is of this type (or derives from it).
    bool (*is)(const Component& c) = nullptr;
    // Applies the JSON fields to `c`; `onField(i)` is told before field number i is read.
    void (*read)(Component& c, const Json& fields, JsonReader& r, const OnField& onField) = nullptr;
    // Copies the listed fields of `src` into `dst`, pointing references into the copy.
    void (*copy)(const Component& src, Component& dst, const CloneMap& map) = nullptr;
    // What its Calls() lists (a derived type inherits its base's list).
    std::vector<ComponentCall> calls;
    const ComponentCall* FindCall(std::string_view method) const;
  };

  // A type whose saved fields are its own Fields() (or that saves none).
  template <class T>
  static bool Register(std::string_view name);
  // A type that keeps its settings as public members without a field list of its own;
  // `List::Fields()` names the saved ones.
  template <class T, class List>
  static bool Register(std::string_view name);
  // What every type has: its name, how to make and recognise one, its Calls(). Types whose
  // saved state is not a field list (Transform, AudioSource) add read and copy, then Add it.
  template <class T>
  static Type Describe(std::string_view name);
  static bool Add(Type type);
  static const Type* Find(std::string_view name);
  static const Type* Find(const std::type_info& type);
};

// Names the engine's own components (Camera, colliders, renderers, audio, animator, UI); runs
// once, before the first lookup. Defined in engine/EngineComponents.cpp, above every folder.
void RegisterEngineComponents();

// "Image", "GameObject": the name a type goes by in data and errors.
std::string TypeLabel(const std::type_info& type);

template <class T>
ComponentRegistry::Type ComponentRegistry::Describe(std::string_view name) {
  static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
  Type t;
  t.name = std::string(name);
  t.type = typeid(T);
  t.isTransform = std::is_base_of_v<Transform, T>;
  t.isBehaviour = std::is_base_of_v<Behaviour, T>;
  t.create = []() -> std::unique_ptr<Component> {
    auto c = std::make_unique<T>();
    if constexpr (std::is_base_of_v<Behaviour, T>) Behaviour::NoteOverrides(c.get());
    return c;
  };
  t.is = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
  if constexpr (requires { T::Calls(); })
    std::apply([&t](const auto&... c) { (t.calls.push_back(c), ...); }, T::Calls());
  return t;
}

template <class T, class List>
bool ComponentRegistry::Register(std::string_view name) {
  Type t = Describe<T>(name);
  t.read = [](Component& c, const Json& fields, JsonReader& r, const OnField& onField) {
    static const std::string label = TypeLabel(typeid(T));
    ReadFieldList(fields, static_cast<T&>(c), List::Fields(), r, label, onField);
  };
  t.copy = [](const Component& src, Component& dst, const CloneMap& map) {
    CopyFieldList(static_cast<const T&>(src), static_cast<T&>(dst), List::Fields(), &map);
  };
  return Add(std::move(t));
}

template <class T>
bool ComponentRegistry::Register(std::string_view name) {
  if constexpr (RecordType<T>) {
    return Register<T, T>(name);
  } else {
    Type t = Describe<T>(name);
    t.read = [](Component&, const Json& fields, JsonReader& r, const OnField&) {
      static const std::string label = TypeLabel(typeid(T));
      if (!fields.is_object()) detail::WrongType(r, "an object", fields);
      if (!fields.empty()) {
        PointerStep step(r, fields.begin().key());
        r.Fail("unknown field '" + fields.begin().key() + "' of " + label);
      }
    };
    t.copy = [](const Component&, Component&, const CloneMap&) {};
    return Add(std::move(t));
  }
}

}  // namespace engine

// One entry of a Calls() list: the method, called on a component known to be of `Type`.
#define SW_CALL(Type, method)                                                               \
  ::engine::ComponentCall {                                                                 \
    #method, [](::engine::Component& c) { static_cast<Type&>(c).method(); }                 \
  }

// Registers a component type by its own name; use it at namespace scope after the class.
#define SW_COMPONENT(Type) \
  [[maybe_unused]] inline const bool sw_component_registered_##Type = ::engine::ComponentRegistry::Register<Type>(#Type)
