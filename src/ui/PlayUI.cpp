/*
 * Writes the counters of the play screen and runs its star bar. InitStartProgress collects the
 * star images, reads the world's Kstar and loads the range of the next star; AllMapProgress then
 * fills the bar and, when it is full, awards a star through upgradeStar. The saved star count
 * picks both the range and the slot to light, so range, slots and count have to move together.
 */
#include "ui/PlayUI.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/G.h"
#include "core/GameData.h"
#include "core/GameEventKey.h"
#include "core/GameManager.h"
#include "core/LogicNodeMgr.h"
#include "core/SceneSpeedData.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "services/GameGAEvent.h"
#include "ui/RockerPanel.h"

SW_COMPONENT(PlayUI);

namespace {
// The world number is appended, so each world has its own flag.
constexpr const char* kLevelComplete = "Level_Complete_";
constexpr const char* kWorldTipShown = "Word2TipisShow";

// May be null; callers test it before use.
GameData* Data() { return G::dc.gd.get(); }
}  // namespace

void PlayUI::SetLabel(const engine::Ref<engine::GameObject>& label, const std::string& text) {
  if (engine::GameObject* go = label.get())
    if (auto* t = go->GetComponent<engine::Text>()) t->SetText(text);
}

void PlayUI::ShowGroupOf(const engine::Ref<engine::GameObject>& label) {
  if (engine::GameObject* go = label.get())
    if (engine::Transform* group = go->transform()->parent()) group->gameObject()->SetActive(true);
}

void PlayUI::UpdateUI(int curLevel, int curMoney, int curdiamonds) {
  SetLabel(diamondsText, G::FormatNum(curdiamonds));
  SetLabel(moneyText, G::FormatNum(curMoney));
  SetLabel(levelText, "Level " + std::to_string(curLevel));
}

// A count of zero is written to the label but does not hide a group that is already showing.
void PlayUI::UpdateTickets(int curTickets) {
  SetLabel(ticketsText, G::FormatNum(curTickets));
  if (curTickets > 0) ShowGroupOf(ticketsText);
}

void PlayUI::UpdateCoin(int coin) {
  SetLabel(coinText, G::FormatNum(coin));
  if (coin > 0) ShowGroupOf(coinText);
}

int PlayUI::SavedStars(int world) { return engine::PlayerPrefs::GetInt(G::SCENE_STAR + std::to_string(world), 0); }

int PlayUI::StarsOfBothWorlds() { return SavedStars(1) + SavedStars(2); }

// Maps p from lo..hi to 0..1: p = 150 in 100..300 gives 0.25. A p that is not finite gives 0, and
// a range without width is either full or empty, which avoids a division by zero.
float PlayUI::StarFill(float p, float lo, float hi) {
  if (!std::isfinite(p)) return 0;
  const float width = hi - lo;
  if (!(width > 0)) return p >= hi ? 1.0f : 0.0f;
  return std::clamp((p - lo) / width, 0.0f, 1.0f);
}

// Sets the bar's bounds for the star after `level` earned ones. Level 0 runs from 0 to range(0),
// level 2 from range(1) to range(2).
void PlayUI::loadStarData(int level) {
  if (level > 4) return;  // all stars earned: the bounds stay as they are
  GameData* gd = Data();
  if (!gd) return;
  auto range = [&](int startLevel) -> float {
    auto it = gd->starLevelRelationConfigDict.find(startLevel);
    if (it == gd->starLevelRelationConfigDict.end() || !it->second) {
      engine::Log::Error("PlayUI: no star range for level {}", startLevel);
      return 0;
    }
    return static_cast<float>(it->second->LevelUpgradeRange);
  };
  minrangeline = 0;
  maxrangeline = range(level);
  if (level >= 1) minrangeline = range(level - 1);
}

void PlayUI::UpdateStarFillamount() {
  GameManager* hub = GameManager::Existing();
  const float p = (hub ? hub->SumOfAllUnits : 0.0f) * Kstar;
  Nownum = p;
  // The width of the range, while Nownum counts from zero.
  Aimnum = maxrangeline - minrangeline;
  if (engine::Image* bar = Star_progress.get()) bar->SetFillAmount(StarFill(p, minrangeline, maxrangeline));
}

// Refreshes the bar and awards at most one star per call; progress that reaches past the next
// range as well has to wait for another call.
void PlayUI::AllMapProgress(int sceneID) {
  if (!Star_progress) {
    if (engine::Transform* t = transform()->Find("StarProgress/bg/progressbg/progress"))
      Star_progress = t->gameObject()->GetComponent<engine::Image>();
  }
  UpdateStarFillamount();
  engine::Image* bar = Star_progress.get();
  // The exact comparison works because StarFill clamps to 1.0f at the upper bound and above.
  if (!bar || bar->fillAmount() != 1.0f) return;
  upgradeStar(sceneID);
  if (AudioManager* audio = AudioManager::instance.get()) audio->Star();
}

// Awards the next star of the current world without looking at the bar.
void PlayUI::UpgradeStar() {
  if (GameManager* hub = GameManager::Existing()) upgradeStar(hub->m_iWorldID);
}

void PlayUI::upgradeStar(int sceneID) {
  // Read once, before the new level is stored: s is both the number of stars earned so far and the
  // index of the slot to light. With s = 2 the third slot lights and "Star:3" is reported.
  const int s = SavedStars(sceneID);
  if (s >= kStarSlots || !StarNotfull) return;
  GameManager* hub = GameManager::Existing();
  const int world = hub ? hub->m_iWorldID : sceneID;
  GameGAEvent::Event(world, "Star:" + std::to_string(s + 1));
  if (s == 4) GameGAEvent::LevelComplete(world);
  if (LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance()->SendEvent(GameEventKey::SceneStarUpdate);
  // The star-earned effect lands on slot s; until it exists the slot lights at once.
  if (s < static_cast<int>(stars.size()))
    if (engine::Image* slot = stars[static_cast<size_t>(s)].get()) slot->SetSprite(star_on);
  loadStarData(s + 1);
  SceneSpeedData::SetScene_level(sceneID, s + 1);
  // The last star leaves the bar as it is and blocks further awards; any earlier one empties the
  // bar for the next range.
  if (s + 1 == kStarSlots) {
    StarNotfull = false;
    const std::string key = kLevelComplete + std::to_string(world);
    // The stored flag keeps the completion from being logged again for this world in a later
    // session.
    if (engine::PlayerPrefs::GetInt(key, 0) == 0) {
      GameGAEvent::GALogComplete(world);
      engine::PlayerPrefs::SetInt(key, 1);
    }
  } else if (engine::Image* bar = Star_progress.get()) {
    bar->SetFillAmount(0);
  }
}

// Lights the first nowlevel slots and resets the others: with 3, slots 0 to 2 are on.
void PlayUI::StarUILoad(int nowlevel) {
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::Image* slot = stars[i].get()) slot->SetSprite(static_cast<int>(i) < nowlevel ? star_on : star_off);
}

void PlayUI::InitStartProgress() {
  if (engine::Transform* parent = transform()->Find("StarProgress/bg/star")) {
    StarParent = parent;
    stars.clear();
    for (int i = 0; i < parent->childCount(); ++i)
      if (auto* img = parent->GetChild(i)->gameObject()->GetComponent<engine::Image>()) stars.emplace_back(img);
  }
  GameManager* hub = GameManager::Existing();
  const int world = hub ? hub->m_iWorldID : 1;
  // Stays 0 when the world has no configuration, which keeps the progress at 0.
  Kstar = 0;
  if (GameData* gd = Data()) {
    auto it = gd->worldMessageDic.find(world);
    if (it != gd->worldMessageDic.end() && it->second) Kstar = it->second->Kstar;
    else engine::Log::Error("PlayUI: no world configuration for world {}", world);
  }
  const int s = SavedStars(world);
  // The bounds and Kstar must be in place before AllMapProgress, which may award a star from them.
  loadStarData(s);
  AllMapProgress(world);
  StarUILoad(s);
  // A star awarded just now keeps its lit slot.
  if (SavedStars(world) > s) StarUILoad(SavedStars(world));
  // An award has emptied the bar, so it is filled again, now against the new range.
  UpdateStarFillamount();
  // Goes by the count from before this call: a fourth star awarded just now brings up the tip at
  // the next setup. The flag is stored on dismissal, so an undismissed tip comes back.
  if (s > 3 && engine::PlayerPrefs::GetInt(kWorldTipShown, 0) == 0) WorldTipShow();
}

// Sends a random number of icons from one of the star anchors; an id out of range or an empty
// anchor does nothing.
void PlayUI::TestFlyStar(int id) {
  GameManager* hub = GameManager::Existing();
  if (!hub || id < 0 || id >= static_cast<int>(starpos.size())) return;
  engine::Transform* origin = starpos[static_cast<size_t>(id)].get();
  if (!origin) return;
  const int n = engine::Engine::Get().random().Range(2, 6);
  hub->FlyCoins(n, n, origin->position(), "Star", "GM", true);
}

void PlayUI::WorldTipShow() {
  if (engine::GameObject* tip = WordTip.get()) tip->SetActive(true);
}

void PlayUI::WorldTipFalse() {
  if (engine::GameObject* tip = WordTip.get()) tip->SetActive(false);
  engine::PlayerPrefs::SetInt(kWorldTipShown, 1);
}

void PlayUI::ResetAdsNumber() {
  if (AdsCtrl* ads = adsCtrl.get()) ads->ResetAdsNumber();
}

engine::Vector3 PlayUI::PositionOf(const engine::Ref<engine::GameObject>& anchor) {
  if (engine::GameObject* go = anchor.get()) return go->transform()->position();
  return {0, 0, 0};
}
