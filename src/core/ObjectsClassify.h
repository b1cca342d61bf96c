#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// Joins its object to a category of a static table when created, so that others can list the
// objects of that category; leaves it again when destroyed. The table outlives scenes.
class ObjectsClassify final : public engine::Behaviour {
 public:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;

  std::string typeName;  // the category (a scene setting)

  // False when the object is already listed under that category.
  static bool AttachObject(const std::string& type, engine::GameObject* obj);
  // The category's list itself; an empty list, not stored, for a category nobody joined.
  static const ObjectList& GetObjects(const std::string& type);

  static std::unordered_map<std::string, ObjectList> typeObjectsDic;

  void Awake() override;
  void OnDestroy() override;

 private:
  std::string joined_;  // the category joined at creation
};
