#pragma once
// The RectTransform behind a Transform, found without a full dynamic_cast in the common cases:
// activation changes of panels ask it for every object and its parents.
#include <typeinfo>

#include "engine/ui/RectTransform.h"

namespace engine {

// Null when `t` is null or not a RectTransform, as dynamic_cast<RectTransform*>(t) would be.
inline RectTransform* AsRectTransform(Transform* t) {
  if (!t) return nullptr;
  // The exact type settles nearly every call; a type derived from either still takes the cast.
  const std::type_info& type = typeid(*t);
  if (type == typeid(RectTransform)) return static_cast<RectTransform*>(t);
  if (type == typeid(Transform)) return nullptr;
  return dynamic_cast<RectTransform*>(t);
}
inline const RectTransform* AsRectTransform(const Transform* t) { return AsRectTransform(const_cast<Transform*>(t)); }

}  // namespace engine
