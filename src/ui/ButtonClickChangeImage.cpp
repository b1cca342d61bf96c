/*
 * Every picture change goes through Target(), which settles on one image and does nothing when
 * there is none.
 */
#include "ui/ButtonClickChangeImage.h"

#include "core/Tavek.h"
#include "engine/core/GameObject.h"

engine::Image* ButtonClickChangeImage::Target() {
  if (!image) image = GetComponent<engine::Image>();
  return image.get();
}

// Toggles by comparing the sprite path on show: the resting sprite gives way to the pressed one,
// and a picture that is neither goes back to resting.
void ButtonClickChangeImage::ButtonClick() {
  engine::Image* img = Target();
  if (!img) return;
  img->SetSprite(img->spritePath() == initialImageSprite ? clickImageSprite : initialImageSprite);
}

void ButtonClickChangeImage::ButtonDown() {
  if (engine::Image* img = Target()) img->SetSprite(clickImageSprite);
}

void ButtonClickChangeImage::ButtonUp() {
  if (engine::Image* img = Target()) img->SetSprite(initialImageSprite);
}

void ButtonClickChangeImage::SetSecondSibling() { Tavek::SetGameObjectChildOrder(transform(), 1); }

void ButtonClickChangeImage::SetLastSibling() {
  // Places count from 0, so among 4 siblings the last is 3; without a parent the place is 0.
  engine::Transform* parent = transform()->parent();
  Tavek::SetGameObjectChildOrder(transform(), parent ? parent->childCount() - 1 : 0);
}
