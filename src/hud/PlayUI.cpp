/*
 * Fills the HUD's counters, runs the world's five-slot star bar, reveals buttons as missions are
 * rewarded, and plays pooled and tweened feedback. Awake builds the pools, looks up neighbouring
 * panels and wires shop shortcuts; InitStartProgress loads the world's factor and saved stars,
 * then hides the locked buttons and shows again those already earned. Star progress runs from
 * SumOfAllUnits times Kstar through StarFill into the bar's fill amount, and AllMapProgress turns
 * a full bar into an upgradeStar call. Parts are hidden in three separate ways (activation, alpha,
 * button enabling), so a part comes back only when the same way is undone. Scene references are
 * resolved at the moment of use, and a missing part is skipped.
 */
#include "hud/PlayUI.h"

#include <algorithm>
#include <cmath>

#include "core/AudioManager.h"
#include "core/ComUtil.h"
#include "core/EffectManager.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "config/SceneSpeedData.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "services/GameGAEvent.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Instantiate.h"
#include "facilities/arrivals/Factory.h"
#include "goals/MissionMgr.h"
#include "managers/DirectorManager.h"
#include "offers/SceneItemRandomManager.h"
#include "offers/ShopPanel.h"
#include "ui/Haptics.h"
#include "hud/ProfitAni.h"
#include "ui/RockerPanel.h"
#include "ui/SceneCanvas.h"
#include "ui/StarUIAni.h"
#include "ui/ToastManager.h"
#include "core/UIServices.h"
#include "hud/X2HeadAni.h"


namespace {
// Prefix of a saved key: upgradeStar appends the world number, so world 2 is recorded under
// "Level_Complete_2".
constexpr const char* kLevelComplete = "Level_Complete_";
// Saved flag that stays 0 until WorldTipFalse writes 1. The exact spelling is the stored key, so
// changing it would bring the tip back for players who had dismissed it.
constexpr const char* kWorldTipShown = "Word2TipisShow";

GameData* Data() { return G::dc.gd.get(); }

// Counts a mission only once its rewards are collected; an id without a mission gives false.
bool MissionRewarded(int id) {
  std::shared_ptr<Mission> m = MissionMgr::Instance()->GetMission(id);
  return m && m->m_missionState == MissionState::HasGotRewards;
}
}  // namespace

void PlayUI::SetLabel(const engine::Ref<engine::GameObject>& label, const std::string& text) {
  if (engine::GameObject* go = label.get())
    if (auto* t = go->GetComponent<engine::Text>()) t->SetText(text);
}

// Activates the label's parent rather than the label, because the icon and the shop shortcut hang
// there too.
void PlayUI::ShowGroupOf(const engine::Ref<engine::GameObject>& label) {
  if (engine::GameObject* go = label.get())
    if (engine::Transform* group = go->transform()->parent()) group->gameObject()->SetActive(true);
}

// Writes text only and leaves the groups' visibility alone, unlike the ticket and coin updates
// below.
void PlayUI::UpdateUI(int curLevel, int curMoney, int curdiamonds) {
  SetLabel(diamondsText, G::FormatNum(curdiamonds));
  SetLabel(moneyText, G::FormatNum(curMoney));
  SetLabel(levelText, "Level " + std::to_string(curLevel));
}

void PlayUI::UpdateTickets(int curTickets) {
  SetLabel(ticketsText, G::FormatNum(curTickets));
  if (curTickets > 0) ShowGroupOf(ticketsText);
}

void PlayUI::UpdateCoin(int coin) {
  SetLabel(coinText, G::FormatNum(coin));
  if (coin > 0) ShowGroupOf(coinText);
}

// Each world has its own count, stored under SCENE_STAR plus the world number and read with the
// limits 0 and kStarSlots. Callers also use the count as the index of the next slot to light.
int PlayUI::SavedStars(int world) {
  return engine::PlayerPrefs::GetIntIn(G::SCENE_STAR + std::to_string(world), 0, 0, kStarSlots);
}

int PlayUI::StarsOfBothWorlds() { return SavedStars(1) + SavedStars(2); }

// Maps a running total onto one star's span. With lo 100 and hi 300, a total of 150 gives 0.25,
// and 400 is clamped to exactly 1. With lo and hi both 50, a total of 49 gives 0 and 50 gives 1.
float PlayUI::StarFill(float p, float lo, float hi) {
  // NaN would pass through std::clamp unchanged, and infinity would read as a full bar and earn a
  // star, so both count as no progress.
  if (!std::isfinite(p)) return 0;
  const float width = hi - lo;
  // Written as a negated comparison so that a NaN width also lands here instead of reaching the
  // division.
  if (!(width > 0)) return p >= hi ? 1.0f : 0.0f;
  return std::clamp((p - lo) / width, 0.0f, 1.0f);
}

// Loads the bounds of the span leading to the next star, where level is the number of stars
// already held. With configured ranges of 100 for level 0 and 250 for level 1, level 0 spans 0 to
// 100 and level 1 spans 100 to 250. Without game data the previous bounds stay.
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
  // Level 0 has no row below it, so its span starts at 0; higher levels replace this with the end
  // of the previous span.
  minrangeline = 0;
  maxrangeline = range(level);
  if (level >= 1) minrangeline = range(level - 1);
}

// Refreshes the fill from the whole total, not from progress since the last star, which is why the
// bounds are cumulative too. Nownum keeps that total and Aimnum the width of the span: a total of
// 150 between 100 and 300 stores 150 and 200.
void PlayUI::UpdateStarFillamount() {
  const float p = UIServices::Current().SumOfAllUnits() * Kstar;
  Nownum = p;
  Aimnum = maxrangeline - minrangeline;
  if (engine::Image* bar = Star_progress.get()) bar->SetFillAmount(StarFill(p, minrangeline, maxrangeline));
}

void PlayUI::AllMapProgress(int sceneID) {
  // Looks the bar up by path only while no reference is set, so a bound bar takes precedence.
  if (!Star_progress) {
    if (engine::Transform* t = transform()->Find("StarProgress/bg/progressbg/progress"))
      Star_progress = t->gameObject()->GetComponent<engine::Image>();
  }
  UpdateStarFillamount();
  engine::Image* bar = Star_progress.get();
  // The exact comparison works because StarFill returns precisely 1.0f once the total reaches the
  // upper bound. The fill is read back from the image, so without a bar no star is awarded here.
  if (!bar || bar->fillAmount() != 1.0f) return;
  upgradeStar(sceneID);
  if (AudioManager* audio = AudioManager::instance.get()) audio->Star();
}

// Differs in name from upgradeStar only by its capital. It picks the hub's current world and skips
// the full-bar check, but the five-star limit still applies.
void PlayUI::UpgradeStar() {
  if (UIServices::Current().HasHub()) upgradeStar(UIServices::Current().WorldID());
}

// Awards one star. The count s held before the award is also the index of the slot to light: with
// s at 2, the event is "Star:3", slot 2 lights, the bounds for level 3 are loaded and the scene
// level is set to 3.
void PlayUI::upgradeStar(int sceneID) {
  const int s = SavedStars(sceneID);
  if (s >= kStarSlots || !StarNotfull) return;
  // Analytics events and the completion key use the hub's world when there is a hub, while the
  // star count is read, and the scene level set, under sceneID.
  const int world = UIServices::Current().HasHub() ? UIServices::Current().WorldID() : sceneID;
  GameGAEvent::Event(world, "Star:" + std::to_string(s + 1));
  // With four stars held, this award is the fifth and last.
  if (s == 4) GameGAEvent::LevelComplete(world);
  if (LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance()->SendEvent(GameEventKey::SceneStarUpdate);
  // The star-earned effect lights slot s when it lands; without it the slot lights at once.
  engine::Image* slot = s < static_cast<int>(stars.size()) ? stars[static_cast<size_t>(s)].get() : nullptr;
  if (StarUIAni* effect = StarEffect.get()) {
    effect->FXShow(slot ? slot->transform() : nullptr, stars, s, star_on);
  } else if (slot) {
    slot->SetSprite(star_on);
  }
  // After the fifth star this passes 5, which loadStarData ignores, so the last span's bounds
  // remain and the bar keeps reading full.
  loadStarData(s + 1);
  SceneSpeedData::SetScene_level(sceneID, s + 1);
  if (Factory* factory = Factory::FindLive()) factory->LoadNowDataSpawnTime();
  // StarsOfBothWorlds reads the saved counts afresh, so this test belongs after SetScene_level has
  // been given the new level.
  if (HandBookCtrl* book = handBookCtrl.get()) book->TestConditions("Star", StarsOfBothWorlds());
  DirectorManager::Instance()->UpdataAllDirectorState();
  if (s + 1 == kStarSlots) {
    // Stops further awards from this HUD object. The saved key below does a different job: it lets
    // the completion be logged once per world, across sessions.
    StarNotfull = false;
    const std::string key = kLevelComplete + std::to_string(world);
    if (engine::PlayerPrefs::GetInt(key, 0) == 0) {
      GameGAEvent::GALogComplete(world);
      engine::PlayerPrefs::SetInt(key, 1);
    }
  } else if (engine::Image* bar = Star_progress.get()) {
    // The new span begins where the old one ended, so a total that only just reached the old bound
    // really is at 0. Any excess appears at the next UpdateStarFillamount.
    bar->SetFillAmount(0);
  }
}

// Lights the slots whose index is below nowlevel: 3 lights slots 0, 1 and 2 and resets the others
// to star_off.
void PlayUI::StarUILoad(int nowlevel) {
  for (size_t i = 0; i < stars.size(); ++i)
    if (engine::Image* slot = stars[i].get()) slot->SetSprite(static_cast<int>(i) < nowlevel ? star_on : star_off);
}

// Prepares the star bar and buttons for the current world. It should run once per HUD, because
// StartButtons adds click listeners each time it is called.
void PlayUI::InitStartProgress() {
  if (engine::Transform* parent = transform()->Find("StarProgress/bg/star")) {
    StarParent = parent;
    // Cleared first so that a repeat does not append the slots twice. Slot numbers follow child
    // order, counting only children that carry an Image.
    stars.clear();
    for (int i = 0; i < parent->childCount(); ++i)
      if (auto* img = parent->GetChild(i)->gameObject()->GetComponent<engine::Image>()) stars.emplace_back(img);
  }
  // The offer controller's sprite names replace the HUD's own, so this must come before StarUILoad
  // uses them.
  if (AdsCtrl* ads = adsCtrl.get()) {
    star_on = ads->star_on;
    star_off = ads->star_off;
  }
  const int world = UIServices::Current().WorldID();
  // Reset first, so a world without configuration shows a total of 0 instead of one scaled by an
  // earlier factor.
  Kstar = 0;
  if (GameData* gd = Data()) {
    auto it = gd->worldMessageDic.find(world);
    if (it != gd->worldMessageDic.end() && it->second) Kstar = it->second->Kstar;
    else engine::Log::Error("PlayUI: no world configuration for world {}", world);
  }
  // Taken before AllMapProgress, which may award a star. The world tip check at the end uses this
  // older count, so a fourth star earned during this call does not bring up the tip yet.
  const int s = SavedStars(world);
  loadStarData(s);
  // Slots are set before the check: a star it awards lights when its effect lands.
  StarUILoad(s);
  AllMapProgress(world);
  // An award in the check above empties the bar and loads new bounds, so the fill is worked out
  // again to show any carried-over progress.
  UpdateStarFillamount();
  StartButtons();
  if (s > 3 && engine::PlayerPrefs::GetInt(kWorldTipShown, 0) == 0) WorldTipShow();
}

// Sends a random number of stars flying from starpos[id]. An id outside the list, or an origin
// that is gone, ends the call before any effect plays.
void PlayUI::TestFlyStar(int id) {
  UIServices& hub = UIServices::Current();
  if (!hub.HasHub()) return;
  engine::Transform* origin =
      id >= 0 && id < static_cast<int>(starpos.size()) ? starpos[static_cast<size_t>(id)].get() : nullptr;
  if (!origin) {
    if (!missingStarOriginLogged_) engine::Log::Warn("PlayUI: no star origin {}; no stars fly from it", id);
    missingStarOriginLogged_ = true;
    return;
  }
  EffectManager::Instance()->StarFillShow();
  const int n = engine::Engine::Get().random().Range(2, 6);
  hub.FlyCoins(n, n, origin->position(), "Star", "GM", true);
}

// Plays the effect without awarding anything. Unlike upgradeStar, it does not light the slot
// itself when the effect is missing.
void PlayUI::StarEffectTest() {
  engine::Image* slot = stars.empty() ? nullptr : stars[0].get();
  if (StarUIAni* effect = StarEffect.get()) effect->FXShow(slot ? slot->transform() : nullptr, stars, 0, star_on);
}

void PlayUI::WorldTipShow() {
  if (engine::GameObject* tip = WordTip.get()) tip->SetActive(true);
}

// Only this dismissal saves the flag; showing the tip does not. A tip that was never dismissed
// therefore appears again at the next start.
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

// ---- buttons and unlocks -------------------------------------------------------------------------

void PlayUI::Activate(engine::GameObject* go, bool on) {
  if (engine::Alive(go)) go->SetActive(on);
}

// Changes alpha only, adding a CanvasGroup if there is none. The object stays active, so a button
// that must also stop responding needs EnableButton as well.
void PlayUI::Fade(engine::GameObject* go, bool on) {
  if (auto* group = ComUtil::GetOrAddComponent<engine::CanvasGroup>(go)) group->SetAlpha(on ? 1.0f : 0.0f);
}

void PlayUI::EnableButton(engine::Button* b, bool on) {
  if (engine::Alive(b)) b->SetEnabled(on);
}

// Gives null when the label is missing or has no parent, and callers can pass that straight to
// Activate or Fade.
engine::GameObject* PlayUI::GroupOf(const engine::Ref<engine::GameObject>& label) {
  engine::GameObject* go = label.get();
  engine::Transform* parent = go ? go->transform()->parent() : nullptr;
  return parent ? parent->gameObject() : nullptr;
}

namespace {
// Lets buttons, images and texts join lists of game objects; a missing or destroyed component
// becomes null.
engine::GameObject* ObjectOf(engine::Component* c) { return engine::Alive(c) ? c->gameObject() : nullptr; }
}  // namespace

// Hides the parts that start out locked, then lets rewarded missions bring theirs back. The money
// group is the one counter switched on outright.
void PlayUI::StartButtons() {
  for (engine::GameObject* go : {settingButton.get(), mapButton.get(), CollectionBtn.get(), municipalShowBtn.get(),
                                 ObjectOf(diamondShopBtn.get()), starProgressButton.get(), GroupOf(diamondsText)})
    Activate(go, false);
  Activate(GroupOf(moneyText), true);
  if (engine::Button* b = moneyShopBtn.get())
    b->onClick.AddListener([] { ShopPanel::Instance()->ShowShopPanel(ShopProductType::Money, false); });
  if (engine::Button* b = starBtn.get()) {
    b->onClick.AddListener([] {
      if (LogicNodeMgr::IsInitialized()) LogicNodeMgr::Instance()->SendEventNow(GameEventKey::ShowStarRewardPanel);
    });
  }
  if (engine::Button* b = managerButton.get()) {
    b->onClick.AddListener([this] {
      // The panel is looked up at click time, so a directorPanel assigned after this wiring is
      // still honoured.
      if (DirectorPanel* panel = directorPanel.get()) panel->ShowPanel();
    });
  }
  if (AdsCtrl* ads = adsCtrl.get()) ads->InIt();
  if (HandBookCtrl* book = handBookCtrl.get()) book->Init();
  // Must come last: it shows again parts that were hidden at the top, and it works on the offer
  // controller and handbook initialised just above.
  InitMissonCompletUpdataUI();
}

// The money shop button is wired in StartButtons instead; adding it here too would give it two
// listeners. Diamonds and chest have their own fields, while the ticket and coin shortcuts are
// found by name inside their counter groups.
void PlayUI::WireShopShortcuts() {
  auto wire = [](engine::Button* b, ShopProductType section) {
    if (b) b->onClick.AddListener([section] { ShopPanel::Instance()->ShowShopPanel(section, false); });
  };
  wire(diamondShopBtn.get(), ShopProductType::Diamonds);
  wire(shopButton.get(), ShopProductType::Chest);
  for (auto [label, section] : {std::pair{ticketsText.get(), ShopProductType::Tickets},
                                std::pair{coinText.get(), ShopProductType::Coin}}) {
    engine::Transform* group = label ? label->transform()->parent() : nullptr;
    engine::Transform* shop = group ? group->Find("ShopBtn") : nullptr;
    // A gap at any step of the lookup ends as null here, which wire skips.
    wire(shop ? shop->gameObject()->GetComponent<engine::Button>() : nullptr, section);
  }
}

// Lists every mission id that MissionCompletUpdataUI tests. An unlock added there must be added
// here too, or it will not be restored when the HUD starts again.
void PlayUI::InitMissonCompletUpdataUI() {
  GameData* gd = Data();
  if (!gd) return;
  const MissionUnlockSetting& m = gd->missionUnlockSetting;
  for (int id : {m.showX2ButtonProgressMissionId, m.vipButtonProgressMissionId, m.resetTimeMissonId,
                 m.upgradeNoMoneyMissonId, m.directorMissonId, m.shopMissonId, m.CollectionMissonId,
                 m.municipalUnlockMissionId})
    if (MissionRewarded(id)) MissionCompletUpdataUI(id);
}

// Applies whatever the mission unlocks. The tests are separate ifs, so one id configured for
// several unlocks applies them all. This also runs again at start for missions already rewarded,
// so steps meant to happen once are guarded by saved keys.
void PlayUI::MissionCompletUpdataUI(int id) {
  GameData* gd = Data();
  if (!gd) return;
  const MissionUnlockSetting& m = gd->missionUnlockSetting;
  AdsCtrl* ads = adsCtrl.get();
  if (id == m.showX2ButtonProgressMissionId) {
    if (engine::Transform* t = transform()->Find("Ads_Btn/doubleButton")) t->gameObject()->SetActive(true);
    if (ads) ads->X2BtnProgressComplete = true;
  }
  if (id == m.vipButtonProgressMissionId) {
    if (ads) ads->vipBtnProgressComplete = true;
    SceneItemRandomManager::Instance()->StartRandomGrow();
  }
  if (id == m.resetTimeMissonId)
    if (SceneCanvas* canvas = UIServices::Current().GetSceneCanvas()) canvas->isMissionComplet = true;
  if (id == m.upgradeNoMoneyMissonId && LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::NoMoneyShowAdButton);
  if (id == m.directorMissonId) {
    Activate(ObjectOf(managerButton.get()), true);
    Activate(GroupOf(coinText), true);
    // The default of -1 stands for a key never written. It is moved to 0 once, and any later value
    // is left alone when the unlock is re-applied.
    if (engine::PlayerPrefs::GetInt("guide_open_manager", -1) == -1) engine::PlayerPrefs::SetInt("guide_open_manager", 0);
  }
  if (id == m.shopMissonId) {
    for (engine::Button* b : {shopButton.get(), diamondShopBtn.get(), moneyShopBtn.get()}) Activate(ObjectOf(b), true);
    Activate(GroupOf(ticketsText), true);
    // The coin group may already be visible through the director mission or UpdateCoin; this
    // mission adds its shop shortcut.
    if (engine::GameObject* coins = GroupOf(coinText))
      if (engine::Transform* shop = coins->transform()->Find("ShopBtn")) shop->gameObject()->SetActive(true);
  }
  if (id == m.CollectionMissonId) {
    Activate(CollectionBtn.get(), true);
    engine::PlayerPrefs::SetInt("Collction" + std::to_string(UIServices::Current().WorldID()), 1);
    if (HandBookCtrl* book = handBookCtrl.get()) {
      if (HandBookPanel* panel = book->handBookPanel.get()) panel->initGet();
      book->AddNewVisitorModel(nullptr);
    }
  }
  if (id == m.municipalUnlockMissionId) {
    Activate(municipalShowBtn.get(), true);
    if (engine::PlayerPrefs::GetInt("first_municipal_btn", 0) != 1) {
      if (engine::GameObject* btn = municipalShowBtn.get())
        if (engine::Transform* guide = btn->transform()->Find("FirstGuide")) guide->gameObject()->SetActive(true);
      // Saved whether or not the guide child was found, so the first-time hint gets a single
      // chance.
      engine::PlayerPrefs::SetInt("first_municipal_btn", 1);
    }
  }
}

void PlayUI::UpgradeShowOrHideUI(bool enable) {
  // ShowOrHideUI(false) takes priority: while it is in force, calls here are ignored in both
  // directions and cannot bring parts back early.
  if (!m_bIShowOrHideUI) return;
  for (engine::GameObject* go : {mapButton.get(), settingButton.get(), ObjectOf(taskOpenBtn.get())}) Activate(go, enable);
  // CollectionBtn is held as a game object, so its Button has to be fetched before it can be
  // disabled.
  if (engine::GameObject* book = CollectionBtn.get()) EnableButton(book->GetComponent<engine::Button>(), enable);
  EnableButton(newGuest.get(), enable);
  EnableButton(shopButton.get(), enable);
  for (engine::GameObject* go : {ObjectOf(shopButton.get()), ObjectOf(managerButton.get()), ObjectOf(newGuest.get()),
                                 ObjectOf(handGuideImage.get()), CollectionBtn.get(), municipalShowBtn.get()})
    Fade(go, enable);
}

// Hides the counters and shop access, and obeys the same ShowOrHideUI lock as UpgradeShowOrHideUI.
void PlayUI::BuildingUpgradeUI(bool enable) {
  if (!m_bIShowOrHideUI) return;
  // Fading keeps each part's active state, which records whether it is unlocked. Restoring alpha
  // to 1 therefore cannot reveal a group that is still inactive.
  for (engine::GameObject* go : {starProgressButton.get(), GroupOf(moneyText), GroupOf(diamondsText), GroupOf(coinText),
                                 GroupOf(ticketsText), ObjectOf(shopButton.get()), ObjectOf(managerButton.get())})
    Fade(go, enable);
  for (engine::Button* b : {shopButton.get(), diamondShopBtn.get(), ticketsShopBtn.get()}) EnableButton(b, enable);
  Activate(adsBtns.get(), enable);
}

// Switches the HUD as a whole and sets the flag that gates the two methods above. Passing true
// restores alpha for the listed parts but activates only adsBtns, so a task button deactivated by
// UpgradeShowOrHideUI(false) stays inactive.
void PlayUI::ShowOrHideUI(bool enable) {
  m_bIShowOrHideUI = enable;
  Activate(adsBtns.get(), enable);
  for (engine::Button* b : {newGuest.get(), shopButton.get(), diamondShopBtn.get(), ticketsShopBtn.get()})
    EnableButton(b, enable);
  for (engine::GameObject* go :
       {ObjectOf(newGuest.get()), ObjectOf(handGuideImage.get()), ObjectOf(taskOpenBtn.get()), settingButton.get(),
        ObjectOf(managerButton.get()), municipalShowBtn.get(), mapButton.get(), starProgressButton.get(),
        GroupOf(moneyText), GroupOf(coinText), GroupOf(diamondsText), GroupOf(ticketsText),
        ObjectOf(shopButton.get()), CollectionBtn.get()})
    Fade(go, enable);
}

// Brings back the offer buttons, the new-guest button and the guiding hand without consulting or
// changing m_bIShowOrHideUI, so these can show while the rest is hidden.
void PlayUI::NewbieGuideShowUI() {
  Activate(adsBtns.get(), true);
  EnableButton(newGuest.get(), true);
  Fade(ObjectOf(newGuest.get()), true);
  Fade(ObjectOf(handGuideImage.get()), true);
  if (newGuest && handGuideImage) {
    engine::Transform* hand = handGuideImage->transform();
    engine::Transform* guest = newGuest->transform();
    // The offset follows the button's own up axis, which puts the hand 60 units below it even if
    // the button is rotated.
    hand->SetPosition(guest->position() - guest->up() * 60.0f);
  }
}

void PlayUI::ShowTip(const std::string& v) {
  engine::Text* t = tipText.get();
  if (!t) return;
  // An empty string keeps the previous text and just shows the tip again.
  if (!v.empty()) t->SetText(v);
  t->gameObject()->SetActive(true);
}

void PlayUI::HideTip() { Activate(ObjectOf(tipText.get()), false); }
void PlayUI::ShowNextButton() { Activate(ObjectOf(nextButton.get()), true); }
void PlayUI::HideNextButton() { Activate(ObjectOf(nextButton.get()), false); }
void PlayUI::SetStartButton(bool isTure) { Activate(ObjectOf(startButton.get()), isTure); }

void PlayUI::ShowProgressUI() {
  if (engine::Image* bar = progressUI.get())
    if (engine::Transform* parent = bar->transform()->parent()) parent->gameObject()->SetActive(true);
}

void PlayUI::HideProgressUI() {
  if (engine::Image* bar = progressUI.get())
    if (engine::Transform* parent = bar->transform()->parent()) parent->gameObject()->SetActive(false);
}

void PlayUI::SetProgressUI(float value) {
  if (engine::Image* bar = progressUI.get()) bar->SetFillAmount(value);
}

void PlayUI::SetMoneyImageInFront() {
  engine::GameObject* icon = moneyIcon.get();
  engine::Transform* parent = transform()->parent();
  if (!icon || !parent) return;
  // Passing true keeps the icon's world position during the move. From then on it no longer hides
  // or fades along with its former parent.
  icon->transform()->SetParent(parent, true);
  // Later siblings are drawn on top, which is what brings the icon to the front.
  icon->transform()->SetAsLastSibling();
}

void PlayUI::ShowEmoji(bool isHappy) {
  if (BulletCharPanel* panel = bulletCharPanel.get()) panel->ShowEmoji(isHappy);
}

void PlayUI::ShowDailyLoginUI() {
  if (DailyLogin* login = dailyLogin.get()) {
    login->InitDailyLogin();
    login->ShowPanel();
  }
}

void PlayUI::TestToast() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
  ToastManager::Show("This is a test toast!", 1.0f);
}

void PlayUI::TestHapticsFeedback(float intensity) { Haptics::Feedback(intensity); }

void PlayUI::TestFlyMoney() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Tap();
  UIServices& hub = UIServices::Current();
  if (!hub.HasHub()) return;
  const int amount = engine::Engine::Get().random().Range(50, 200);
  // The second argument is a tenth of the first, rounded down: 57 gives 5.
  hub.FlyCoins(amount, amount / 10, transform()->position(), "Money", "GM", true);
}

void PlayUI::SetShopRedNode(bool show) {
  if (engine::Button* b = shopButton.get())
    if (engine::Transform* dot = b->transform()->GetChild(0)) dot->gameObject()->SetActive(show);
}

// ---- feedback ------------------------------------------------------------------------------------

namespace {
// Builds a pool's creation function. The template is resolved at each creation, so one that has
// been destroyed yields null, which the code taking objects from the pools checks for.
ObjectFactory CopiesOf(engine::Ref<engine::GameObject> tmpl) {
  return [tmpl](engine::Transform* parent) -> engine::GameObject* {
    engine::GameObject* original = tmpl.get();
    return original ? engine::Instantiate(original, parent) : nullptr;
  };
}

template <class T>
T* FindOn(engine::Transform* root, const char* path) {
  engine::Transform* t = root ? root->Find(path) : nullptr;
  return t ? t->gameObject()->GetComponent<T>() : nullptr;
}
}  // namespace

// Runs the setup that needs the scene hierarchy. The template and tutorial references are copied
// into callbacks here, so they have to be assigned beforehand.
void PlayUI::Awake() {
  addCoinTextPool = GameObjectPool(CopiesOf(Perfabprofitani));
  addX2Pool = GameObjectPool(CopiesOf(x2ani));
  WireShopShortcuts();
  // The hook below is static and can outlive this HUD. Going through a reference makes it do
  // nothing once the HUD is gone, and the next HUD's Awake replaces it.
  engine::Ref<PlayUI> self(this);
  ShopPanel::setShopRedNode = [self](bool on) {
    if (PlayUI* hud = self.get()) hud->SetShopRedNode(on);
  };
  dailyLogin = FindOn<DailyLogin>(transform(), "DailyLogin");
  engine::Transform* parent = transform()->parent();
  // Assigned only when found, so a panel bound in the scene survives a failed lookup. The daily
  // login and hand guide are overwritten either way.
  if (DirectorPanel* panel = FindOn<DirectorPanel>(parent, "DirectorPlane")) directorPanel = panel;
  handGuide = FindOn<HandGuide>(parent, "Additional/HandGuide");
  // The manager tour speaks through the tutorial's advisor.
  if (HandGuide* hand = handGuide.get()) {
    // The callbacks hold a copy of this reference instead of the HUD itself, so they do not depend
    // on the HUD's lifetime.
    engine::Ref<NewbieGuide> guide = newbieGuide;
    hand->showTalls = [guide](const std::string& text) {
      if (NewbieGuide* g = guide.get()) g->ShowTalls(text);
    };
    hand->hideTallPanel = [guide] {
      if (NewbieGuide* g = guide.get()) g->HideTallPanel();
    };
  }
}

void PlayUI::Blow(engine::Animator* anim) {
  if (!anim) return;
  // The trigger is sent only to an animator that is already running; a disabled one is switched on
  // instead, and that counts as its first bump.
  if (anim->enabled()) anim->SetTrigger("Blow");
  else anim->SetEnabled(true);
}

void PlayUI::BlowCoinText() { Blow(coinTextAnim.get()); }
void PlayUI::BlowDiamondText() { Blow(diamondTextAnim.get()); }

// Takes a badge from the pool and places it at a world position. It returns null without a
// template or when the pool yields nothing. With no scene canvas, the badge is requested with a
// null parent.
engine::GameObject* PlayUI::TakeBadge(const engine::Vector3& pos) {
  if (!x2ani) return nullptr;
  engine::Transform* parent = nullptr;
  if (SceneCanvas* canvas = UIServices::Current().GetSceneCanvas()) {
    parent = canvas->transform()->Find("X2");
    // A scene that lays out no badge layer gets one, so badges still sit with the overlay.
    if (!parent) parent = engine::GameObject::Create("X2", canvas->transform())->transform();
  }
  engine::GameObject* badge = addX2Pool.GetGameObject(parent);
  if (!badge) return nullptr;
  // A reused badge keeps whatever its last showing left behind, so activation, rotation, scale and
  // position are all set again.
  badge->SetActive(true);
  engine::Transform* t = badge->transform();
  // Points the badge's forward axis against the camera's. With no camera direction available, the
  // rotation is left as it was.
  if (std::optional<engine::Vector3> forward = UIServices::Current().CameraForward())
    t->SetRotation(engine::LookRotation(-*forward, {0, 1, 0}));
  t->SetLocalScale({1, 1, 1});
  t->SetPosition(pos);
  return badge;
}

void PlayUI::ShowX2Ani(const engine::Vector3& pos) {
  if (engine::GameObject* badge = TakeBadge(pos))
    if (auto* ani = badge->GetComponentInChildren<X2HeadAni>()) {
      // Set before the animation starts, so the badge already knows its pool while it plays.
      ani->home = PoolHome{this, &addX2Pool};
      ani->Anishowimg();
    }
}

// Shares addX2Pool with ShowX2Ani, so the same object may show a picture one time and a number the
// next.
void PlayUI::ShowVipHeadAni(const engine::Vector3& pos, float number) {
  if (engine::GameObject* badge = TakeBadge(pos))
    if (auto* ani = badge->GetComponentInChildren<X2HeadAni>()) {
      ani->home = PoolHome{this, &addX2Pool};
      ani->Anishowtext(number);
    }
}

void PlayUI::showFloatnumber(engine::Transform* parent, const engine::Color& textcolor, int num,
                             const std::string& type) {
  if (!parent || !Perfabprofitani) return;
  engine::GameObject* number = addCoinTextPool.GetGameObject(parent);
  if (!number) return;
  number->SetActive(true);
  number->transform()->SetLocalScale({1, 1, 1});
  number->transform()->SetPosition(parent->position());
  if (auto* label = number->GetComponentInChildren<engine::Text>()) {
    // The sign comes from type alone, so num should not be negative: -5 with G::ADD would read
    // "+-5".
    label->SetText((type == G::ADD ? "+" : "-") + std::to_string(num));
    label->SetColor(textcolor);
  }
  if (auto* ani = number->GetComponent<ProfitAni>()) {
    ani->home = PoolHome{this, &addCoinTextPool};
    ani->Anishow();
  }
}

void PlayUI::MoveFX() {
  engine::Transform* marker = move ? move->transform() : nullptr;
  if (!marker) return;
  const float f = Star_progress ? Star_progress->fillAmount() : 0.0f;
  // Places the marker between the two ends in proportion to the fill: with ends at x 0 and 200, a
  // fill of 0.25 puts it at 50.
  if (start && end) marker->SetPosition(start->position() + (end->position() - start->position()) * f);
  if (engine::Transform* flash = marker->Find("UIFx_FillFlash")) {
    flash->gameObject()->SetActive(true);
    if (auto* particles = flash->gameObject()->GetComponent<engine::ParticleSystem>()) {
      // Clearing the old particles first makes the flash restart from the beginning when calls
      // come close together.
      particles->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
      particles->Play();
    }
  }
  // Drops the hide left over from an earlier call. With calls at 0 s and 0.3 s, the flash ends at
  // 0.8 s instead of being cut off at 0.5 s.
  CancelInvoke("HideMoveFx");
  Invoke("HideMoveFx", 0.5f, [this] { HideMoveFx(); });
  AllStarAni();
}

void PlayUI::HideMoveFx() {
  if (engine::GameObject* marker = move.get())
    if (engine::Transform* flash = marker->transform()->Find("UIFx_FillFlash")) flash->gameObject()->SetActive(false);
}

// Bumps the star button's first child for 0.15 s and ignores calls until that is over. The flag is
// set only after the null checks, so an early return cannot leave it stuck on.
void PlayUI::AllStarAni() {
  if (isAllStarAni || !starProgressButton) return;
  engine::Transform* face = starProgressButton->transform()->GetChild(0);
  if (!face) return;
  isAllStarAni = true;
  auto seq = engine::Tweens::CreateSequence();
  seq->SetTarget(this);
  seq->Append(engine::Tweens::Scale(face, 1.15f, 0.1f)->SetEase(engine::Ease::OutCirc));
  seq->Append(engine::Tweens::Scale(face, 1.0f, 0.05f)->SetEase(engine::Ease::Linear));
  seq->AppendCallback([this] { isAllStarAni = false; });
}

namespace {
// The angles are absolute, one per 0.1 s step, so a list should end in 0 to leave the target
// upright. Four angles take 0.4 s.
void Wiggle(engine::Transform* t, std::initializer_list<float> angles) {
  auto seq = engine::Tweens::CreateSequence();
  seq->SetTarget(t);
  for (float a : angles) seq->Append(engine::Tweens::LocalRotate(t, {0, 0, a}, 0.1f)->SetEase(engine::Ease::Linear));
}
}  // namespace

// scale is the button's resting size: 1.5 shrinks to 1.2 and returns to 1.5.
void PlayUI::BTNPerform(engine::Transform* btn, float scale) {
  if (!btn) return;
  // The device's selection vibration would play here; the desktop build has none.
  auto seq = engine::Tweens::CreateSequence();
  seq->SetTarget(btn);
  seq->Append(engine::Tweens::Scale(btn, 0.8f * scale, 0.1f)->SetEase(engine::Ease::Linear));
  seq->Append(engine::Tweens::Scale(btn, scale, 0.1f)->SetEase(engine::Ease::Linear));
}

void PlayUI::NewSPerform(engine::Transform* btn) {
  if (btn) Wiggle(btn, {-10, 0, -10, 0});
}

void PlayUI::NewCustomerPerform() {
  if (!onceNewGuestani || !newGuest) return;
  // Cleared only once the button is known to exist, so a missing button does not use up the turn.
  // NewCustomerClose arms it again.
  onceNewGuestani = false;
  Wiggle(newGuest->transform(), {10, 0, 10, 0});
}

namespace {
// Tag of a decline button drawn as a closing cross. Such a button keeps its sprite, while other
// decline buttons are dimmed.
constexpr const char* kCloseCross = "nobtnx";

void Dim(engine::Button* b, const std::string& sprite) {
  if (auto* face = engine::Alive(b) ? b->GetComponent<engine::Image>() : nullptr) face->SetSprite(sprite);
}
}  // namespace

void PlayUI::ADSUIaniTrue(engine::Transform* panel, engine::Button* adGainBtn, engine::Button* noGainBtn) {
  if (!panel) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->Show_UI();
  panel->gameObject()->SetActive(false);
  const bool cross = engine::Alive(noGainBtn) && noGainBtn->gameObject()->CompareTag(kCloseCross);
  if (cross) noGainBtn->transform()->SetLocalScale({1, 1, 1});
  else Dim(noGainBtn, AdsBtnOFF);
  // The content to scale must be the panel's second child; without one, the panel is shown at once
  // with no animation.
  engine::Transform* content = panel->GetChild(1);
  if (!content) {
    panel->gameObject()->SetActive(true);
    return;
  }
  content->SetLocalScale({0, 0, 0});
  // The callbacks run after this method returns, when the panel or button may be gone, so they
  // hold references that are checked on use. The sprite name is copied for the same reason, which
  // keeps the HUD out of the captures.
  engine::Ref<engine::Transform> panelRef(panel);
  engine::Ref<engine::Button> gain(adGainBtn), decline(noGainBtn);
  const std::string off = AdsBtnOFF;
  auto seq = engine::Tweens::CreateSequence();
  seq->SetTarget(panel);
  // The content grows while the panel is still inactive, so this step acts as a 0.2 s delay before
  // the panel appears. The accept button's pulse then takes 0.4 s and the decline button's scaling
  // 0.2 s.
  seq->Append(engine::Tweens::Scale(content, 1.0f, 0.2f));
  seq->AppendCallback([panelRef] {
    if (engine::Transform* p = panelRef.get()) p->gameObject()->SetActive(true);
  });
  if (engine::Alive(adGainBtn)) {
    seq->Append(engine::Tweens::Scale(adGainBtn->transform(), 1.2f, 0.2f));
    seq->Append(engine::Tweens::Scale(adGainBtn->transform(), 1.0f, 0.2f));
  }
  if (engine::Alive(noGainBtn)) seq->Append(engine::Tweens::Scale(noGainBtn->transform(), 1.0f, 0.2f));
  seq->AppendCallback([decline, cross, off] {
    if (!cross) Dim(decline.get(), off);
  });
}

// Leaves the content at scale 0, so the panel should be reopened through ADSUIaniTrue, which grows
// it back; merely activating the panel would show nothing of it.
void PlayUI::ADSUIaniFalse(engine::Transform* panel) {
  if (!panel) return;
  if (AudioManager* audio = AudioManager::instance.get()) audio->Close_UI();
  engine::Ref<engine::Transform> panelRef(panel);
  engine::Transform* content = panel->GetChild(1);
  if (!content) {
    panel->gameObject()->SetActive(false);
    return;
  }
  engine::Tweens::Scale(content, 0.0f, 0.2f)->OnComplete([panelRef] {
    if (engine::Transform* p = panelRef.get()) p->gameObject()->SetActive(false);
  });
}
