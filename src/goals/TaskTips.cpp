/*
 * Switches the banner's images and text to match a status from 1 to 3 and hides the images for
 * other values.
 */
#include "goals/TaskTips.h"

#include "engine/core/GameObject.h"

void TaskTips::UpdateStatus(int status, const std::string& text) {
  status_ = status;
  const bool shown = status >= 1 && status <= 3;
  for (engine::Image* img : {icon.get(), tipsBg.get()})
    if (img) img->gameObject()->SetActive(shown);
  if (!shown) return;
  const size_t i = static_cast<size_t>(status - 1);
  // A sprite list that is too short leaves the previous sprite in place.
  if (engine::Image* img = icon.get(); img && i < bgIcons.size()) img->SetSprite(bgIcons[i]);
  if (engine::Image* img = tipsBg.get(); img && i < bgSprites.size()) img->SetSprite(bgSprites[i]);
  if (engine::Text* t = taskDes.get()) t->SetText(text);
}
