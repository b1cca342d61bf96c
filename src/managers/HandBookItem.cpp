/*
 * Fills one grid entry and switches it between its covered and its collected look. UpdateView
 * stores the real name and then either covers the entry or, when its saved flag is set, goes
 * through Get, the same path a new unlock takes. The track must be set before either runs, because
 * the flag's key is built from it.
 */
#include "managers/HandBookItem.h"

#include "config/G.h"
#include "core/BuildingType.h"
#include "engine/data/PlayerPrefs.h"
#include "managers/HandBookPanel.h"

namespace {
// The highlight of a newly reached entry: a warm tint over its background.
const engine::Color kHighlight(1.0f, 0.85f, 0.35f, 1.0f);
}  // namespace

std::string HandBookItem::FlagKey(const std::string& track, int id) {
  return "handbook_" + track + "_" + std::to_string(id);
}

bool HandBookItem::IsCollected(const std::string& track, int id) {
  return engine::PlayerPrefs::GetInt(FlagKey(track, id), 0) == 1;
}

void HandBookItem::InitBG(const std::string& iconbg, const std::string& maskbg, const std::string& lockimg) {
  if (engine::Image* i = itemBGIcon.get()) i->SetSprite(iconbg);
  if (engine::Image* i = itemBGMask.get()) i->SetSprite(maskbg);
  if (engine::Image* i = itemLock.get()) i->SetSprite(lockimg);
}

// A "Star" condition hides the building text and shows the star with a count, "x3" for the value
// 3; other conditions do the reverse.
void HandBookItem::UpdateView(int tagID, const std::string& icon, const std::string& mask, const std::string& name,
                              const std::string& condition, const std::string& conditionvalue, int Order,
                              const std::string& explain) {
  order = Order;
  m_TagID = tagID;
  unlockname = name;
  Explain = explain;
  if (engine::Image* i = iconImg.get()) i->SetSprite(icon);
  if (engine::Image* i = MaskImg.get()) i->SetSprite(mask);
  if (engine::Text* t = NameText.get()) t->SetText(name);
  const bool star = condition == "Star";
  if (engine::Text* t = ConditionText.get()) {
    // "Init" entries come with the first visits; the others name the building as the player knows it.
    t->SetText(condition == G::Collection_Init ? std::string("From the start")
                                               : std::string(BuildingWord(condition)) + " Lv." + conditionvalue);
    t->gameObject()->SetActive(!star);
  }
  if (engine::GameObject* s = StarIcon.get()) s->SetActive(star);
  if (engine::Text* t = ConditionTextStar.get()) {
    t->SetText("x" + conditionvalue);
    t->gameObject()->SetActive(star);
  }
  if (IsCollected(track, m_TagID)) {
    Get();
    return;
  }
  // Covers the real name set above; Get puts it back from unlockname.
  if (engine::Text* t = NameText.get()) t->SetText(lockname);
  if (engine::Image* i = itemBGMask.get()) i->gameObject()->SetActive(true);
  if (engine::Button* b = IntroductionBtn.get()) b->SetInteractable(false);
}

void HandBookItem::Get() {
  if (engine::Text* t = NameText.get()) t->SetText(unlockname);
  if (engine::Image* i = itemBGMask.get()) i->gameObject()->SetActive(false);
  isUnlock = true;
  // Saved before the panel is told, because initGet rebuilds its lists from these flags. Setting
  // it again for an entry already collected changes nothing.
  engine::PlayerPrefs::SetInt(FlagKey(track, m_TagID), 1);
  if (HandBookPanel* p = panel.get()) p->initGet();
}

void HandBookItem::ShowNewFx() {
  if (engine::Image* bg = itemBGIcon.get()) bg->SetTintColor(kHighlight);
  highlighted_ = true;
  // Ends an earlier countdown, so an entry highlighted again after 2 s keeps its tint for the full
  // time instead of losing it 1 s later.
  StopRoutine("HideNewFx");
  if (gameObject()->activeInHierarchy()) StartRoutine(HideNewFx(), "HideNewFx");
}

engine::Routine HandBookItem::HideNewFx() {
  co_await engine::WaitForSeconds(kHighlightSeconds);
  if (engine::Image* bg = itemBGIcon.get()) bg->SetTintColor(engine::Color::White());
  highlighted_ = false;
}
