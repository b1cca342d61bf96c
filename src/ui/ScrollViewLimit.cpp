#include "ui/ScrollViewLimit.h"

// Scene data can only bind calls without arguments, so the hint listens to its view itself.
void ScrollViewLimit::Awake() {
  scrollRect = GetComponent<engine::ScrollRect>();
  if (engine::ScrollRect* scroll = scrollRect.get()) {
    engine::Ref<ScrollViewLimit> self(this);
    scroll->onValueChanged.AddListener([self](engine::Vector2 value) {
      if (ScrollViewLimit* limit = self.get()) limit->OnValueChanged(value);
    });
  }
}

void ScrollViewLimit::OnValueChanged(engine::Vector2 value) {
  float x = value.x;
  if (isLimitMinX && x < 0) {
    if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetNormalizedPosition({0, value.y});
    x = 0;
  }
  if (engine::GameObject* left = leftTip.get()) left->SetActive(x > 0);
  if (engine::GameObject* right = rightTip.get()) right->SetActive(x < 1);
}
