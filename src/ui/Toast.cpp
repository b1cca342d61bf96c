/*
 * Runs one message at a time through a routine that fades in, holds, fades out and switches the
 * object off. The object's own active flag is the busy mark: ShowToast returns while it is set,
 * and the end of Display clears it.
 */
#include "ui/Toast.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void Toast::ShowToast(const std::string& text, float duration, ResourcesType resourcesType) {
  if (gameObject()->activeSelf()) return;
  gameObject()->SetActive(true);
  SetText(toastText.get(), text, resourcesType);
  StartRoutine(Display(text, duration), "Display");
}

// Sizes the label for the text but doesn't write it; Display does that.
void Toast::SetText(engine::Text* label, const std::string& text, ResourcesType resourcesType) {
  if (!label) return;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(label->transform()))
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, label->MeasureWidth(text));
  engine::Transform* iconNode = label->transform()->Find("Image");
  engine::Image* icon = iconNode ? iconNode->gameObject()->GetComponent<engine::Image>() : nullptr;
  if (iconNode) iconNode->gameObject()->SetActive(false);
  RewardIcon::ShowOnly(tipIcons, resourcesType);
  if (resourcesType != ResourcesType::None || !icon) return;
  // The whole message must match, so rewording it at a caller loses the icon.
  if (text == "Not enough money :(") {
    icon->SetSprite(money);
    iconNode->gameObject()->SetActive(true);
  } else if (text == "Not enough diamond :(" || text == "Not enough coin :(") {
    icon->SetSprite(diamond);
    icon->SetNativeSize();
    iconNode->gameObject()->SetActive(true);
  }
}

engine::Routine Toast::Fade(float from, float to) {
  float counter = 0;
  for (;;) {
    counter += engine::Time::deltaTime();
    // A zero fade skips the division and sets the final alpha in the first pass.
    const float share = fadeDuration > 0 ? std::min(counter / fadeDuration, 1.0f) : 1.0f;
    if (engine::CanvasGroup* group = cg.get()) group->SetAlpha(from + (to - from) * share);
    if (counter >= fadeDuration) co_return;
    co_await engine::NextFrame();
  }
}

// Takes the text by value because the routine may still run when the caller's string is gone.
engine::Routine Toast::Display(std::string text, float duration) {
  if (engine::Text* label = toastText.get()) label->SetText(text);
  co_await Fade(0, 1);
  for (float held = 0; held < duration;) {
    held += engine::Time::deltaTime();
    co_await engine::NextFrame();
  }
  co_await Fade(1, 0);
  gameObject()->SetActive(false);
}
