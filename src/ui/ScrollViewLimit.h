#pragma once
// Edge hints of a horizontal scroll view: the left hint shows while there is more to the left,
// the right one while there is more to the right; optionally the view may not pass its left end.
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class ScrollViewLimit : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> leftTip;
  engine::Ref<engine::GameObject> rightTip;
  bool isLimitMinX = false;
  engine::Ref<engine::ScrollRect> scrollRect;

  // `value` is the normalised scroll position: x from 0 at the left end to 1 at the right.
  void OnValueChanged(engine::Vector2 value);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ScrollViewLimit, leftTip), SW_FIELD(ScrollViewLimit, rightTip),
                      SW_FIELD(ScrollViewLimit, isLimitMinX)};
  }

 protected:
  void Awake() override;
};
