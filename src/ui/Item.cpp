/*
 * InitData binds a slot to its entry and opens it when the table or the stored preference says so.
 * ShowGoods, Selected and CancelSelected then only swap the background.
 */
#include "ui/Item.h"

#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"

bool Item::IsEntryUnlocked(const UnlockData& entry) {
  // Order 0 is open without a look at the preference; otherwise only the stored text "true"
  // counts.
  return entry.order == 0 || engine::PlayerPrefs::GetString(PrefKey(entry.id), "false") == "true";
}

void Item::Start() {
  if (!bg) bg = GetComponent<engine::Image>();
  if (engine::Image* image = bg.get()) lockBgSprite = image->spritePath();
}

void Item::SetBackground(const std::string& sprite) {
  if (engine::Image* image = bg.get()) image->SetSprite(sprite);
}

void Item::InitData(const UnlockData& entry) {
  bg = GetComponent<engine::Image>();
  // The first child carries both the goods picture and the button; without one the slot has
  // neither.
  engine::Transform* first = transform()->GetChild(0);
  goodsImage = first ? first->gameObject()->GetComponent<engine::Image>() : nullptr;
  selectedButton = first ? first->gameObject()->GetComponent<engine::Button>() : nullptr;
  // Selecting is idempotent, so one binding serves both ways the slot's button is reached.
  if (engine::Button* button = selectedButton.get()) {
    engine::Ref<Item> self(this);
    button->onClick.AddListener([self] {
      if (Item* item = self.get()) item->Selected();
    });
  }
  // Must be set before Unlock, which builds its key from it: id 7 is stored as "unlock_7".
  unlockData = entry;
  if (IsEntryUnlocked(entry)) Unlock();
}

void Item::ShowGoods() {
  isShow = true;
  SetBackground(unlockBgSprite);
}

void Item::Unlock() {
  // Leaves the background alone; that changes with ShowGoods or a selection.
  isUnlock = true;
  engine::PlayerPrefs::SetString(PrefKey(unlockData.id), "true");
}

void Item::Selected() {
  // A locked slot ignores selection and keeps its background.
  if (isUnlock) SetBackground(selectedBgSprite);
}

void Item::CancelSelected() {
  if (isUnlock) SetBackground(unlockBgSprite);
}

// The base slot matches no name; entry views supply their own test.
bool Item::Check(const std::string& /*name*/) { return false; }
