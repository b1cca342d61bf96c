/*
 * Runs the world map pop-up and the tip that invites the player to another world. The cards are
 * built on the first opening and refreshed on every opening, so stars earned in between show up.
 * Star counts are read from PlayerPrefs each time and not cached here; unlocking compares their
 * sum with a world's need. The tip is driven by the star event instead of a button. Both windows
 * hold the scene while up, so each way out of them has to release it.
 */
#include "goals/WorldMapPanel.h"

#include <string>

#include "config/ConfigEnums.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Instantiate.h"
#include "ui/PanelStatus.h"
#include "ui/ToastManager.h"

namespace {
AudioManager* Audio() { return AudioManager::instance.get(); }
const GameData* Data() { return G::dc.gd.get(); }

void Show(engine::GameObject* go, bool on) {
  if (engine::Alive(go)) go->SetActive(on);
}

void SetText(engine::Text* label, const std::string& text) {
  if (engine::Alive(label)) label->SetText(text);
}

// Null when the configuration is not loaded or has no such id; WorldIsOpen reads either case as
// closed.
const WorldConfig* ConfigOf(int world) {
  if (const GameData* gd = Data())
    for (const WorldConfig& w : gd->worldConfigs)
      if (w.id == world) return &w;
  return nullptr;
}

// The scene stops taking taps and zooms while a map window is up, and takes them again after.
void HoldScene(bool hold) {
  UIServices& hub = UIServices::Current();
  hub.LockSceneTaps(hold);
  hub.SetCameraCanScale(!hold);
}

void SendSwitch(int world) {
  if (LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::ChangeWorld, ParamList{world});
}
}  // namespace

// ---- set-up and teardown -------------------------------------------------------------------

void WorldMapPanel::Start() {
  Show(panelRoot.get(), false);
  PanelStatus::IsPopUpShow(false);
  // The listeners hold a Ref and check it on each click, so a click arriving after the panel is
  // gone does nothing.
  engine::Ref<WorldMapPanel> self(this);
  auto bind = [self](engine::Button* b, void (WorldMapPanel::*action)()) {
    // 0 stands for "not bound"; OnDestroy tests for it before removing a listener.
    if (!b) return 0;
    return b->onClick.AddListener([self, action] {
      if (WorldMapPanel* p = self.get()) (p->*action)();
    });
  };
  showListener_ = bind(showBtn.get(), &WorldMapPanel::ShowBtnOnClick);
  closeListener_ = bind(closeBtn.get(), &WorldMapPanel::CloseBtnOnClick);
  bind(tipGoBtn.get(), &WorldMapPanel::TipGoOnClick);
  bind(tipClose.get(), &WorldMapPanel::TipCloseOnClick);
  LogicNodeMgr* root = LogicNodeMgr::Instance();
  for (uint32_t key : kKeys) root->AttachListener(key, this);
  attached_ = true;
  TextShow();
}

void WorldMapPanel::OnDestroy() {
  if (engine::Button* b = showBtn.get(); b && showListener_) b->onClick.RemoveListener(showListener_);
  if (engine::Button* b = closeBtn.get(); b && closeListener_) b->onClick.RemoveListener(closeListener_);
  showListener_ = closeListener_ = 0;
  // The ids of these two bindings were not kept in Start, so teardown clears the buttons' whole
  // listener lists, including anything bound there by other code.
  for (engine::Button* b : {tipGoBtn.get(), tipClose.get()})
    if (b) b->onClick.RemoveAllListeners();
  // attached_ covers a panel destroyed before Start ran, which has nothing to detach.
  if (attached_ && LogicNodeMgr::IsInitialized())
    for (uint32_t key : kKeys) LogicNodeMgr::Instance()->DetachListener(key, this);
  attached_ = false;
}

// Both keys in kKeys arrive here, but only SceneStarUpdate has an effect.
bool WorldMapPanel::HandleEvent(uint32_t key, const ParamList*) {
  if (key == GameEventKey::SceneStarUpdate) UpdateWorldTipStatus();
  return true;
}

void WorldMapPanel::TextShow() {
  const GameData* gd = Data();
  if (!gd) return;
  SetText(WorldTitle.get(), gd->uitextmsg.WorldTitle);
  SetText(NewWorldTitle.get(), gd->uitextmsg.NewWorldTitle);
  SetText(NewWorldexplain.get(), gd->uitextmsg.NewWorldexplain);
}

bool WorldMapPanel::IsOpen() const {
  engine::GameObject* root = panelRoot.get();
  return root && root->activeSelf();
}

bool WorldMapPanel::IsTipOpen() const {
  engine::GameObject* tip = tipPanel.get();
  return tip && tip->activeSelf();
}

// ---- stars ---------------------------------------------------------------------------------

int WorldMapPanel::StarsOf(int world) {
  return engine::PlayerPrefs::GetIntIn(G::SCENE_STAR + std::to_string(world), 0, 0, kStarsPerWorld);
}

int WorldMapPanel::AllStars() {
  int total = 0;
  if (const GameData* gd = Data())
    for (const WorldConfig& w : gd->worldConfigs) total += StarsOf(w.id);
  return total;
}

// The sum over all worlds counts, not the stars of the world before: with 4 stars in one world and
// 2 in another, a need of 6 is met and a need of 7 is not.
bool WorldMapPanel::WorldIsOpen(int world) {
  const WorldConfig* w = ConfigOf(world);
  return w && AllStars() >= w->unlockStar;
}

// ---- the map -------------------------------------------------------------------------------

void WorldMapPanel::ShowBtnOnClick() {
  HoldScene(true);
  if (AudioManager* audio = Audio()) audio->Show_UI();
  Show(panelRoot.get(), true);
  PanelStatus::IsPopUpShow(true, this);
  engine::Button* b = showBtn.get();
  if (b) b->gameObject()->SetActive(false);
  // The cards must exist before UpdateItemView, which walks them and prints m_iMaxStar. InitValue
  // leaves the flag false when it gives up, so the next opening tries again.
  if (!m_bIsInitItem) InitValue();
  UpdateItemView();
  if (b) UIServices::Current().ButtonPerform(b->transform(), 1.0f);
}

void WorldMapPanel::CloseBtnOnClick() {
  HoldScene(false);
  if (AudioManager* audio = Audio()) audio->Close_UI();
  Show(panelRoot.get(), false);
  PanelStatus::IsPopUpShow(false, this);
  if (engine::Button* b = showBtn.get()) b->gameObject()->SetActive(true);
}

// Builds one card per configured world and adds up the star maximum for the header. The template
// serves as the first card, so three worlds take two clones and give a maximum of 15.
void WorldMapPanel::InitValue() {
  const GameData* gd = Data();
  WorldSelecteItem* tmpl = worldCard.get();
  if (!gd || !tmpl) {
    Log::Error("WorldMapPanel: no {} to build the cards from", gd ? "card template" : "configuration");
    return;
  }
  const size_t n = gd->worldConfigs.size();
  engine::Transform* parent = tmpl->transform()->parent();
  worldSelecteItems.clear();
  worldSelecteItems.emplace_back(tmpl);
  while (worldSelecteItems.size() < n) {
    WorldSelecteItem* copy = engine::Instantiate(tmpl, parent);
    if (!copy) break;
    worldSelecteItems.emplace_back(copy);
  }
  // Done after the cloning, so that this card ends up behind every world card in the layout.
  if (engine::GameObject* soon = comingSoonCard.get(); soon && parent) {
    soon->transform()->SetParent(parent, false);
    soon->transform()->SetAsLastSibling();
  }
  if (engine::ScrollRect* scroll = selecteItems.get()) scroll->SetVertical(worldSelecteItems.size() > 2);
  const int current = UIServices::Current().WorldID();
  m_iMaxStar = 0;
  // Bounded by both counts, because a failed clone ends the loop above with fewer cards than
  // worlds; the maximum then covers only the cards that exist.
  for (size_t i = 0; i < n && i < worldSelecteItems.size(); ++i) {
    const WorldConfig& w = gd->worldConfigs[i];
    if (WorldSelecteItem* card = worldSelecteItems[i].get())
      card->InitValue(w.id, "UI/" + w.icon, w.name, w.desc, w.unlockStar, w.id == current);
    m_iMaxStar += kStarsPerWorld;
  }
  m_bIsInitItem = true;
}

// Two passes, since each card needs the finished total to decide whether it is open. Worlds with 5
// and 2 stars give every card a total of 7, and the header reads "7/10".
void WorldMapPanel::UpdateItemView() {
  int total = 0;
  for (const engine::Ref<WorldSelecteItem>& card : worldSelecteItems)
    if (WorldSelecteItem* c = card.get()) total += StarsOf(c->ID());
  for (const engine::Ref<WorldSelecteItem>& card : worldSelecteItems)
    if (WorldSelecteItem* c = card.get()) c->UpdateStatus(total, StarsOf(c->ID()));
  SetText(allStarText.get(), std::to_string(total) + "/" + std::to_string(m_iMaxStar));
}

// ---- the new-world tip ---------------------------------------------------------------------

void WorldMapPanel::SetTipButtons(bool usable) {
  for (engine::Button* b : {tipGoBtn.get(), tipClose.get()})
    if (b) b->SetInteractable(usable);
}

void WorldMapPanel::UpdateWorldTipStatus() {
  UIServices& hub = UIServices::Current();
  // The match is exact: the tip opens at kTipStars, and a count of 3 or 5 passes it by.
  if (hub.WorldID() != kTipWorld || StarsOf(kTipWorld) != kTipStars) return;
  if (LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->SendEventNow(GameEventKey::HideUpgradePanel, ParamList{true});
  HoldScene(true);
  Show(tipPanel.get(), true);
  // The tip reports itself under the address of tipPanel and the map under this; closing must pass
  // the same pointer as opening did.
  PanelStatus::IsPopUpShow(true, &tipPanel);
  Show(HandAni.get(), true);
  hub.ShowWorldTip();
  // The buttons stay dead while the box scales in, so a tap cannot act on a half-shown tip. Every
  // path from here has to enable them again, or the player could not leave the tip; without a box
  // there is no tween to do it, hence the early branch.
  SetTipButtons(false);
  engine::GameObject* box = tipObj.get();
  if (!box) {
    SetTipButtons(true);
    return;
  }
  engine::Transform* t = box->transform();
  // A further star event can arrive while the box is still growing; the old tween is dropped so
  // that two do not drive the same scale.
  engine::Tweens::KillTweensOf(t);
  t->SetLocalScale({0, 0, 0});
  engine::Ref<WorldMapPanel> self(this);
  engine::Tweens::Scale(t, 1.0f, kTipScaleSeconds)->SetEase(engine::Ease::InOutBack).OnComplete([self] {
    if (WorldMapPanel* p = self.get()) p->SetTipButtons(true);
  });
}

// While the target world is still closed this only shows a toast: the tip stays up and the scene
// stays held until the player closes it.
void WorldMapPanel::TipGoOnClick() {
  if (tipSwitchAsked_) return;
  // The tip opens at a star count, not at the next world's need: a need above it stays closed.
  if (!WorldIsOpen(kTipTarget)) {
    if (const GameData* gd = Data())
      ToastManager::Show(gd->startConfig.upgradeBuildingNotStarTips.message, 1.0f, ResourcesType::Star);
    return;
  }
  // Set before the event goes out, so that a second tap cannot ask for the switch again.
  tipSwitchAsked_ = true;
  HoldScene(false);
  SendSwitch(kTipTarget);
}

void WorldMapPanel::TipCloseOnClick() {
  HoldScene(false);
  Show(tipPanel.get(), false);
  PanelStatus::IsPopUpShow(false, &tipPanel);
  Show(HandAni.get(), false);
}
