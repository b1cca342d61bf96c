/*
 * Turns pointer events, the interactable flag and the canvas groups above into one of four states,
 * and tints the target graphic to match. The state is worked out on demand from two pointer flags
 * and never stored. Code that changes an input therefore has to call UpdateVisualState afterwards
 * for the tint to follow.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::SetInteractable(bool i) {
  if (i == interactable_) return;
  interactable_ = i;
  // Without this, a widget switched off while held would come back as Pressed. pointerInside_ is
  // kept, so it can come back Highlighted.
  if (!i) pointerDown_ = false;
  UpdateVisualState();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // The walk starts at the widget's own object. Disabled groups are skipped, and a group's own
  // flag is tested before ignoreParentGroups ends the walk, so such a group can still block.
  for (Transform* t = transform(); t; t = t->parent()) {
    auto* group = t->gameObject()->GetComponent<CanvasGroup>();
    if (!group || !group->isActiveAndEnabled()) continue;
    if (!group->interactable()) return false;
    if (group->ignoreParentGroups()) break;
  }
  return true;
}

void Selectable::SetTransition(Transition t) {
  transition_ = t;
  UpdateVisualState();
}

void Selectable::SetColors(const ColorBlock& c) {
  colors_ = c;
  UpdateVisualState();
}

void Selectable::SetTargetGraphic(Graphic* g) {
  // The old graphic would otherwise keep its last tint, since later updates reach only the new
  // one.
  if (Graphic* old = targetGraphic_.get(); old && old != g) old->SetTintColor(Color::White());
  targetGraphic_ = g;
  UpdateVisualState();
}

// The order is the priority: a held widget stays Pressed after the pointer leaves it.
Selectable::SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::UpdateVisualState() {
  Graphic* g = targetGraphic_.get();
  if (!g) return;
  if (transition_ != Transition::ColorTint) {
    g->SetTintColor(Color::White());
    return;
  }
  Color c = colors_.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: c = colors_.normalColor; break;
    case SelectionState::Highlighted: c = colors_.highlightedColor; break;
    case SelectionState::Pressed: c = colors_.pressedColor; break;
    case SelectionState::Disabled: c = colors_.disabledColor; break;
  }
  const float m = colors_.colorMultiplier;
  // Alpha is scaled too: the default disabled alpha of 128/255 with a multiplier of 2 gives about
  // 1.
  g->SetTintColor(Color(c.r * m, c.g * m, c.b * m, c.a * m));
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  pointerDown_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerUp(PointerEventData&) {
  pointerDown_ = false;
  UpdateVisualState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
  pointerInside_ = true;
  UpdateVisualState();
}

void Selectable::OnPointerExit(PointerEventData&) {
  pointerInside_ = false;
  UpdateVisualState();
}

void Selectable::Awake() {
  if (!targetGraphic_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateVisualState(); }

void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
  // The flags are cleared first, so the graphic isn't left with a pressed or highlighted tint.
  if (!destroyRequested()) UpdateVisualState();
}

}  // namespace engine
