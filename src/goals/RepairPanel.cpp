/*
 * Runs one renovation purchase from marker tap to payout. The event handler unpacks the tapped
 * point, ShowPanel copies its step's cost and rewards into the panel and fills the rows, and the
 * repair button charges that copy, pays the rewards and tells the point to move on. The shared
 * pop-up flag is raised on opening and lowered on closing, so the dialog does not open over
 * another pop-up.
 */
#include "goals/RepairPanel.h"

#include <any>

#include "config/G.h"
#include "core/GameEventKey.h"
#include "core/LogicNodeMgr.h"
#include "core/MissionConditionType.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/scene/Instantiate.h"
#include "ui/PanelStatus.h"
#include "ui/ToastManager.h"

namespace {
void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// How an amount reads in a row: offline time in minutes, everything else as a number.
std::string ShowTips(ResourcesType type, int count) {
  const std::string s = G::FormatNum(count);
  return type == ResourcesType::OfflineTime ? s + " min" : s;
}

void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
  if (engine::Text* text = t.get()) text->SetText(s);
}
}  // namespace

void RepairPanel::Awake() {
  Show(panelObj.get(), false);
  Show(mask.get(), false);
  // The button callbacks hold a Ref and look it up on each click, so a click after the panel is
  // gone does nothing.
  engine::Ref<RepairPanel> self(this);
  if (engine::Button* b = repairBtn.get()) b->onClick.AddListener([self] {
      if (RepairPanel* p = self.get()) p->RepairBtnOnClick();
    });
  if (engine::Button* b = hideBtn.get()) b->onClick.AddListener([self] {
      if (RepairPanel* p = self.get()) p->HideBtnOnClick();
    });
  // The template is hidden and becomes row 0, so cloning starts with the second reward.
  if (ResItemUI* row = itemPrefab.get()) {
    row->gameObject()->SetActive(false);
    resItemUIList.assign(1, itemPrefab);
  }
  LogicNodeMgr::Instance()->AttachListener(GameEventKey::ShowRepairPanel, this);
  attached_ = true;
}

void RepairPanel::OnDestroy() {
  // At shutdown the bus may already be gone, so it is asked for only while it is still
  // initialised.
  if (attached_ && LogicNodeMgr::IsInitialized())
    LogicNodeMgr::Instance()->DetachListener(GameEventKey::ShowRepairPanel, this);
  attached_ = false;
}

bool RepairPanel::IsOpen() const {
  const engine::GameObject* p = panelObj.get();
  return p && p->activeSelf();
}

void RepairPanel::ShowPanel(RestorePoint* point) {
  if (PanelStatus::IsPopUpShow()) return;
  const RepairEvent* step = point ? point->GetMsg() : nullptr;
  // A marker shows only with a step; without one there is nothing to offer.
  if (!step) return;
  PanelStatus::IsPopUpShow(true, this);
  restorePoint = point;
  SetText(titleText, point->GetName());
  SetText(tipsNameText, "Renovate " + point->GetName());
  SetText(tipsLvText, "Lv." + std::to_string(point->GetCurLv()));
  // Copied because the step belongs to the point, which clears it in FinishCurEvent; the button
  // then charges and pays exactly what was shown.
  repairUsed = step->repairUsed;
  repairRewards = step->repairRewards;
  if (ResItemUI* cost = exchangeItem.get())
    cost->ShowResItem(repairUsed.resourceType, ShowTips(repairUsed.resourceType, repairUsed.useValue));
  ResItemUI* tpl = itemPrefab.get();
  // Rows are kept between openings and the list only grows: three rewards on a fresh panel add two
  // clones to the template. A failed clone ends the loop, and the fill below stops at the rows
  // that exist.
  while (tpl && resItemUIList.size() < repairRewards.size()) {
    ResItemUI* row = engine::Instantiate(tpl, tpl->transform()->parent());
    if (!row) break;
    resItemUIList.emplace_back(row);
  }
  // An earlier step may have filled more rows than this one needs, so all go dark before the used
  // ones are lit.
  for (const auto& row : resItemUIList)
    if (ResItemUI* r = row.get()) r->gameObject()->SetActive(false);
  for (size_t i = 0; i < repairRewards.size() && i < resItemUIList.size(); ++i) {
    ResItemUI* row = resItemUIList[i].get();
    if (!row) continue;
    const ResourcesReward& reward = repairRewards[i];
    row->gameObject()->SetActive(true);
    row->ShowResItem(reward.resourceType, ShowTips(reward.resourceType, reward.rewardValue));
  }
  Show(mask.get(), true);
  Show(panelObj.get(), true);
}

void RepairPanel::RepairBtnOnClick() {
  RestorePoint* point = restorePoint.get();
  if (!point) return;
  UIServices& hub = UIServices::Current();
  // A refused payment ends here with the dialog still open: no reward, no finished step and no
  // mission count.
  if (!hub.UseResources(repairUsed.resourceType, repairUsed.useValue, kChannel)) {
    ToastManager::Show("Not enough resources :(", 1.0f, repairUsed.resourceType);
    return;
  }
  for (const ResourcesReward& reward : repairRewards) hub.GetReward(reward.resourceType, reward.rewardValue, kChannel, 0);
  point->FinishCurEvent();
  HideBtnOnClick();
  LogicNodeMgr::Instance()->SendEvent(GameEventKey::UpdateMission, ParamList{MissionConditionType::RenovateCount, 1});
}

void RepairPanel::HideBtnOnClick() {
  PanelStatus::IsPopUpShow(false, this);
  Show(panelObj.get(), false);
  Show(mask.get(), false);
}

bool RepairPanel::HandleEvent(uint32_t key, const ParamList* params) {
  if (key != GameEventKey::ShowRepairPanel || !params || params->empty()) return true;
  // The pointer form of any_cast gives null instead of throwing on another type, so the sender
  // must pack exactly a RestorePoint* for the dialog to open.
  if (RestorePoint* const* point = std::any_cast<RestorePoint*>(&(*params)[0])) ShowPanel(*point);
  return true;
}
