#pragma once
#include <string>

#include <tuple>

#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"

namespace engine {
class GameObject;
}

// A named object of ObjectsShowOrHide: an empty key stands for the object's own name.
struct ObjectItem {
  std::string key;
  engine::Ref<engine::GameObject> obj;
  static constexpr auto Fields() { return std::tuple{SW_FIELD(ObjectItem, key), SW_FIELD(ObjectItem, obj)}; }
};
