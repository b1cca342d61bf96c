#pragma once
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/ObjectItem.h"
#include "core/SingletonAutoMono.h"
#include "engine/core/Math.h"

// The scene's registry of named objects that game code shows, moves or hides by key
// (for example "PointHand" and "RemainsGuide"). Unknown keys do nothing.
class ObjectsShowOrHide final : public SingletonAutoMono<ObjectsShowOrHide> {
 public:
  std::vector<ObjectItem> objectItems;  // a scene setting

  void ShowObj(const std::string& key);
  void ShowObj(const std::string& key, const engine::Vector3& position);
  void Hide(const std::string& key);

  void Awake() override;

  static constexpr auto Fields() { return std::tuple{SW_FIELD(ObjectsShowOrHide, objectItems)}; }

 private:
  engine::GameObject* Lookup(const std::string& key) const;

  std::unordered_map<std::string, ObjectItem> nameObjDic;
};
