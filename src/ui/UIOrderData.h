#pragma once
// One element whose draw order the draw-order keeper fixes: its transform, when it was
// registered and its weight (higher weights are drawn first, so lower ones end up on top).
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

struct UIOrderData {
  engine::Ref<engine::Transform> tf;
  int index = 0;
  float weight = 0;

  UIOrderData() = default;
  UIOrderData(engine::Transform* t, float w, int i) : tf(t), index(i), weight(w) {}
};
