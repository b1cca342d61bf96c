#pragma once
// Holds several paged grids under one scroll view and shows one of them at a time, making it
// the scroll view's content.
#include <tuple>
#include <vector>

#include "config/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/UIBox.h"

class BoxMask : public engine::Behaviour {
 public:
  std::vector<engine::Ref<UIBox>> boxs;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<UIBox> uIBox;  // the grid shown now

  UIBox* GetCurUIBox() const { return uIBox.get(); }
  void ShowBox(int index);
  void InitBox(const std::vector<UnlockData>& entries, int index);

 protected:
  void Start() override;
};
