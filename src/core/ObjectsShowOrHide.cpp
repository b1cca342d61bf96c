#include "core/ObjectsShowOrHide.h"

#include "engine/core/GameObject.h"

void ObjectsShowOrHide::Awake() {
  for (ObjectItem& item : objectItems) {
    if (item.key.empty()) {
      if (!item.obj) continue;  // neither a key nor an object to name it by
      item.key = item.obj->name();
    }
    // A later item with the same key replaces the earlier.
    nameObjDic[item.key] = item;
  }
}

engine::GameObject* ObjectsShowOrHide::Lookup(const std::string& key) const {
  auto found = nameObjDic.find(key);
  return found == nameObjDic.end() ? nullptr : found->second.obj.get();
}

void ObjectsShowOrHide::ShowObj(const std::string& key) {
  if (engine::GameObject* obj = Lookup(key)) obj->SetActive(true);
}

void ObjectsShowOrHide::ShowObj(const std::string& key, const engine::Vector3& position) {
  if (engine::GameObject* obj = Lookup(key)) {
    obj->SetActive(true);
    obj->transform()->SetPosition(position);
  }
}

void ObjectsShowOrHide::Hide(const std::string& key) {
  if (engine::GameObject* obj = Lookup(key)) obj->SetActive(false);
}
