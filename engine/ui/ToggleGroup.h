#pragma once
#include <string>
#include <tuple>
#include <vector>

#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIFields.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on (exactly one unless allowSwitchOff).
class ToggleGroup : public UIBehaviour {
 public:
  std::string typeName() const override { return "ToggleGroup"; }

  bool allowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool a) { allowSwitchOff_ = a; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff(bool notify = true);

  void RegisterToggle(Toggle* t);
  void UnregisterToggle(Toggle* t);
  // `on` was switched on: the others go off.
  void NotifyToggleOn(Toggle* on, bool notify = true);
  // Without allowSwitchOff, switches the first toggle on when none is.
  void EnsureValidState();

  static constexpr auto Fields() {
    return std::tuple{SW_UI_FIELD(ToggleGroup, "allowSwitchOff", allowSwitchOff_)};
  }

 protected:
  void Start() override { EnsureValidState(); }

 private:
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
