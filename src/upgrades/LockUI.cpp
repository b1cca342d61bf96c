/*
 * Signs register themselves in the static table by building and take turns there: the lowest
 * outstanding level stands and the rest stay dark. Awake reads the tutorial flag, OnEnable and
 * Start register, and UpdateStatus retires the signs a new level satisfies. Each change to a
 * building's list ends in ShowNextOnly, which lets its signs redraw. The table holds raw pointers,
 * so a sign has to leave it in OnDestroy.
 */
#include "upgrades/LockUI.h"

#include <algorithm>
#include <string>

#include "core/UIServices.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Text.h"

namespace {
void Activate(const engine::Ref<engine::GameObject>& go, bool on) {
  if (engine::GameObject* g = go.get()) g->SetActive(on);
}
bool TutorialDone() {
  return engine::PlayerPrefs::GetInt("NewbieGuide" + std::to_string(UIServices::Current().WorldID()), 0) == 1;
}
}  // namespace

std::string LockUI::SignText(BuildingType building, int level) {
  const std::string name(BuildingWord(building));
  const bool oneLine = building == BuildingType::WhiteCar || building == BuildingType::Parking;
  return (oneLine ? "Need " : "Need\n") + name + "\nlevel " + std::to_string(level);
}

void LockUI::Register() {
  std::vector<LockUI*>& signs = buildingLockDic[buildingType];
  // OnEnable and Start both come here and an object can be enabled again, so a sign already listed
  // is not added twice.
  if (std::find(signs.begin(), signs.end(), this) == signs.end()) signs.push_back(this);
  ShowNextOnly(buildingType);
}

// Retired signs (isHide) no longer count. With signs for levels 2, 4 and 4, the 2 stands first;
// once it retires, the 4 that registered earlier is next.
bool LockUI::IsNext() const {
  auto it = buildingLockDic.find(buildingType);
  if (it == buildingLockDic.end()) return true;
  for (const LockUI* other : it->second) {
    if (other == this || other->isHide) continue;
    if (other->focusOnBuildingLevel < focusOnBuildingLevel) return false;
    // Two signs for one level: the first registered stands.
    if (other->focusOnBuildingLevel == focusOnBuildingLevel) {
      const auto& list = it->second;
      if (std::find(list.begin(), list.end(), other) < std::find(list.begin(), list.end(), this)) return false;
    }
  }
  return true;
}

void LockUI::ShowTip(bool level) {
  levelShown_ = level;
  const bool next = isHide || IsNext();
  Activate(levelTip, next && level);
  Activate(lockTip, next && !level);
}

void LockUI::ShowNextOnly(BuildingType building) {
  auto it = buildingLockDic.find(building);
  if (it == buildingLockDic.end()) return;
  // Each sign repeats its own last choice of board, so only the question of whose turn it is gets
  // decided anew.
  for (LockUI* sign : it->second) sign->ShowTip(sign->levelShown_);
}

// The tutorial's mode is known before the sign first shows, so that a level update that comes
// before this sign's start cannot take a sign the tutorial still holds.
void LockUI::Awake() {
  IsNewbie = !TutorialDone();
  levelShown_ = !IsNewbie;
}

void LockUI::OnEnable() {
  Register();
  if (isShow && !IsNewbie) LeveLTipStatus(true);
}

void LockUI::Start() {
  Register();
  if (!IsNewbie) {
    for (const engine::Ref<engine::GameObject>& obj : hideShowObjs)
      if (obj) StartRoutine(HideLater(obj));
  } else {
    ShowTip(false);
  }
  if (auto* label = gameObject()->GetComponentInChildren<engine::Text>(true))
    label->SetText(SignText(buildingType, focusOnBuildingLevel));
}

engine::Routine LockUI::HideLater(engine::Ref<engine::GameObject> obj) {
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  // Resolved again after the wait, because the object may have been destroyed in those two frames.
  if (engine::GameObject* g = obj.get()) g->SetActive(false);
}

void LockUI::OnDestroy() {
  auto it = buildingLockDic.find(buildingType);
  if (it == buildingLockDic.end()) return;
  std::erase(it->second, this);
  if (it->second.empty()) {
    buildingLockDic.erase(it);
    // The erase has invalidated the iterator, and no sign is left to redraw.
    return;
  }
  ShowNextOnly(buildingType);
}

// Passing false releases the held-back objects. The sign itself is destroyed only if isHide was
// set before the call, as UpdateStatus does.
void LockUI::LeveLTipStatus(bool enable) {
  if (!isShow) gameObject()->SetActive(false);
  ShowTip(enable);
  if (!enable)
    for (const engine::Ref<engine::GameObject>& obj : hideShowObjs) Activate(obj, true);
  if (isHide) engine::Destroy(gameObject());
}

void LockUI::UpdateStatus(int buildingId, int buildingLevel) {
  auto it = buildingLockDic.find(static_cast<BuildingType>(buildingId));
  if (it == buildingLockDic.end()) return;
  // A sign leaves the table when it is destroyed, at the end of the frame; walk a copy.
  const std::vector<LockUI*> signs = it->second;
  for (LockUI* sign : signs) {
    // Reaching level 3 retires the signs for levels 1 to 3 and leaves the one for 4. The isHide
    // test keeps a repeated call from retiring a sign twice before it is destroyed.
    if (sign->IsNewbie || sign->focusOnBuildingLevel > buildingLevel || sign->isHide) continue;
    sign->isHide = true;
    sign->LeveLTipStatus(false);
  }
  // The retired signs are still in the table but IsNext already skips them, so the following sign
  // appears within this call.
  ShowNextOnly(static_cast<BuildingType>(buildingId));
}

void LockUI::NewbieGuideAfter_(LockUI* sign) {
  // Signs for level 2 and up turn to the text board, while one for level 1 goes on with the lock
  // board. Clearing IsNewbie is what lets UpdateStatus retire the sign from now on.
  sign->ShowTip(sign->focusOnBuildingLevel > 1);
  sign->IsNewbie = false;
  for (const engine::Ref<engine::GameObject>& obj : sign->hideShowObjs) Activate(obj, false);
}

void LockUI::NewbieGuideAfter() {
  for (auto& [building, signs] : buildingLockDic)
    for (LockUI* sign : signs) NewbieGuideAfter_(sign);
}
