#pragma once
#include <string>
#include <tuple>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIFields.h"

namespace engine {

class Graphic;

// Tints of a selectable's target graphic per state.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1};
  Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1};
  Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
  float colorMultiplier = 1;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ColorBlock, normalColor), SW_FIELD(ColorBlock, highlightedColor),
                      SW_FIELD(ColorBlock, pressedColor), SW_FIELD(ColorBlock, disabledColor),
                      SW_FIELD(ColorBlock, colorMultiplier)};
  }
};

// Base of widgets the player presses (buttons, toggles): interactable, a pressed/highlighted
// state from the pointer, and an optional colour tint of a target graphic per state.
class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class Transition { None = 0, ColorTint = 1 };
  enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool i);
  // Its own flag and every canvas group above it allow interaction.
  bool IsInteractable() const;

  Transition transition() const { return transition_; }
  void SetTransition(Transition t);
  const ColorBlock& colors() const { return colors_; }
  void SetColors(const ColorBlock& c);
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* g);

  SelectionState currentSelectionState() const;
  bool isPointerInside() const { return pointerInside_; }
  bool isPointerDown() const { return pointerDown_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnPointerEnter(PointerEventData& e) override;
  void OnPointerExit(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Applies the state's tint to the target graphic.
  void UpdateVisualState();

  template <class T>
  static constexpr auto SelectableFields() {
    return std::tuple{SW_UI_FIELD(T, "interactable", interactable_),
                      SW_UI_FIELD(T, "transition", transition_), SW_UI_FIELD(T, "colors", colors_),
                      SW_UI_FIELD(T, "targetGraphic", targetGraphic_)};
  }

  bool interactable_ = true;
  Transition transition_ = Transition::ColorTint;
  ColorBlock colors_;
  Ref<Graphic> targetGraphic_;

 private:
  bool pointerInside_ = false;
  bool pointerDown_ = false;
};

}  // namespace engine
