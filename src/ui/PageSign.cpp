/*
 * Keeps a list of sign buttons and swaps their sprites so that one looks selected. The position in
 * buttons is the page index: Awake fills the list from the children, AddPageSign appends to it,
 * and a press hands its index to ChangeImage.
 */
#include "ui/PageSign.h"

#include "engine/scene/Instantiate.h"
#include "engine/ui/Image.h"

void PageSign::Awake() {
  for (int i = 0; i < transform()->childCount(); ++i) {
    engine::Button* button = transform()->GetChild(i)->gameObject()->GetComponent<engine::Button>();
    // Stored even when null, so that later indices still match the children.
    buttons.emplace_back(button);
    Bind(button, i);
  }
}

void PageSign::Bind(engine::Button* button, int index) {
  if (!button) return;
  engine::Ref<PageSign> self(this);
  button->onClick.AddListener([self, index] {
    if (PageSign* sign = self.get()) sign->ChangeImage(index);
  });
}

engine::GameObject* PageSign::AddPageSign() {
  engine::Transform* first = transform()->GetChild(0);
  if (!first) return nullptr;
  engine::GameObject* clone = engine::Instantiate(first->gameObject(), transform());
  if (!clone) return nullptr;
  // The first sign may be the highlighted one, so its copy is set to the unselected look.
  if (auto* image = clone->GetComponent<engine::Image>()) image->SetSprite(bgSprite);
  engine::Button* button = clone->GetComponent<engine::Button>();
  buttons.emplace_back(button);
  Bind(button, static_cast<int>(buttons.size()) - 1);
  return clone;
}

void PageSign::ChangeImage(int index) {
  if (index < 0 || index == curPage || buttons.empty()) return;
  const int last = static_cast<int>(buttons.size()) - 1;
  // With four signs, index 9 becomes 3.
  if (index > last) index = last;
  curPage = index;
  for (int i = 0; i <= last; ++i) {
    engine::Button* button = buttons[static_cast<size_t>(i)].get();
    auto* image = button ? button->GetComponent<engine::Image>() : nullptr;
    if (image) image->SetSprite(i == index ? seletctedSprite : bgSprite);
  }
}
