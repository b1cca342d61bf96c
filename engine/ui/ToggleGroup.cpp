/*
 * Keeps a list of toggle references that go empty when a toggle is destroyed, and enforces the
 * one-on rule together with Toggle::Set. Destroyed entries are skipped when reading and swept out
 * on registering or unregistering.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::RegisterToggle(Toggle* t) {
  std::erase_if(toggles_, [](const Ref<Toggle>& r) { return !r; });
  if (std::none_of(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return r.get() == t; }))
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& r) { return r && r->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& r : toggles_)
    if (r && r->isOn()) out.push_back(r.get());
  return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
  // Listeners invoked below may register or unregister toggles, which would invalidate iteration
  // over toggles_ itself.
  auto copy = toggles_;
  for (const auto& r : copy) {
    Toggle* t = r.get();
    if (!t || t == on || !t->isOn()) continue;
    // Straight to the flag: the group rules would keep the last one on.
    t->isOn_ = false;
    t->ShowGraphic();
    if (notify) t->onValueChanged.Invoke(false);
  }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  const bool old = allowSwitchOff_;
  // Lifted for the duration of the loop, since Toggle::Set would otherwise switch the last lit
  // toggle of an active group back on.
  allowSwitchOff_ = true;
  auto copy = toggles_;
  for (const auto& r : copy)
    if (Toggle* t = r.get()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
  allowSwitchOff_ = old;
}

void ToggleGroup::EnsureValidState() {
  if (allowSwitchOff_ || AnyTogglesOn()) return;
  for (const auto& r : toggles_)
    if (Toggle* t = r.get()) {
      // Listeners run in here may change toggles_, so the loop must not continue afterwards.
      t->SetIsOn(true);
      return;
    }
}

}  // namespace engine
