/*
 * With startPos (0, 0, 0) and interval (2, 0, 0) the third child stands at x = 4.
 */
#include "ui/ChildeInterval.h"

#include "engine/core/Transform.h"

void ChildeInterval::Update() {
  if (!isStart) return;
  const auto& children = transform()->children();
  for (size_t i = 0; i < children.size(); ++i)
    children[i]->SetLocalPosition(startPos + static_cast<float>(i) * interval);
}
