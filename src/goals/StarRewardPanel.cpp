/*
 * Offers the reward of each star step once per world, in a pop-up with two modes. Startup, star
 * events and a finished claim all lead to OfferPending, which picks the lowest untaken step and
 * starts a routine that waits for a free screen before opening the panel for claiming. A request
 * to show the panel with nothing to claim opens it as a preview instead. curStar and
 * isCanGetReward carry the step and the mode between these paths and must be set before ShowPanel.
 * Closing in claim mode also pays, so an offered reward is not lost.
 */
#include "goals/StarRewardPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/ResourcesChannel.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/Instantiate.h"
#include "ui/PanelStatus.h"

namespace {
constexpr double kPoll = 0.2;  // seconds between looks for a free screen
constexpr uint32_t kKeys[] = {GameEventKey::SceneStarUpdate, GameEventKey::ShowStarRewardPanel};

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

const GameData* Data() { return G::dc.gd.get(); }

const StarReward* StepAt(int star) {
  // Matches the exact count only: with steps at 3 and 6, asking for 4 gives null.
  const GameData* gd = Data();
  if (!gd) return nullptr;
  auto it = gd->starRewardDic.find(star);
  return it == gd->starRewardDic.end() ? nullptr : it->second;
}
}  // namespace

// ---- set-up --------------------------------------------------------------------------------------

void StarRewardPanel::Start() {
  Show(panelObj.get(), false);
  Show(mask.get(), false);
  engine::Ref<StarRewardPanel> self(this);
  // One binder for the four buttons: it skips a missing button and checks at each click that the
  // panel still exists.
  auto bind = [self](engine::Button* b, void (StarRewardPanel::*onClick)()) {
    if (b) b->onClick.AddListener([self, onClick] {
        if (StarRewardPanel* p = self.get()) (p->*onClick)();
      });
  };
  bind(hideBtn.get(), &StarRewardPanel::HidePanelBtnOnClick);
  bind(claimBtn.get(), &StarRewardPanel::GetRewardBtnOnClick);
  bind(adsClaimBtn.get(), &StarRewardPanel::AdsRewardBtnOnClick);
  // "Keep collecting stars" stands in the preview where the claims would: a close, as the other.
  bind(noClaimBtn.get(), &StarRewardPanel::HidePanelBtnOnClick);
  // The template line is itself the first row, so clones are needed only from the second reward
  // on.
  resItemUIList.clear();
  if (ResItemUI* line = itemPrefab.get()) {
    resItemUIList.push_back(itemPrefab);
    Show(line, false);
  }
  LogicNodeMgr* root = LogicNodeMgr::Instance();
  for (uint32_t key : kKeys) root->AttachListener(key, this);
  attached_ = true;
  curStar = WorldStars();
  // Picks up a step that was earned but not claimed in an earlier run.
  OfferPending();
}

void StarRewardPanel::OnDestroy() {
  if (attached_ && LogicNodeMgr::IsInitialized())
    for (uint32_t key : kKeys) LogicNodeMgr::Instance()->DetachListener(key, this);
  attached_ = false;
}

// ---- the steps -----------------------------------------------------------------------------------

int StarRewardPanel::World() { return UIServices::Current().WorldID(); }

int StarRewardPanel::WorldStars() { return engine::PlayerPrefs::GetInt("Scene_Star" + std::to_string(World()), 0); }

bool StarRewardPanel::IsHasReward(int star) const { return StepAt(star) != nullptr; }

bool StarRewardPanel::IsHasGotReward(int star) const {
  // Only a stored 1 counts as taken; a missing key reads as 0.
  return engine::PlayerPrefs::GetInt(kTakenKey + std::to_string(World()) + std::to_string(star), 0) == 1;
}

int StarRewardPanel::UntakenStepUpTo(int star) const {
  const GameData* gd = Data();
  if (!gd) return 0;
  // The steps are indexed by count, so the first one found is the lowest.
  for (const auto& [count, step] : gd->starRewardDic)
    if (count >= 1 && count <= star && step && !IsHasGotReward(count)) return count;
  return 0;
}

// Two stars earned before an offer shows would otherwise leave the earlier step behind for good;
// and a taken step is never offered again, even when the count falls and rises.
void StarRewardPanel::OfferPending() {
  const int step = UntakenStepUpTo(WorldStars());
  if (step == 0) return;
  curStar = step;
  isStartShow = true;
  // Only one waiting routine may live; a new offer replaces it and starts the wait afresh.
  if (pending_) StopRoutine(pending_);
  pending_ = StartRoutine(ShowStarPanel(), "ShowStarPanel");
}

engine::Routine StarRewardPanel::ShowStarPanel() {
  co_await engine::WaitForSeconds(kPoll);
  // HidePanel clears isStartShow, which ends the wait without opening anything.
  while (isStartShow) {
    if (!PanelStatus::IsPopUpShow() && !PanelStatus::IsUpgradePanelShow) {
      // The claim mode is set only here, once the screen is free; the preview path sets it to
      // false.
      isCanGetReward = true;
      ShowPanel();
      break;
    }
    co_await engine::WaitForSeconds(kPoll);
  }
  pending_ = {};
}

// ---- the pop-up ------------------------------------------------------------------------------------

bool StarRewardPanel::IsOpen() const {
  engine::GameObject* p = panelObj.get();
  return p && p->activeSelf();
}

void StarRewardPanel::ShowPanel() {
  // This pointer into the reward table doubles as the unpaid mark: GetReward clears it, and
  // without it pays nothing.
  starReward = StepAt(curStar);
  if (!starReward) {
    Log::Warn("StarRewardPanel: no step at {} stars", curStar);
    return;
  }
  PanelStatus::IsPopUpShow(true, this);
  if (engine::Text* t = starLvText.get()) t->SetText("x" + std::to_string(curStar));

  const std::vector<ResourcesReward>& rewards = starReward->starRewards;
  if (ResItemUI* tmpl = itemPrefab.get()) {
    engine::Transform* parent = tmpl->transform()->parent();
    // Rows are reused between openings and only added: for three rewards a fresh list gets two
    // clones. If a clone fails, the loop stops and the rewards past the last row are not drawn,
    // though GetReward still pays them.
    while (resItemUIList.size() < rewards.size()) {
      ResItemUI* line = engine::Instantiate(tmpl, parent);
      if (!line) break;
      resItemUIList.emplace_back(line);
    }
  }
  // The previous step may have used more rows, so every row is hidden before the needed ones are
  // filled.
  for (const engine::Ref<ResItemUI>& line : resItemUIList) Show(line.get(), false);
  UIServices& hub = UIServices::Current();
  for (size_t i = 0; i < rewards.size() && i < resItemUIList.size(); ++i) {
    ResItemUI* line = resItemUIList[i].get();
    if (!line) continue;
    line->ShowResItem(rewards[i].resourceType, hub.ResourcesShowTips(rewards[i].resourceType, rewards[i].rewardValue, 0));
    Show(line, true);
  }

  if (engine::Text* t = namtipsText.get()) t->SetText(isCanGetReward ? kClaimCaption : kPreviewCaption);
  // The two claim buttons and the "keep collecting" button exclude each other, following the mode.
  Show(claimBtn.get(), isCanGetReward);
  Show(adsClaimBtn.get(), isCanGetReward);
  Show(noClaimBtn.get(), !isCanGetReward);
  if (isCanGetReward) {
    Show(adsFreeStatus.get(), true);
    Show(adsNormalStatus.get(), false);
    Show(adsTicketStatus.get(), false);
  }
  Show(mask.get(), true);
  Show(panelObj.get(), true);
}

void StarRewardPanel::HidePanel() {
  // Besides closing, this cancels a waiting offer, so a caller that wants another one must call
  // OfferPending afterwards, as GetReward does.
  isStartShow = false;
  isCanGetReward = false;
  if (pending_) StopRoutine(pending_);
  pending_ = {};
  PanelStatus::IsPopUpShow(false, this);
  Show(mask.get(), false);
  Show(panelObj.get(), false);
  // The rest runs on closing this one step, in claim and preview alike. It reads curStar, so
  // curStar must still name the step being closed. Work meant for every close belongs above this
  // return.
  if (curStar != kWingStep) return;
  UIServices::Current().TipsUnlockCrematoriumCamera();
  if (HandGuide* hand = handGuide.get()) {
    // The hand is placed at the middle of the screen: 1080 by 1920 gives (540, 960).
    const engine::Vector3 centre(static_cast<float>(engine::Screen::width()) * 0.5f,
                                 static_cast<float>(engine::Screen::height()) * 0.5f, 0.0f);
    hand->ShowHandGuide(centre, engine::Vector3(0, 0, 0), false);
  }
}

void StarRewardPanel::GetReward(int times) {
  // A second press in the same frame finds the step gone and pays nothing.
  const StarReward* step = starReward;
  if (!step) return;
  // Kept in a local because OfferPending below moves curStar on to the next step.
  const int star = curStar;
  starReward = nullptr;
  // Closed first: a chest among the rewards opens over the play screen, not over this panel,
  // whose close would otherwise take the chest's pop-up flag.
  HidePanel();
  UIServices& hub = UIServices::Current();
  for (const ResourcesReward& r : step->starRewards) {
    // Multiplied in 64 bits and then clamped: 1,500,000,000 doubled is 3,000,000,000, which does
    // not fit an int and is paid as 2,147,483,647. A negative amount becomes 0.
    const int64_t amount = int64_t{r.rewardValue} * times;
    hub.GetReward(r.resourceType, static_cast<int>(std::clamp<int64_t>(amount, 0, std::numeric_limits<int>::max())),
                  ResourcesChannel::StarReward, 0);
  }
  // Must be written before OfferPending, which would otherwise find this same step untaken and
  // offer it again.
  engine::PlayerPrefs::SetInt(kTakenKey + std::to_string(World()) + std::to_string(star), 1);
  // A star earned while this one waited is offered next.
  OfferPending();
}

// ---- buttons --------------------------------------------------------------------------------------

void StarRewardPanel::HidePanelBtnOnClick() {
  // Closing an offer counts as a plain claim at the single amount; closing a preview only hides
  // the panel.
  if (isCanGetReward) GetReward(1);
  else HidePanel();
}

void StarRewardPanel::GetRewardBtnOnClick() {
  if (isCanGetReward) GetReward(1);
}

void StarRewardPanel::AdsRewardBtnOnClick() {
  if (!isCanGetReward) return;
  engine::Ref<StarRewardPanel> self(this);
  // The double amount is paid from the callback, not on the press, and the Ref covers a panel
  // destroyed in the meantime.
  UIServices::Current().PlayAd(kDoublePlacement, [self] {
    if (StarRewardPanel* p = self.get()) p->GetReward(2);
  });
}

// ---- events ---------------------------------------------------------------------------------------

bool StarRewardPanel::HandleEvent(uint32_t key, const ParamList* /*paramList*/) {
  if (key == GameEventKey::SceneStarUpdate) {
    OfferPending();
  } else if (key == GameEventKey::ShowStarRewardPanel) {
    // An earned step takes precedence over the preview and goes through the usual wait for a free
    // screen.
    if (UntakenStepUpTo(WorldStars()) != 0) {
      OfferPending();
      return true;
    }
    // Nothing to claim: the next step not yet taken, in the table's order, as a preview.
    const GameData* gd = Data();
    if (!gd) return true;
    // With steps at 3 and 6, four stars and 3 taken, the preview shows step 6. When every step is
    // taken, nothing opens.
    for (const StarReward& step : gd->starRewards) {
      if (IsHasGotReward(step.starCount)) continue;
      isCanGetReward = false;
      curStar = step.starCount;
      ShowPanel();
      break;
    }
  }
  return true;
}
