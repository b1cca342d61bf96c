#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  onClick.Invoke();
  // A listener may change the list (a reload, a copy); run the calls as they were.
  const std::vector<PersistentCall> calls = onClickCalls;
  for (const PersistentCall& c : calls) c.Invoke();
}

}  // namespace engine
