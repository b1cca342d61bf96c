#pragma once
// The page dots of a paged grid: one sign button per page, the current one highlighted.
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"

class PageSign : public engine::Behaviour {
 public:
  std::string bgSprite;         // an unselected sign
  std::string seletctedSprite;  // the selected sign
  std::vector<engine::Ref<engine::Button>> buttons;
  int curPage = 0;

  // A new sign cloned from the first, bound to highlight itself.
  engine::GameObject* AddPageSign();
  // Highlights sign `index` (past the last: the last); negative or current: nothing.
  void ChangeImage(int index);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(PageSign, bgSprite), SW_FIELD(PageSign, seletctedSprite)};
  }

 protected:
  void Awake() override;

 private:
  void Bind(engine::Button* button, int index);
};
