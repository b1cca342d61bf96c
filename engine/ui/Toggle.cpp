/*
 * Every click and setter goes through Set, which flips the flag, lets an active group overrule it,
 * then updates the graphic and fires the event. Group membership follows enabling and disabling.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get(); old && old != g) old->UnregisterToggle(this);
  group_ = g;
  if (g && IsActive()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
}

void Toggle::SetGraphic(Graphic* g) {
  graphic_ = g;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.get()) g->SetEnabled(isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && IsActive()) {
    // The flag is already cleared here, so this toggle doesn't count itself. Switching off the
    // group's only lit toggle finds none on and, without allowSwitchOff, puts it back on.
    if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff())) {
      isOn_ = true;
      const Ref<Toggle> self(this);
      g->NotifyToggleOn(this, notify);
      if (!self) return;  // a listener of another toggle destroyed this one
    }
  }
  ShowGraphic();
  // A refused switch-off leaves isOn_ true while on is false, so listeners hear nothing.
  if (notify && isOn_ == on) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsActive() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = group_.get()) {
    g->RegisterToggle(this);
    if (isOn_) g->NotifyToggleOn(this);
  }
  ShowGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::OnAfterRead() { ShowGraphic(); }

}  // namespace engine
