#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  // A listener or call may unload the scene, button and all: like the later listeners, the
  // calls still to come then stop.
  const Ref<Button> self(this);
  const std::vector<PersistentCall> calls = onClickCalls;
  onClick.Invoke();
  for (const PersistentCall& c : calls) {
    if (!self) return;
    c.Invoke();
  }
}

}  // namespace engine
