#pragma once
// A paged grid of unlockable entries: a horizontal strip of pages of six slots, page dots that
// follow the strip, a 0.2 s slide to a chosen page, selection and random unlocking. The strip's
// left and right offsets place and size it; pages are clones of an authored template page.
#include <string>
#include <tuple>
#include <vector>

#include "config/ConfigRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "ui/Item.h"
#include "ui/Page.h"
#include "ui/PageSign.h"

class UIBox : public engine::Behaviour {
 public:
  static constexpr float kSlideSeconds = 0.2f;
  static constexpr float kPageGap = 10;  // pixels between pages

  engine::Ref<engine::GameObject> zeroPage;  // the template; its width is the page width
  engine::Ref<PageSign> pageSign;
  std::vector<engine::Ref<Page>> pages;
  int selectedId = 0;  // authored; not read
  std::vector<engine::Ref<Item>> items;  // filled slots in filling order
  engine::Ref<engine::RectTransform> rectTransform;  // the strip
  int count = 0;  // entries added
  float offsetMin = 0;  // the strip's last observed left offset

  void ShowBox();
  void HideBox();
  void InitBox(const std::vector<UnlockData>& entries);
  Item* AddItem(const UnlockData& entry);
  engine::GameObject* AddPage();
  // The first slot whose Check accepts the name.
  Item* GetItem(const std::string& name) const;
  void ChoiceFirst();
  void ChoiceRecord(const std::string& name);
  void CancelAllItem();
  void InitPageSignOnClick();
  void TransferPage(int index);
  void RandomUnlockItem();
  // No filled slot is locked (an empty grid counts as unlocked).
  bool Unlocked() const;

  float PageWidth() const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(UIBox, zeroPage), SW_FIELD(UIBox, pageSign), SW_FIELD(UIBox, selectedId)};
  }
  static constexpr auto Calls() {
    return std::tuple{SW_CALL(UIBox, ShowBox), SW_CALL(UIBox, HideBox), SW_CALL(UIBox, ChoiceFirst),
                      SW_CALL(UIBox, CancelAllItem), SW_CALL(UIBox, RandomUnlockItem)};
  }

 protected:
  void Start() override;
  void Update() override;

 private:
  void PageSignUpdate();
  engine::RectTransform* Strip();
  engine::Routine Slide(int index);
  engine::RoutineHandle slide_;
};
