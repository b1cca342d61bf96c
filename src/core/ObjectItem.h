#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// A named object of ObjectsShowOrHide: an empty key stands for the object's own name.
struct ObjectItem {
  std::string key;
  engine::Ref<engine::GameObject> obj;
};
