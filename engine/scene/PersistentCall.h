#pragma once
// An operation authored on a control: a component inside the scene or prefab and one of the
// calls its type lists in Calls(). It is bound once, when the data is built; one that can't be
// bound (no such call, no component offering it) is logged as a warning and does nothing.
//
//   {"target": "GameManager", "method": "ShowSettings"}                      // any component there
//   {"target": "Canvas/HUD", "type": "PlayUI", "method": "GameStartClick"}    // that type's
#include <string>

#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {

struct PersistentCall {
  Ref<Component> target;
  ComponentCall call;

  bool bound() const { return call.invoke != nullptr; }
  // Runs the call if it is bound and its target is still there.
  void Invoke() const;
};

template <>
struct FieldCodec<PersistentCall> {
  static constexpr bool kHasRefs = true;
  static void Read(const Json& j, PersistentCall& v, JsonReader& r);
  static void Remap(PersistentCall& v, const CloneMap& m);
};

}  // namespace engine
