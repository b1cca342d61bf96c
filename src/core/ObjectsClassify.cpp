#include "core/ObjectsClassify.h"

#include <algorithm>

#include "engine/core/GameObject.h"

std::unordered_map<std::string, ObjectsClassify::ObjectList> ObjectsClassify::typeObjectsDic;

bool ObjectsClassify::AttachObject(const std::string& type, engine::GameObject* obj) {
  ObjectList& list = typeObjectsDic[type];
  if (std::find(list.begin(), list.end(), obj) != list.end()) return false;
  list.emplace_back(obj);
  return true;
}

const ObjectsClassify::ObjectList& ObjectsClassify::GetObjects(const std::string& type) {
  static const ObjectList kNone;
  auto found = typeObjectsDic.find(type);
  return found == typeObjectsDic.end() ? kNone : found->second;
}

void ObjectsClassify::Awake() {
  joined_ = typeName;
  AttachObject(joined_, gameObject());
}

// Only this object leaves its category (with any entries whose objects are already gone); the
// other categories and their live objects stay listed.
void ObjectsClassify::OnDestroy() {
  auto found = typeObjectsDic.find(joined_);
  if (found == typeObjectsDic.end()) return;
  engine::GameObject* self = gameObject();
  std::erase_if(found->second,
                [self](const engine::Ref<engine::GameObject>& r) { return !r || r == self; });
}
