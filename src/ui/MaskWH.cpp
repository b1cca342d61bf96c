/*
 * Takes the screen size once, at start; a transform that is no RectTransform is left alone.
 */
#include "ui/MaskWH.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"

void MaskWH::Start() {
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()))
    rect->SetSizeDelta({static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
}
