/*
 * Start hooks each listed button to ClickButton, which puts the group's pictures back to resting
 * and then presses those of the clicked button.
 */
#include "ui/ButtonSwitch.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "ui/ButtonClickChangeImage.h"

void ButtonSwitch::Start() {
  for (const auto& ref : buttons) {
    engine::Button* button = ref.get();
    if (!button) continue;
    // The listener keeps Refs and looks them up at the click, not raw pointers.
    engine::Ref<ButtonSwitch> self(this);
    engine::Ref<engine::Button> clicked(button);
    button->onClick.AddListener([self, clicked] {
      if (ButtonSwitch* s = self.get()) s->ClickButton(clicked.get());
    });
  }
}

void ButtonSwitch::ClickButton(engine::Button* button) {
  if (!button) return;
  const auto chosen = button->GetComponentsInChildren<ButtonClickChangeImage>();
  // A clicked button without a swapper leaves the group as it was.
  if (!chosen.empty()) {
    // A gap in the list ends the walk: the buttons after it keep their pictures.
    for (const auto& ref : buttons) {
      engine::Button* other = ref.get();
      if (!other) break;
      for (ButtonClickChangeImage* swap : other->GetComponentsInChildren<ButtonClickChangeImage>())
        if (swap != chosen.back()) swap->ButtonUp();
    }
  }
  // Must follow the reset: with two swappers under the clicked button, the walk above releases the
  // first, and this presses it again.
  for (ButtonClickChangeImage* swap : chosen) swap->ButtonDown();
}
