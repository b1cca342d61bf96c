/*
 * Both calls end in Show, which flips the two objects and the sprite together so they cannot
 * disagree; a missing object or image is skipped.
 */
#include "ui/ButtonStatus.h"

void ButtonStatus::SelecteStatus() { Show(true); }

void ButtonStatus::NoSelecteStatus() { Show(false); }

void ButtonStatus::Show(bool selected) {
  if (engine::GameObject* on = selecteObj.get()) on->SetActive(selected);
  if (engine::GameObject* off = noSelecteObj.get()) off->SetActive(!selected);
  if (!btnImage) btnImage = GetComponent<engine::Image>();
  if (engine::Image* img = btnImage.get()) img->SetSprite(selected ? selecteSprite : noSelecteSprite);
}
