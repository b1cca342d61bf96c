/*
 * Sets one font on the labels below the element; the object comparison leaves out a label on the
 * element itself.
 */
#include "ui/ChangeTextAir.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Text.h"

void ChangeTextAir::ChangeText() {
  for (engine::Text* label : GetComponentsInChildren<engine::Text>(true))
    if (label->gameObject() != gameObject()) label->SetFont(font);
  engine::Log::Info("换字体结束");
}
