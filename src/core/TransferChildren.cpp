/*
 * Checks isStart every frame and performs one transfer for each time it is set.
 */
#include "core/TransferChildren.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

void TransferChildren::Update() {
  if (isStart) Transfer();
}

void TransferChildren::Transfer() {
  // Cleared before the checks, so a refused transfer logs its error once instead of every frame.
  isStart = false;
  // An empty prefix would match every child.
  if (childName.empty()) {
    engine::Log::Error("子对象名称为空，转移失败！！");
    return;
  }
  // Listed first: moving changes the children being walked.
  const std::vector<engine::Transform*> children = transform()->children();
  int count = 0;
  std::string names;
  for (engine::Transform* child : children) {
    const std::string& name = child->gameObject()->name();
    // Prefix test, case-sensitive: "Box" takes "Box" and "Box_1" but not "MyBox" or "Bo".
    if (name.compare(0, childName.size(), childName) != 0) continue;
    child->SetParent(transferTarget.get(), true);
    names += name + ";";
    ++count;
  }
  engine::Log::Info("转移成功!  本次转移了名称前缀为 {}, 一共转移了 {}个对象，分别：{}", childName,
                    count, names);
}
