/*
 * Measures the screen once, at start, and scales both sides by coverRate: at 1.1 a 1000 x 500
 * screen gives 1100 x 550.
 */
#include "ui/MaskCover.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void MaskCover::Start() {
  auto* image = GetComponent<engine::Image>();
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!image || !rect) return;
  rect->SetSizeDelta({coverRate * static_cast<float>(engine::Screen::width()),
                      coverRate * static_cast<float>(engine::Screen::height())});
}
