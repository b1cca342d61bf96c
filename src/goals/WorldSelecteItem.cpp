/*
 * Fills one world card and turns a tap on it into a ChangeWorld event. InitValue has to come
 * first, as UpdateStatus judges the card by the need and selection stored there; UpdateStatus can
 * then be repeated whenever star counts change.
 */
#include "goals/WorldSelecteItem.h"

#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"

namespace {
void Show(engine::GameObject* go, bool on) {
  if (engine::Alive(go)) go->SetActive(on);
}
}  // namespace

void WorldSelecteItem::InitValue(int worldId, const std::string& iconPath, const std::string& name,
                                 const std::string& desc, int needStar, bool select) {
  m_iNeedStar = needStar;
  m_bIsSelect = select;
  m_iID = worldId;
  m_iWorldTag = worldId;
  if (engine::Image* img = icon.get()) img->SetSprite(iconPath);
  if (engine::Text* t = nameText.get()) t->SetText(name);
  if (engine::Text* t = descText.get()) t->SetText(desc);
  if (engine::Text* t = unlockText.get()) t->SetText(std::to_string(needStar));
  Show(hereTip.get(), select);
  engine::Button* b = selecteBtn.get();
  if (!b) return;
  // Hidden until UpdateStatus finds the world open; nothing there hides the button again.
  b->gameObject()->SetActive(false);
  // Without this, filling a card twice would leave two listeners on its button.
  if (selectListener_) b->onClick.RemoveListener(selectListener_);
  engine::Ref<WorldSelecteItem> self(this);
  selectListener_ = b->onClick.AddListener([self] {
    if (WorldSelecteItem* card = self.get()) card->SelecteBtnOnClick();
  });
}

void WorldSelecteItem::UpdateStatus(int allStar, int curStar) {
  const bool open = IsOpen(allStar);
  Show(lockObj.get(), !open);
  Show(starObjs.get(), open);
  if (!open) return;
  // Slot i lights when i < curStar: 3 stars light slots 0 to 2 and hide the rest.
  if (engine::Transform* slots = showStar.get())
    for (int i = 0; i < slots->childCount(); ++i) Show(slots->GetChild(i)->gameObject(), i < curStar);
  if (!m_bIsSelect)
    if (engine::Button* b = selecteBtn.get()) b->gameObject()->SetActive(true);
}

void WorldSelecteItem::SelecteBtnOnClick() {
  if (m_bIsSelect) return;
  // Marks the card as chosen before sending, so repeated taps send one event.
  m_bIsSelect = true;
  if (LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::ChangeWorld, ParamList{m_iWorldTag});
}

void WorldSelecteItem::OnDestroy() {
  if (engine::Button* b = selecteBtn.get(); b && selectListener_) b->onClick.RemoveListener(selectListener_);
  selectListener_ = 0;
}
