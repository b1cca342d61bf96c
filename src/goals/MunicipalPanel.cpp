/*
 * Shows the municipal milestones as a scrolling bar with one marker each, and lets the player
 * claim them singly or doubled after an ad. Start binds the buttons and events and builds the
 * markers some frames later; from then on UpdateProgress redraws from the missions MissionMgr
 * holds. A claim goes out as an event to MissionMgr, which pays and changes the state, and the
 * panel then redraws and glides along the bar. The panel keeps only display state, such as the
 * markers and whether a claim is open.
 */
#include "goals/MunicipalPanel.h"

#include <algorithm>

#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "core/Timer.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "goals/Mission.h"
#include "goals/MissionMgr.h"
#include "services/GameGAEvent.h"
#include "ui/PanelStatus.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
  if (engine::Button* button = b.get()) button->gameObject()->SetActive(on);
}

// Null for a component that is gone or whose transform is not a RectTransform, so callers test the
// result.
engine::RectTransform* RectOf(engine::Component* c) {
  return engine::Alive(c) ? dynamic_cast<engine::RectTransform*>(c->transform()) : nullptr;
}

// A claimed milestone still counts as reached, otherwise the bar would shrink after a claim.
bool Reached(const Mission& m) {
  return m.m_missionState == MissionState::HasFinishedButNoGetRewards || m.m_missionState == MissionState::HasGotRewards;
}

// A card reward shows the portrait of the manager it pays.
std::string PortraitOf(int directorId) {
  if (const GameData* gd = G::dc.gd.get())
    for (const DirectorData& d : gd->directorDatas)
      if (d.id == directorId) return "UI/Director/" + d.headIconName;
  return {};
}

// UpdateGetReward hides the amount for these types.
bool IsChest(ResourcesType t) {
  return t == ResourcesType::FreeChest || t == ResourcesType::RareChest || t == ResourcesType::EpicChest;
}
}  // namespace

// Gives each of the n milestones an equal share of the bar, however far apart their targets are,
// and fills the current share in proportion. With n = 4, k = 1, prev = 10, next = 30 and p = 20
// that is 0.25 + 0.25 * 10 / 20 = 0.375.
float MunicipalPanel::Fill(int k, int n, int p, int prev, int next) {
  if (n <= 0 || k >= n) return 1;
  const float step = 1.0f / static_cast<float>(n);
  // Equal targets leave no span to divide: the step counts as filled.
  if (next <= prev) return step * static_cast<float>(k + 1);
  return step * static_cast<float>(p - prev) / static_cast<float>(next - prev) + step * static_cast<float>(k);
}

// Stays at the left edge up to c = 1, moves by 1/m at c = 2, then goes on in steps of 1/(m - 2).
// For c = 4 and m = 6 that is 1/6 + 2/4, about 0.67.
float MunicipalPanel::ScrollX(int c, int m) {
  if (m <= 0 || c <= 1) return 0;
  const float first = 1.0f / static_cast<float>(m);
  // The m <= 2 test also keeps the division below from dividing by zero.
  if (c == 2 || m <= 2) return first;
  return first + static_cast<float>(c - 2) / static_cast<float>(m - 2);
}

// ---- set-up ----------------------------------------------------------------------------------

void MunicipalPanel::Start() {
  // The callbacks hold this reference instead of a bare pointer, so a click, timer or ad that ends
  // after the panel is gone does nothing.
  engine::Ref<MunicipalPanel> self(this);
  auto bind = [&self](engine::Button* b, void (MunicipalPanel::*action)()) {
    if (b) b->onClick.AddListener([self, action] {
        if (MunicipalPanel* p = self.get()) (p->*action)();
      });
  };
  bind(showBtn.get(), &MunicipalPanel::ShowBtnOnClick);
  bind(closeBtn.get(), &MunicipalPanel::CloseBtnOnClick);
  bind(getRewardBtn.get(), &MunicipalPanel::GetRewardBtnOnClick);
  bind(doubleRewardBtn.get(), &MunicipalPanel::DoubleRewardBtnOnClick);
  LogicNodeMgr* bus = LogicNodeMgr::Instance();
  for (uint32_t key : kKeys) bus->AttachListener(key, this);
  attached_ = true;
  // The first icon is given its type here, since UpdateGetReward picks the icon to show by type.
  if (!rewardIcons.empty()) rewardIcons[0].rewardType = ResourcesType::Diamond;
  Timer::FrameTimer(kBuildFrames, [self] {
    if (MunicipalPanel* p = self.get()) p->InitValue();
  });
}

void MunicipalPanel::OnDestroy() {
  // Mirrors Start: a panel that never attached has nothing to take off the bus.
  if (attached_ && LogicNodeMgr::IsInitialized())
    for (uint32_t key : kKeys) LogicNodeMgr::Instance()->DetachListener(key, this);
  attached_ = false;
}

// The missions come up with the hub; a HUD without one has no milestones to show.
MunicipalMission* MunicipalPanel::Milestones() {
  return MissionMgr::IsInitialized() ? MissionMgr::Instance()->GetMunicipalMission() : nullptr;
}

void MunicipalPanel::InitValue() {
  curMunicipalTask = Milestones();
  MunicipalRewardTip* tpl = rewardTip.get();
  // Leaving here keeps built_ false, so later refreshes draw nothing.
  if (!curMunicipalTask || !tpl) return;
  const auto& milestones = curMunicipalTask->missions;
  const int n = static_cast<int>(milestones.size());
  rewardTipList.clear();
  // The marker from the scene serves as the first milestone and as the pattern for the rest, so n
  // milestones need n - 1 copies.
  rewardTipList.emplace_back(tpl);
  while (static_cast<int>(rewardTipList.size()) < n) {
    MunicipalRewardTip* copy = engine::Instantiate(tpl, tpl->transform()->parent());
    // A failed copy leaves fewer markers than milestones, which is why later loops check both
    // counts.
    if (!copy) break;
    copy->gameObject()->SetName(tpl->gameObject()->name() + "_" + std::to_string(rewardTipList.size()));
    rewardTipList.emplace_back(copy);
  }
  const engine::Vector2 size(kStepWidth * static_cast<float>(n), kBarHeight);
  for (engine::Image* bar : {progressBg.get(), progress.get()})
    if (engine::RectTransform* r = RectOf(bar)) r->SetSizeDelta(size);
  // The content holds the bar with its margins, so a long row of milestones scrolls.
  if (engine::ScrollRect* view = scrollRect.get())
    if (engine::RectTransform* content = view->content())
      if (engine::RectTransform* bg = RectOf(progressBg.get()))
        content->SetSizeDelta({size.x + 2 * bg->anchoredPosition().x, content->sizeDelta().y});
  maxRewardCount = n;
  getRewardCount = 0;
  engine::Transform* a = start.get();
  engine::Transform* b = end.get();
  for (int i = 0; i < n && i < static_cast<int>(rewardTipList.size()); ++i) {
    const Mission& m = milestones[static_cast<size_t>(i)];
    MunicipalRewardTip* marker = rewardTipList[static_cast<size_t>(i)].get();
    if (!marker) continue;
    marker->InitValue(m.id, m.conditionValue, m.m_rewardType, m.rewardValue, m.rewardId);
    marker->Show();
    // Marker i stands at (i + 1)/n of the way, the same equal steps Fill uses. With four
    // milestones the first is at a quarter and the last at the end, so the fill touches a marker
    // just when its milestone is reached.
    if (a && b)
      marker->transform()->SetPosition(a->position() + (b->position() - a->position()) *
                                                           (static_cast<float>(i + 1) / static_cast<float>(n)));
    if (m.m_missionState == MissionState::HasGotRewards) ++getRewardCount;
  }
  if (engine::ScrollRect* view = scrollRect.get())
    view->SetNormalizedPosition({GetScrollRectXValue(), view->normalizedPosition().y});
  if (engine::Text* t = tipText.get(); t && n > 0) t->SetText(std::to_string(milestones.back().progressValue));
  // Set last, as it lets UpdateProgress start using the markers.
  built_ = true;
}

// ---- progress --------------------------------------------------------------------------------

void MunicipalPanel::ShowBadge(bool on) {
  engine::Button* b = showBtn.get();
  // The badge is the button's first child, and GetChild(0) needs one to exist.
  if (!b || b->transform()->childCount() == 0) return;
  b->transform()->GetChild(0)->gameObject()->SetActive(on);
}

void MunicipalPanel::UpdateProgress() {
  // A refresh before the markers stand has nothing to draw on; the build reads the same state.
  if (!built_) return;
  curMunicipalTask = Milestones();
  if (!curMunicipalTask || curMunicipalTask->missions.empty()) return;
  const auto& milestones = curMunicipalTask->missions;
  const int n = static_cast<int>(milestones.size());
  // MissionMgr caps each mission's progress at its own target, so earlier milestones stop counting
  // and the last one shows how far the player has come.
  const int p = milestones.back().progressValue;
  // Badge and buttons are switched off first, and the loop turns them on again if it meets a
  // finished, unclaimed milestone.
  ShowBadge(false);
  UpdateBtnStatus(false);
  int k = 0;
  for (int j = 0; j < n; ++j) {
    const Mission& m = milestones[static_cast<size_t>(j)];
    MunicipalRewardTip* marker = j < static_cast<int>(rewardTipList.size()) ? rewardTipList[static_cast<size_t>(j)].get()
                                                                             : nullptr;
    if (m.m_missionState == MissionState::HasGotRewards) {
      if (marker) marker->FinishiGetReward();
    } else if (m.m_missionState == MissionState::HasFinishedButNoGetRewards) {
      if (marker) marker->FinishNotGetReward();
      UpdateBtnStatus(true);
      ShowBadge(true);
    }
    // k is used below as an index too, which relies on the milestones standing in order of rising
    // targets.
    if (Reached(m)) ++k;
  }
  // The targets on either side of the current progress. With targets 10, 30 and 60 and progress
  // 40, k is 2, prev 30 and next 60, and the bar fills to 2/3 + 1/9, about 0.78. Before the first
  // milestone prev is 0.
  const int prev = k > 0 && k <= n ? milestones[static_cast<size_t>(k - 1)].conditionValue : 0;
  const int next = k < n ? milestones[static_cast<size_t>(k)].conditionValue : prev;
  if (engine::Image* fill = progress.get()) fill->SetFillAmount(Fill(k, n, p, prev, next));
  // Shows the progress of the first milestone not yet reached, or of the last one when all are.
  if (engine::Text* t = tipText.get())
    t->SetText(std::to_string(milestones[static_cast<size_t>(std::min(k, n - 1))].progressValue));
  // Comes after the loop, because it looks for the next reward among the markers just updated.
  UpdateGetReward();
}

void MunicipalPanel::UpdateBtnStatus(bool enable) {
  // Both claim buttons check this flag before they act.
  isCanGetReward = enable;
  if (engine::Image* img = getRewardBtnImg.get()) img->SetSprite(enable ? getRewardSprite : nextRewardSprite);
  Show(getRewardBtnTip, enable);
  Show(nextRewardBtnTip, !enable);
  ShowButton(doubleRewardBtn, enable);
  if (enable) Show(freeRewardBtnTip, true);
  // The preference is written as soon as the guide appears, so it is shown once and not again in
  // later sessions. A click on either claim button hides it.
  if (engine::PlayerPrefs::GetInt(G::FIRST_MUNICIPAL_GET_REWARD, 0) != 1) {
    Show(firstGuide, true);
    engine::PlayerPrefs::SetInt(G::FIRST_MUNICIPAL_GET_REWARD, 1);
  }
}

void MunicipalPanel::UpdateGetReward() {
  Show(rewardObj, true);
  const MunicipalRewardTip* next = nullptr;
  // The first marker not yet claimed is the one advertised, whether or not its milestone has been
  // reached.
  for (const auto& ref : rewardTipList)
    if (const MunicipalRewardTip* m = ref.get(); m && !m->isHasGotReward) {
      next = m;
      break;
    }
  const ResourcesType type = next ? next->rewardType : ResourcesType::None;
  // Nothing left to claim ends up here as well, so next is not null below this block.
  if (type == ResourcesType::None) {
    Show(rewardObj, false);
    Show(resourceObj, false);
    return;
  }
  Show(resourceObj, true);
  if (engine::Text* t = rewardCountText.get()) {
    t->SetText(G::FormatNum(next->rewardValue));
    t->gameObject()->SetActive(!IsChest(type));
  }
  RewardIcon::ShowOnly(rewardIcons, type);
  if (type != ResourcesType::RareCard && type != ResourcesType::EpicCard) return;
  for (const RewardIcon& icon : rewardIcons) {
    engine::GameObject* obj = icon.iconObj.get();
    // Only the icon of this card type carries the portrait, in its first child. An icon without a
    // child is passed over.
    if (icon.rewardType != type || !obj || obj->transform()->childCount() == 0) continue;
    engine::GameObject* portrait = obj->transform()->GetChild(0)->gameObject();
    if (auto* image = portrait->GetComponent<engine::Image>())
      image->SetSprite(PortraitOf(next->rewardId));
  }
}

// ---- claims ----------------------------------------------------------------------------------

bool MunicipalPanel::Claim(int multiple) {
  // Takes the first claimable marker, so one click pays one milestone even when several wait.
  MunicipalRewardTip* marker = nullptr;
  for (const auto& ref : rewardTipList)
    if (MunicipalRewardTip* m = ref.get(); m && m->isCanGetReward) {
      marker = m;
      break;
    }
  if (!marker) return false;
  // At once, so the refresh below already sees the milestone claimed.
  LogicNodeMgr::Instance()->SendEventNow(GameEventKey::GetMissionReward, ParamList{marker->missionId, multiple});
  GameGAEvent::Event(UIServices::Current().WorldID(),
                     std::string(GameGAEvent::MUNICIPAL) + ":" + std::to_string(marker->missionId));
  ++getRewardCount;
  // Redraws from the changed state, and leaves the buttons on if another milestone is waiting.
  UpdateProgress();
  // A glide still running from an earlier claim is stopped first, or two routines would set the
  // position in turn.
  StopRoutine("ScrollRectAniamtion");
  StartRoutine(ScrollRectAniamtion(), "ScrollRectAniamtion");
  return true;
}

void MunicipalPanel::GetRewardBtnOnClick() {
  Show(firstGuide, false);
  if (!isCanGetReward) return;
  Claim(1);
}

void MunicipalPanel::DoubleRewardBtnOnClick() {
  Show(firstGuide, false);
  if (!isCanGetReward) return;
  engine::Ref<MunicipalPanel> self(this);
  // Claim looks for its marker again when the ad ends. If the milestone has been claimed
  // meanwhile, it finds none or takes the next claimable one.
  UIServices::Current().PlayAd(kDoublePlacement, [self] {
    if (MunicipalPanel* p = self.get()) p->Claim(2);
  });
}

engine::Routine MunicipalPanel::ScrollRectAniamtion() {
  engine::ScrollRect* view = scrollRect.get();
  if (!view) co_return;
  // Start and goal are fixed once, so the glide runs evenly for kGlideSeconds. The vertical
  // position is read anew each time and kept.
  const float from = view->horizontalNormalizedPosition();
  const float to = GetScrollRectXValue();
  for (float t = 0;;) {
    // Fetched again after each wait, as the view may have been destroyed between frames.
    view = scrollRect.get();
    if (!view) co_return;
    t += engine::Time::deltaTime();
    // Lands exactly on the goal, since the last frame step would usually overshoot it.
    if (t >= kGlideSeconds) {
      view->SetNormalizedPosition({to, view->normalizedPosition().y});
      co_return;
    }
    view->SetNormalizedPosition({from + (to - from) * (t / kGlideSeconds), view->normalizedPosition().y});
    co_await engine::NextFrame();
  }
}

// ---- open and close --------------------------------------------------------------------------

void MunicipalPanel::ShowPanel() {
  // Refreshed before the root is shown, so the panel doesn't open on old values.
  UpdateProgress();
  Show(root, true);
  PanelStatus::IsPopUpShow(true, this);
  isShowStatus = true;
  // Opening jumps straight to the position, while a claim glides there.
  if (engine::ScrollRect* view = scrollRect.get())
    view->SetNormalizedPosition({GetScrollRectXValue(), view->normalizedPosition().y});
  if (MayorUI* mayor = mayorUI.get()) mayor->Show();
}

void MunicipalPanel::ShowBtnOnClick() {
  if (engine::Button* b = showBtn.get())
    if (engine::Transform* guide = b->transform()->Find("FirstGuide")) guide->gameObject()->SetActive(false);
  ShowPanel();
}

// Undoes what ShowPanel reported to PanelStatus, with the same owner.
void MunicipalPanel::CloseBtnOnClick() {
  Show(root, false);
  PanelStatus::IsPopUpShow(false, this);
  isShowStatus = false;
}

// The refresh runs while the panel is closed too, which keeps the badge on the open button up to
// date.
bool MunicipalPanel::HandleEvent(uint32_t key, const ParamList*) {
  if (key == GameEventKey::UpdateMunicipalPanel) UpdateProgress();
  else if (key == GameEventKey::ShowMunicipalPanel) ShowPanel();
  return true;
}
