/*
 * Gathers the grids found on direct children and swaps which one is shown. Start fills the list in
 * child order, and that order gives the index that ShowBox and InitBox take, so Start has to run
 * first.
 */
#include "ui/BoxMask.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

void BoxMask::Start() {
  scrollRect = GetComponent<engine::ScrollRect>();
  for (engine::Transform* child : transform()->children())
    if (UIBox* box = child->gameObject()->GetComponent<UIBox>()) boxs.emplace_back(box);
}

void BoxMask::ShowBox(int index) {
  if (boxs.empty()) {
    engine::Log::Info("没有添加BoxUI");
    return;
  }
  // On the first call the first grid stands in as the current one, so there is something to hide.
  if (!uIBox) uIBox = boxs.front();
  const int last = static_cast<int>(boxs.size()) - 1;
  // Out-of-range requests are clamped: with three grids, 7 becomes 2 and -1 becomes 0. InitBox
  // rejects such an index instead.
  if (index > last) index = last;
  if (index < 0) index = 0;  // a negative index would read outside the list
  if (UIBox* shown = uIBox.get()) shown->HideBox();
  UIBox* next = boxs[static_cast<size_t>(index)].get();
  if (!next) return;
  next->ShowBox();
  uIBox = next;
  if (engine::ScrollRect* scroll = scrollRect.get())
    scroll->SetContent(dynamic_cast<engine::RectTransform*>(next->transform()));
}

void BoxMask::InitBox(const std::vector<UnlockData>& entries, int index) {
  if (index < 0 || index >= static_cast<int>(boxs.size())) {
    engine::Log::Error("输入错误");
    return;
  }
  if (UIBox* box = boxs[static_cast<size_t>(index)].get()) box->InitBox(entries);
}
