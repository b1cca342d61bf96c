/*
 * Runs the building upgrade panel from bus events: HandleEvent decodes the message and calls Show,
 * Refresh or Hide. Show and Refresh store the message in buildingViewBuffer and unitViewBuffer,
 * then UpdateView fills one tab per unit and UpdateUnitView puts the selected unit on the card and
 * steers the camera. m_bIsShow changes while a slide is still under way, so it tells what the
 * panel is meant to be and not what is on screen. A forced selection must arrive before the Show
 * it is meant for and is used up when that slide ends. Manager cards are borrowed from
 * DirectorManager and handed back before the next set is fetched.
 */
#include "upgrades/UpgradePanel.h"

#include <any>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/AudioManager.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/MathUtilLite.h"
#include "core/UIServices.h"
#include "core/UpdateCanmeraMsg.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "goals/MissionMgr.h"
#include "managers/DirectorManager.h"
#include "ui/ButtonStatus.h"
#include "ui/PanelStatus.h"
#include "upgrades/UpgradeTips.h"
#include "ui/PathParts.h"

namespace {

void Activate(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}
// Takes a reference to a component but switches its whole game object, so children go with it.
template <class C>
void ActivateOf(const engine::Ref<C>& c, bool on) {
  if (C* comp = c.get()) comp->gameObject()->SetActive(on);
}
// May be null, so callers test it before playing a sound. Bus() is used untested, which is why
// OnDestroy asks IsInitialized first.
AudioManager* Audio() { return AudioManager::instance.get(); }
LogicNodeMgr* Bus() { return LogicNodeMgr::Instance(); }
bool Tutorial() { return GameLinks::IsNewbieGuide(); }

// With keepWidth false the width part of the size delta becomes 0 and the earlier value is lost;
// the panel root is sized this way, the item area keeps its width.
void SetHeight(const engine::Ref<engine::GameObject>& go, float height, bool keepWidth) {
  engine::GameObject* g = go.get();
  auto* rt = g ? dynamic_cast<engine::RectTransform*>(g->transform()) : nullptr;
  if (!rt) return;
  rt->SetSizeDelta({keepWidth ? rt->sizeDelta().x : 0, height});
}

void TabLook(const engine::Ref<engine::Button>& b, bool selected) {
  engine::Button* button = b.get();
  ButtonStatus* status = button ? button->GetComponent<ButtonStatus>() : nullptr;
  if (!status) return;
  if (selected)
    status->SelecteStatus();
  else
    status->NoSelecteStatus();
}

}  // namespace

// The suffix is part of the asset name, spaces included: uIcon "Hall" with "_Light up" gives
// iconPath followed by "/Hall_Light up".
std::string UpgradePanel::Icon(const std::string& uIcon, const char* suffix) {
  return std::string(iconPath) + "/" + uIcon + suffix;
}

// A mission id of 0 means there is no gate, and missing game data counts as 0 too. With an id set,
// an unknown mission keeps the tab closed, and so does one whose reward has not been collected
// yet.
bool UpgradePanel::IsManagerOpen() {
  const GameData* gd = G::dc.gd.get();
  const int id = gd ? gd->missionUnlockSetting.directorMissonId : 0;
  if (id == 0) return true;
  std::shared_ptr<Mission> m = MissionMgr::Instance()->GetMission(id);
  return m && m->m_missionState == MissionState::HasGotRewards;
}

// ---- set-up ------------------------------------------------------------------------------------

void UpgradePanel::Awake() {
  for (uint32_t key : kAwakeKeys) Bus()->AttachListener(key, this);
  // Awake and Start keep separate flags, so a panel destroyed before Start detaches only the keys
  // it really attached.
  awakeAttached_ = true;
  // The close button goes under the HUD, behind everything on it, before any start-up puts its
  // own pieces after it.
  if (engine::Button* b = hideBtn.get()) {
    engine::Transform* hud = UIServices::Current().HudRoot();
    // Without a HUD root the panel's own parent takes the button; without either, the button stays
    // where it is.
    if (!hud) hud = transform()->parent();
    if (hud) MathUtilLite::SetChildIndexInParent(hud, b->transform(), 0);
  }
}

void UpgradePanel::Start() {
  Activate(mask, false);
  Activate(upgageUI, false);
  ActivateOf(hideBtn, false);
  UIServices& hub = UIServices::Current();
  for (uint32_t key : kStartKeys) Bus()->AttachListener(key, this);
  startAttached_ = true;

  // Callbacks capture a Ref instead of this and ask it again when they run, because clicks, timers
  // and slides can outlast the panel.
  engine::Ref<UpgradePanel> self(this);
  auto wire = [&](const engine::Ref<engine::Button>& b, void (UpgradePanel::*action)()) {
    if (engine::Button* button = b.get())
      button->onClick.AddListener([self, action] {
        if (UpgradePanel* p = self.get()) (p->*action)();
      });
  };
  wire(hideBtn, &UpgradePanel::HideBtnOnClick);
  wire(upgradePanelBtn, &UpgradePanel::UpgradePanelBtnOnClick);
  wire(managerPanelBtn, &UpgradePanel::ManagerPanelBtnOnClick);
  if (UnitItem* card = unitItem.get())
    card->AddManagerGoBtnEvent([self] {
      if (UpgradePanel* p = self.get()) p->ManagerPanelBtnOnClick();
    });
  hub.AddClickEndNotBuilding([self] {
    if (UpgradePanel* p = self.get()) p->ClickHideGuide();
  });

  // The template is also tab 0. UpdateView clones it for the rest, so index i in this list matches
  // unit i in unitViewBuffer.
  upgradeItems.clear();
  if (upgradeItem) upgradeItems.push_back(upgradeItem);
  // Read once, before any slide moves the panel. Show and Hide both measure from it; reading it
  // again in the middle of a slide would make the panel drift.
  if (engine::GameObject* ui = upgageUI.get()) startPosition = ui->transform()->localPosition();
  // Show restarts this timer when the slide-in ends, so the close button appears 0.2 seconds
  // later. m_bIsShow is read when the timer fires, so a panel closed in between keeps the button
  // off.
  enableHideTimer = Timer::DelayTimer(0.2f, [self] {
    if (UpgradePanel* p = self.get()) ActivateOf(p->hideBtn, p->m_bIsShow);
  }, Timer::TimerMode::LoopStop, false);
  buffItemsList.clear();
  if (BuffItem* row = buffItem.get()) {
    row->gameObject()->SetActive(false);
    buffItemsList.push_back(buffItem);
  }
}

void UpgradePanel::OnDestroy() {
  if (LogicNodeMgr::IsInitialized()) {
    if (awakeAttached_)
      for (uint32_t key : kAwakeKeys) Bus()->DetachListener(key, this);
    if (startAttached_)
      for (uint32_t key : kStartKeys) Bus()->DetachListener(key, this);
    if (enableHideTimer) enableHideTimer->Cancel();
  }
  awakeAttached_ = startAttached_ = false;
  enableHideTimer.reset();
  // Awake moved the button out to the HUD, so it may be gone before the panel or outlive it; hence
  // the Alive test and the removal of its listeners by hand.
  if (engine::Button* b = hideBtn.get(); engine::Alive(b)) b->onClick.RemoveAllListeners();
  PanelStatus::IsUpgradePanelShow = false;
  // Show refuses to open while this flag is set, so a stale true would block the next panel.
  PanelStatus::IsPopUpShow(false);
}

// ---- events ------------------------------------------------------------------------------------

bool UpgradePanel::HandleEvent(uint32_t key, const ParamList* params) {
  // Gives null for a missing list, a short list or a value of another type. any_cast matches the
  // exact type, so an enum or a long does not pass as int.
  auto intAt = [params](size_t i) -> const int* {
    return params && params->size() > i ? std::any_cast<int>(&(*params)[i]) : nullptr;
  };
  switch (key) {
    case GameEventKey::ShowUpgradePanel: {
      std::optional<UpgradePanelMsg> msg = UpgradePanelMsg::Decode(params);
      if (!msg) {
        Log::Error("UpgradePanel::HandleEvent->param1 is Null");
        return false;
      }
      Show(*msg);
      return true;
    }
    case GameEventKey::UpdateUpgradePanel:
      if (std::optional<UpgradePanelMsg> msg = UpgradePanelMsg::Decode(params)) Refresh(*msg);
      return true;
    case GameEventKey::HideUpgradePanel: {
      // A missing or non-bool parameter counts as false, that is, as a hide that does not give the
      // scene back.
      const bool* actual = params && !params->empty() ? std::any_cast<bool>(&(*params)[0]) : nullptr;
      Hide(actual && *actual);
      return true;
    }
    case GameEventKey::UpdateUnitUI:
      if (const int* index = intAt(0)) {
        // Tapping the selected tab again refills the card but plays no sound and leaves the camera
        // alone.
        const bool changed = *index != m_iItemIndexID;
        if (changed)
          if (AudioManager* audio = Audio()) audio->Select_UI();
        m_iItemIndexID = *index;
        UpdateUnitView(m_iItemIndexID, changed);
        ScrollTabIntoView(m_iItemIndexID);
      }
      return true;
    case GameEventKey::UpgradeOnClick:
      if (UnitItem* card = unitItem.get()) card->ClickUpgrade();
      return true;
    case GameEventKey::SetForceSelecteUnitUI:
      // Both ids are needed; with only one the request is ignored and an earlier one stays in
      // force. An open panel does not react: the ids are read in the next Show.
      if (const int* building = intAt(0))
        if (const int* target = intAt(1)) {
          forceBuildingId = *building;
          forceSelecteId = *target;
          isForceStatus = true;
        }
      return true;
    case GameEventKey::CancelForceSelecte:
      Activate(guideObj, false);
      isForceStatus = false;
      return true;
    case GameEventKey::NewbieGuideFinish:
      if (engine::Button* b = hideBtn.get()) b->SetInteractable(true);
      return true;
    case GameEventKey::NoMoneyShowAdButton:
      if (UnitItem* card = unitItem.get()) card->NoMoneyShowAdButton();
      return true;
    default: return false;
  }
}

// ---- show, refresh, hide -----------------------------------------------------------------------

void UpgradePanel::Show(const UpgradePanelMsg& msg) {
  // The request is dropped, not postponed, and its onShown callback is not called.
  if (PanelStatus::IsPopUpShow()) return;
  UIServices& hub = UIServices::Current();
  PanelStatus::IsUpgradePanelShow = true;
  // Showing another building while the panel is open skips this, since the HUD was already hidden
  // by the first Show.
  if (!m_bIsShow) hub.UpgradeShowOrHideUI(false);
  hub.SetCameraCanScale(false);
  hub.LockSceneTaps(true);
  hub.LockScenePan(true);
  Activate(mask, true);
  if (AudioManager* audio = Audio()) audio->Show_UI();

  engine::GameObject* ui = upgageUI.get();
  if (ui) {
    ui->transform()->SetLocalPosition(startPosition - engine::Vector3{0, kSlideOffset, 0});
    ui->SetActive(true);
    // A slide-out still running would pull against the new slide, and its end step would switch
    // the panel off again.
    engine::Tweens::KillTweensOf(ui->transform());
  }
  buildingViewBuffer = msg.building;
  unitViewBuffer = msg.units;
  // m_bIsShow still holds the state before this call, which is how the tabs learn whether the
  // panel is just opening. Setting it earlier would lose that.
  UpdateView(m_bIsShow);

  CallBack done = msg.onShown;
  int wanted = buildingViewBuffer->bCurSelecteTag;
  // A request for a different building stays pending until that building is shown or the request
  // is cancelled.
  if (isForceStatus && buildingViewBuffer->bID == forceBuildingId) {
    wanted = forceSelecteId;
    engine::Ref<UpgradePanel> self(this);
    // The hand is placed after the slide, because the button it points at moves along with the
    // panel until then.
    done = Combine(std::move(done), [self] {
      if (UpgradePanel* p = self.get()) p->ForceSelect();
    });
  }
  if (ui) {
    engine::Ref<UpgradePanel> self(this);
    engine::Tweens::LocalMove(ui->transform(), startPosition, kSlideIn)
        ->SetEase(engine::Ease::OutCirc)
        .OnComplete([self, done] {
          if (UpgradePanel* p = self.get(); p && p->enableHideTimer) p->enableHideTimer->Reset();
          if (done) done();
        });
  } else if (done) {
    done();
  }
  // GetIndex looks only at tabs active in the hierarchy, so the panel must be switched on and
  // UpdateView must have run before this.
  m_iItemIndexID = GetIndex(wanted);
  UpdateUnitView(m_iItemIndexID, true);
  ScrollTabIntoView(m_iItemIndexID);
  UpdatePanelStatus(msg.isSelecteMangager ? PanelType::Manager : PanelType::Upgarde);
  m_bIsShow = true;
}

void UpgradePanel::Refresh(const UpgradePanelMsg& msg) {
  engine::GameObject* ui = upgageUI.get();
  // An inactive panel ignores refreshes; the next Show brings its own data.
  if (!ui || !ui->activeSelf()) return;
  unitViewBuffer = msg.units;
  const bool same = m_bIsShow && buildingViewBuffer && buildingViewBuffer->bID == msg.building->bID;
  // With building 12 open on tab 3, a refresh for 12 stays on tab 3, while one for 14 starts at
  // tab 0.
  const int index = same ? m_iItemIndexID : 0;
  buildingViewBuffer = msg.building;
  UpdateView(true);
  m_iItemIndexID = index;
  UpdateUnitView(index, true);
  // The many refreshes of an open panel (every income) leave the strip where the player dragged it.
  if (!same) ScrollTabIntoView(index);
}

// Pan and camera zoom come back at once. Scene taps and the HUD return only after the slide, and
// only for an actual hide outside the tutorial.
void UpgradePanel::Hide(bool isActualHide) {
  if (!m_bIsShow) return;
  UIServices& hub = UIServices::Current();
  if (AudioManager* audio = Audio()) audio->Close_UI();
  hub.LockScenePan(false);
  engine::Ref<UpgradePanel> self(this);
  auto closed = [self, isActualHide] {
    UpgradePanel* p = self.get();
    if (!p) return;
    Activate(p->upgageUI, false);
    Activate(p->mask, false);
    ActivateOf(p->hideBtn, false);
    if (isActualHide && !Tutorial()) {
      PanelStatus::IsUpgradePanelShow = false;
      UIServices::Current().LockSceneTaps(false);
      UIServices::Current().UpgradeShowOrHideUI(true);
    }
  };
  if (engine::GameObject* ui = upgageUI.get()) {
    // Stops a slide-in that is still running; if it reached its end it would restart the close
    // button's timer and run the onShown callback of a closing panel.
    engine::Tweens::KillTweensOf(ui->transform());
    engine::Tweens::LocalMove(ui->transform(), startPosition - engine::Vector3{0, kSlideOffset, 0}, kSlideOut)
        ->OnComplete(closed);
  } else {
    closed();
  }
  // Cleared before the slide ends, so a second Hide returns at the top and the delayed step from
  // UpdateUnitView shows no pointer.
  m_bIsShow = false;
  m_iItemIndexID = 0;
  hub.SetCameraCanScale(true);
  // No tab has index -1, so this ends in hiding the building's pointer. It needs
  // buildingViewBuffer, which a hide leaves in place.
  UnitSelectStatus(-1);
  if (!isActualHide) return;
  if (!Tutorial() && buildingViewBuffer) {
    const int id = buildingViewBuffer->bID;
    // No unit is selected any more, so the building's id also fills the unit's place and -1 the
    // data id's.
    Bus()->SendEvent(GameEventKey::UpdateCamera, ParamList{UpdateCanmeraMsg(id, id, -1)});
  }
  if (hub.ShowEvaluateIfAllowed()) {
    // The stored value moves one step per allowed close, 0 to 1 and then 1 to 2, and stays at 2
    // from there on.
    const int asked = engine::PlayerPrefs::GetInt(G::Evaluate, 0);
    if (asked == 0)
      engine::PlayerPrefs::SetInt(G::Evaluate, 1);
    else if (asked == 1)
      engine::PlayerPrefs::SetInt(G::Evaluate, 2);
  }
}

void UpgradePanel::HideBtnOnClick() {
  // Switched off at once, so a second tap during the slide cannot send another hide.
  ActivateOf(hideBtn, false);
  Bus()->SendEventNow(GameEventKey::CancelForceSelecte, ParamList{});
  Bus()->SendEvent(GameEventKey::HideUpgradePanel, ParamList{true});
}

void UpgradePanel::ClickHideGuide() {
  Log::Debug("ClickHideGuide ");
  Activate(guideObj, false);
  isForceStatus = false;
}

void UpgradePanel::ForceSelect() {
  bool status = false;
  engine::Vector3 at;
  // A target equal to the building's id means the upgrade button on the building card, which
  // reports itself whether it can be pointed at. Any other target is a unit's data id and counts
  // only if its tab is visible.
  if (forceSelecteId == forceBuildingId) {
    if (BuildingItem* card = buildingItem.get()) at = card->GetUpgradeBtnPosition(status);
  } else {
    status = IsExist(forceSelecteId);
    if (UnitItem* card = unitItem.get()) at = card->GetUpgradeBtnPosition();
  }
  isForceStatus = false;
  if (engine::GameObject* hand = guideObj.get()) {
    // The hand is moved before it is switched on, so it does not flash at its old place. With no
    // valid target it is hidden.
    if (status) hand->transform()->SetPosition(at);
    hand->SetActive(status);
  }
}

// ---- tabs --------------------------------------------------------------------------------------

void UpgradePanel::UpdateUnitView(int index, bool isDifferent) {
  const int count = static_cast<int>(unitViewBuffer.size());
  // GetIndex returns -1 when no tab is visible. The card and tabs then keep their content, but the
  // pointer step below still runs.
  if (index >= 0 && index < count && unitViewBuffer[index]) {
    const UnitViewModle& u = *unitViewBuffer[index];
    if (UnitItem* card = unitItem.get()) card->UpdateView(Icon(u.uIcon, "_Activation"), u);
    // All tabs are cleared before the chosen one is lit, so the earlier selection need not be
    // known.
    for (int i = 0; i < count && i < static_cast<int>(upgradeItems.size()); ++i)
      if (UpgradeItem* tab = upgradeItems[i].get()) tab->SelecteStatus(false, "", "");
    if (index < static_cast<int>(upgradeItems.size()))
      if (UpgradeItem* tab = upgradeItems[index].get()) tab->SelecteStatus(true, Icon(u.uIcon, "_Light up"), itemBgSelect);
    if (isDifferent && buildingViewBuffer)
      Bus()->SendEvent(GameEventKey::UpdateCamera,
                       ParamList{UpdateCanmeraMsg(buildingViewBuffer->bID, BuildingLevelData::GetUnitIDByDataID(u.uID), u.uID)});
  }
  engine::Ref<UpgradePanel> self(this);
  // A close in between has hidden the pointers for good; a late step must not bring one back.
  Timer::FrameTimer(1, [self] {
    // Uses the index current on that frame, not the one passed in, so after two quick changes both
    // steps agree on the last tab.
    if (UpgradePanel* p = self.get(); p && p->m_bIsShow) p->UnitSelectStatus(p->m_iItemIndexID);
  });
}

void UpgradePanel::ScrollTabIntoView(int index) {
  UpgradeItem* tab = index >= 0 && index < static_cast<int>(upgradeItems.size()) ? upgradeItems[index].get() : nullptr;
  if (!tab) return;
  auto* item = dynamic_cast<engine::RectTransform*>(tab->transform());
  auto* content = dynamic_cast<engine::RectTransform*>(tab->transform()->parent());
  engine::Transform* holder = content ? content->parent() : nullptr;
  auto* strip = holder ? holder->gameObject()->GetComponentInParent<engine::ScrollRect>() : nullptr;
  // GetComponentInParent may find an outer scroll view; only the one whose content is the tab row
  // may be moved. An inactive tab has no place to measure.
  if (!item || !strip || strip->content() != content || !tab->gameObject()->activeInHierarchy()) return;
  engine::RectTransform* view = strip->viewport() ? strip->viewport() : strip->rectTransform();
  // The tabs were just shown or hidden: their places come from the row's layout.
  engine::UISystem::Get().FlushLayout();
  const auto v = view->GetWorldCorners();
  const auto t = item->GetWorldCorners();
  float shift = 0;
  // Corner 0 gives the left edge and corner 2 the right. With a view from 100 to 500 and a tab
  // from 450 to 550 the shift is -50. A tab that overhangs both sides is aligned on the left, as
  // that test comes first.
  if (t[0].x < v[0].x) shift = v[0].x - t[0].x;
  else if (t[2].x > v[2].x) shift = v[2].x - t[2].x;
  // The shift is in world units but the row moves in local ones: -50 at a scale of 0.5 moves it by
  // -100. A scale of 0 would divide by zero.
  const float scale = view->lossyScale().x;
  if (shift == 0 || scale == 0) return;
  // Leftover momentum from a drag would carry the tab out of view again.
  strip->StopMovement();
  content->SetAnchoredPosition(content->anchoredPosition() + engine::Vector2{shift / scale, 0});
}

// Four buildings allow a pointer for whichever unit is selected, three for a single unit: in
// building 12, unit 1201 passes and 1202 does not. The numbers are BuildingType values, as the
// cast in UnitSelectStatus shows.
bool UpgradePanel::PointerOf(int buildingId, int unitId) {
  switch (buildingId) {
    case 11: case 13: case 18: case 21: return true;
    case 12: return unitId == 1201;
    case 14: return unitId == 1405;
    case 15: return unitId == 1501;
    default: return false;
  }
}

void UpgradePanel::UnitSelectStatus(int index) {
  // Only the upper bound is checked, because -1 is the way to ask for the pointer to be hidden.
  if (!buildingViewBuffer || index >= static_cast<int>(unitViewBuffer.size())) return;
  const int building = buildingViewBuffer->bID;
  // The lot, the vault, the memorial, the waiting room and the columbarium have no pointer.
  if (building == 10 || building == 16 || building == 17 || building == 19 || building == 20) return;
  UpgradeTips* tips = UpgradeTips::Instance();
  const auto type = static_cast<BuildingType>(building);
  const UpgradeItem* tab = index >= 0 && index < static_cast<int>(upgradeItems.size()) ? upgradeItems[index].get() : nullptr;
  if (tab) {
    const int dataId = tab->UpgradeID();
    const int unitId = BuildingLevelData::GetUnitIDByDataID(dataId);
    engine::Vector3 at;
    if (PointerOf(building, unitId) && UIServices::Current().NextUpgradeTipPosition(building, unitId, dataId, at)) {
      tips->ShowNextUpgradeTip(type, unitId, at);
      return;
    }
  }
  // Also reached when the unit has no pointer or no position was found, so a pointer left from the
  // previous tab does not linger.
  tips->HideNextUpgradeTip(type);
}

void UpgradePanel::UpdateView(bool alreadyShown) {
  if (BuildingItem* card = buildingItem.get()) card->UpdateView(buildingViewBuffer);
  UpgradeItem* first = upgradeItem.get();
  engine::Transform* parent = first ? first->transform()->parent() : nullptr;
  while (first && upgradeItems.size() < unitViewBuffer.size()) {
    engine::GameObject* clone = engine::Instantiate(first->gameObject(), parent);
    UpgradeItem* tab = clone ? clone->GetComponent<UpgradeItem>() : nullptr;
    // Without this break a clone lacking the component would never lengthen the list, and the loop
    // would not end.
    if (!tab) break;
    tab->IndexID(static_cast<int>(upgradeItems.size()));
    upgradeItems.emplace_back(tab);
  }
  // The list only grows. A building with fewer units hides the surplus tabs, and a larger one uses
  // them again.
  for (size_t i = 0; i < upgradeItems.size(); ++i) {
    UpgradeItem* tab = upgradeItems[i].get();
    if (!tab) continue;
    if (i >= unitViewBuffer.size() || !unitViewBuffer[i]) {
      tab->gameObject()->SetActive(false);
      continue;
    }
    const UnitViewModle& u = *unitViewBuffer[i];
    // A locked tab is hidden before it is filled, so its "new" badge is not spent unseen.
    tab->gameObject()->SetActive(u.uIsUnlock);
    const std::string icon = Icon(u.uIcon, u.uIsBuy ? "_Activation" : "_Not activated");
    const std::string& bg = u.uIsBuy ? itemBgActive : itemBgNotActive;
    // "12/50" becomes "12". Without a slash, find returns npos and substr keeps the whole text.
    const std::string level = u.uLevel.substr(0, u.uLevel.find('/'));
    tab->UpdateView(alreadyShown, u.uID, icon, bg, level, u.uIsBuy, u.uIsEnough, u.uIsMaxLevel, u.uIsManagerLimit);
  }
}

int UpgradePanel::GetShowCount() const {
  int n = 0;
  for (const engine::Ref<UpgradeItem>& tab : upgradeItems)
    if (UpgradeItem* t = tab.get(); t && t->gameObject()->activeSelf()) ++n;
  return n;
}

bool UpgradePanel::IsExist(int dataId) const {
  for (const engine::Ref<UpgradeItem>& tab : upgradeItems)
    if (UpgradeItem* t = tab.get(); t && t->UpgradeID() == dataId && t->gameObject()->activeInHierarchy()) return true;
  return false;
}

int UpgradePanel::GetIndex(int dataId) const {
  if (Tutorial()) return 0;
  for (size_t i = 0; i < upgradeItems.size(); ++i)
    if (UpgradeItem* t = upgradeItems[i].get(); t && t->UpgradeID() == dataId && t->gameObject()->activeInHierarchy())
      return static_cast<int>(i);
  // An unknown id falls back to the last visible tab: with three visible that is index 2, which
  // assumes visible tabs come first in the row. With none visible the result is -1, and callers
  // check the range.
  return dataId == 0 ? 0 : GetShowCount() - 1;
}

// While the manager tab is still locked the requested type is ignored: its buttons and buff rows
// are hidden and the shorter layout shows the upgrade items.
void UpgradePanel::UpdatePanelStatus(PanelType requested) {
  if (IsManagerOpen()) {
    SetHeight(upgageUI, kPanelHeightTabs, false);
    SetHeight(itemObj, kItemHeightTabs, true);
    Activate(buffObjs, true);
    ActivateOf(upgradePanelBtn, true);
    ActivateOf(managerPanelBtn, true);
    UpdatePanelType(requested);
    return;
  }
  Activate(buffObjs, false);
  ActivateOf(upgradePanelBtn, false);
  ActivateOf(managerPanelBtn, false);
  SetHeight(upgageUI, kPanelHeight, false);
  SetHeight(itemObj, kItemHeight, true);
  Activate(itemObj, true);
  Activate(managerObj, false);
}

void UpgradePanel::UpdatePanelType(PanelType type) {
  // The cards of the last building go back first; clearing the list without this would leave them
  // on the tab beside the new ones.
  for (const engine::Ref<engine::Transform>& card : managerCards)
    if (engine::Transform* c = card.get(); c && managerCardHide) c->SetParent(managerCardHide.get(), false);
  managerCards.clear();
  // The manager panel lends the building's cards; it takes them back whenever it opens.
  if (buildingViewBuffer && !DirectorManager::InstanceNull())
    for (engine::Transform* card : DirectorManager::Instance()->GetDirectorsUI(buildingViewBuffer->bID))
      managerCards.emplace_back(card);
  if (BuffItem* tmpl = buffItem.get())
    while (buffItemsList.size() < managerCards.size()) {
      BuffItem* row = engine::Instantiate(tmpl, tmpl->transform()->parent());
      row->gameObject()->SetActive(false);
      buffItemsList.emplace_back(row);
    }
  for (const engine::Ref<BuffItem>& row : buffItemsList)
    if (BuffItem* r = row.get()) r->gameObject()->SetActive(false);
  // Has to run before the cards are moved: it reads the cell size from the grid they still sit in,
  // and after the move that would be the tab's own grid.
  FitManagerCards();
  for (size_t i = 0; i < managerCards.size(); ++i) {
    engine::Transform* card = managerCards[i].get();
    if (!card) continue;
    if (managerCardRoot) card->SetParent(managerCardRoot.get(), false);
    BuffItem* row = i < buffItemsList.size() ? buffItemsList[i].get() : nullptr;
    if (!row) continue;
    auto* icon = parts::Get<engine::Image>(card, "GainBgImage/Image");
    row->SetValue(icon ? icon->spritePath() : std::string(), parts::TextOf(card, "GainBgImage/Text"));
    // The row mirrors the card's own gain badge, so a manager whose badge is hidden leaves no row
    // visible.
    row->gameObject()->SetActive(parts::Shown(card, "GainBgImage"));
  }
  // The tab's note stands for a building no manager works at.
  if (engine::GameObject* tab = managerObj.get()) parts::Show(tab->transform(), "Empty", managerCards.empty());
  panelType = type;
  const bool manager = type == PanelType::Manager;
  TabLook(upgradePanelBtn, !manager);
  TabLook(managerPanelBtn, manager);
  Activate(itemObj, !manager);
  Activate(managerObj, manager);
}

void UpgradePanel::FitManagerCards() {
  engine::Transform* first = managerCards.empty() ? nullptr : managerCards.front().get();
  engine::Transform* root = managerCardRoot.get();
  auto* from = first && first->parent() ? first->parent()->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
  auto* grid = root ? root->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
  engine::RectTransform* rect = parts::Rect(root);
  if (!from || !grid || !rect || from == grid) return;
  // The lent cards keep the manager panel's size; the row shrinks to the tab's height and stays centred.
  const engine::Vector2 cell = from->cellSize();
  grid->SetCellSize(cell);
  grid->SetChildAlignment(engine::TextAnchor::UpperCenter);
  // Only ever shrinks. Cells 300 high in a row of 200 give a scale of 2/3; cells that fit keep 1.
  const float scale = cell.y > rect->sizeDelta().y ? rect->sizeDelta().y / cell.y : 1.0f;
  root->SetLocalScale({scale, scale, 1});
  float width = rect->sizeDelta().x;
  if (engine::RectTransform* parent = parts::Rect(root->parent())) width = parent->rect().width;
  // The width is divided by the scale to make up for the shrinking: 600 at 2/3 becomes 900, which
  // covers 600 on screen again.
  rect->SetSizeDelta({width / scale, rect->sizeDelta().y});
}

void UpgradePanel::UpgradePanelBtnOnClick() {
  if (panelType == PanelType::Upgarde) return;
  UpdatePanelType(PanelType::Upgarde);
  // Called after the switch, so whatever it sets off already finds the new panelType.
  if (buildingViewBuffer && buildingViewBuffer->updateMsgCallback) buildingViewBuffer->updateMsgCallback(false);
}

void UpgradePanel::ManagerPanelBtnOnClick() {
  if (panelType != PanelType::Manager) {
    UpdatePanelType(PanelType::Manager);
    if (buildingViewBuffer && buildingViewBuffer->updateMsgCallback) buildingViewBuffer->updateMsgCallback(false);
  }
  // Sent even when the tab was already open, so pressing the button or the card's go-to-manager
  // link clears a pointing hand either way.
  Bus()->SendEventNow(GameEventKey::CancelForceSelecte, ParamList{});
}
