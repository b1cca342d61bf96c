#pragma once
// Swaps a button's picture between its resting and its pressed sprite, on press and release or
// on every click; the radio group of ButtonSwitch drives it. It can also move its button to
// the second or the last place among its siblings.
#include <string>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"

class ButtonClickChangeImage : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> image;  // its own, when not authored
  std::string initialImageSprite;
  std::string clickImageSprite;

  void ButtonClick();
  void ButtonDown();
  void ButtonUp();
  // Sibling place 1 (not 0) under the parent, or the last place.
  void SetSecondSibling();
  void SetLastSibling();

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ButtonClickChangeImage, image), SW_FIELD(ButtonClickChangeImage, initialImageSprite),
                      SW_FIELD(ButtonClickChangeImage, clickImageSprite)};
  }
  static constexpr auto Calls() {
    return std::tuple{SW_CALL(ButtonClickChangeImage, ButtonClick), SW_CALL(ButtonClickChangeImage, ButtonDown),
                      SW_CALL(ButtonClickChangeImage, ButtonUp), SW_CALL(ButtonClickChangeImage, SetSecondSibling),
                      SW_CALL(ButtonClickChangeImage, SetLastSibling)};
  }

 private:
  engine::Image* Target();
};
