#pragma once
#include <string>
#include <tuple>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it (while interactable), the check graphic shows when on,
// and onValueChanged hears every change. In a group, switching one on switches the others off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  std::string typeName() const override { return "Toggle"; }

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* g);
  // Shown while on.
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* g);

  UIEvent<bool> onValueChanged;

  void OnPointerClick(PointerEventData& e) override;

  void OnAfterRead();
  static constexpr auto Fields() {
    return std::tuple_cat(SelectableFields<Toggle>(),
                          std::tuple{SW_UI_FIELD(Toggle, "isOn", isOn_), SW_UI_FIELD(Toggle, "group", group_),
                                     SW_UI_FIELD(Toggle, "graphic", graphic_)});
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowGraphic();

  bool isOn_ = true;
  Ref<ToggleGroup> group_;
  Ref<Graphic> graphic_;
};

}  // namespace engine
