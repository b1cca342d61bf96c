#pragma once
// What the handbook asks of the visitor factory, the morgue's relics and the visitors, which sit
// beside the managers and include them: the hub fills these at start, so the handbook never
// includes the facilities. An empty link does nothing (no such facility in the scene).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

struct HandBookLinks {
  // The morgue's relic of this model name can be dropped from now on.
  inline static std::function<void(const std::string& model)> showJewel;
  // The visitor factory takes these looks that have not come yet.
  inline static std::function<void(const std::vector<engine::GameObject*>& models)> addVisitorModels;
  // The visitor factory's looks that have not come yet, all at once.
  inline static std::function<void(const std::vector<engine::Ref<engine::GameObject>>& models)> initVisitors;
  // The visitor on `visitor` has turned angry. Empty: false.
  inline static std::function<bool(const engine::Transform* visitor)> leftAngry;
};
