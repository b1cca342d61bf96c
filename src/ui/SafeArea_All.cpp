/*
 * On waking, lowers this rect's top edge by the height outside the safe area and gives the filler
 * that same height: 2400 pixels with 2300 safe gives 100.
 */
#include "ui/SafeArea_All.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void SafeArea_All::Awake() {
  safeArea = engine::Canvas::safeArea();
  safeAreaHeight = static_cast<float>(engine::Screen::height()) - safeArea.height;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, -safeAreaHeight});
  }
  if (engine::Transform* filler = transform()->root()->Find("Safe_Image"))
    if (auto* rect = dynamic_cast<engine::RectTransform*>(filler)) rect->SetSizeDelta({0, safeAreaHeight});
}
