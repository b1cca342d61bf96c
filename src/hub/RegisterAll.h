#pragma once
// Makes component types readable from scene data under their class names, as the scenes write
// them. The game registers its types only through the lists of the hub's registration roots.
#include <typeinfo>

#include "core/Tavek.h"
#include "engine/scene/ComponentRegistry.h"

template <class... T>
void RegisterAll() {
  (engine::ComponentRegistry::Register<T>(Tavek::GetTypeName(typeid(T))), ...);
}
