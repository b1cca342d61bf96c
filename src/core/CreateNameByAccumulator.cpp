/*
 * While isStart is set, each frame renames the direct children; with startNumber 5 the third gets
 * 7.
 */
#include "core/CreateNameByAccumulator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

void CreateNameByAccumulator::Update() {
  if (!isStart) return;
  engine::Transform* t = transform();
  for (int i = 0; i < t->childCount(); ++i)
    t->GetChild(i)->gameObject()->SetName(childName + std::to_string(startNumber + i));
}
