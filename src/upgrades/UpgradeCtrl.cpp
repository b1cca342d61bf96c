/*
 * Works through one remembered model: a selection points m_curSelectBuding at it, and later
 * level-ups, purchases and refreshes act on that pointer. InitValue has to run first, because it
 * makes the models and attaches the listeners; OnDestroy detaches them. m_bIsSelecte separately
 * records whether the panel is showing: refreshes need both flag and pointer, level-ups and
 * purchases only the pointer.
 */
#include "upgrades/UpgradeCtrl.h"

#include <any>
#include <initializer_list>
#include <optional>

#include "config/UpgradeRecords.h"
#include "core/GameEventKey.h"
#include "core/Log.h"
#include "core/LogicNodeMgr.h"
#include "core/UIServices.h"
#include "goals/RepairCtrl.h"
#include "upgrades/CemeteryBuilding.h"
#include "upgrades/CostStatus.h"
#include "upgrades/EmbalmingBuilding.h"
#include "upgrades/FarewellBuilding.h"
#include "upgrades/HallBuilding.h"
#include "upgrades/ParkingBuilding.h"
#include "upgrades/StaffBuilding.h"
#include "upgrades/VaultBuilding.h"
#include "upgrades/WingBuildings.h"

namespace {

// Attaching and detaching both walk this table, so they cannot drift apart. A key added here also
// needs a case in HandleEvent, or it ends in the default branch.
constexpr uint32_t kKeys[] = {GameEventKey::BuildingUpgrade, GameEventKey::SelectBuilding,
                              GameEventKey::UpdateBuidingUI,  GameEventKey::UnitUpgrade,
                              GameEventKey::HideUpgradePanel, GameEventKey::ShowUpgradePanel};

template <class T>
std::optional<T> Param(const ParamList* params, size_t i) {
  if (!params || i >= params->size()) return std::nullopt;
  // The pointer form of any_cast yields null on a mismatch instead of throwing. The type must
  // match exactly: a long holding 12 is not found as an int.
  if (const T* v = std::any_cast<T>(&(*params)[i])) return *v;
  return std::nullopt;
}

// The card sends its status as the enum; a developer button may send its number.
std::optional<CostStatus> StatusParam(const ParamList* params, size_t i) {
  if (auto status = Param<CostStatus>(params, i)) return status;
  if (auto number = Param<int>(params, i)) return static_cast<CostStatus>(*number);
  return std::nullopt;
}

// Only the building id is required. [12] decodes to building 12, tag 0 and no manager tab; [12, 3,
// true] fills all three; an empty list gives nothing.
struct SelectBuildingMsg {
  int buildingId = 0;
  int unitTag = 0;  // none: no tab forced
  bool managerTab = false;

  static std::optional<SelectBuildingMsg> Decode(const ParamList* params) {
    const auto building = Param<int>(params, 0);
    if (!building) return std::nullopt;
    SelectBuildingMsg msg{*building};
    msg.unitTag = Param<int>(params, 1).value_or(0);
    // params cannot be null here, since a null list has already failed the building id check.
    if (params->size() >= 3) msg.managerTab = Param<bool>(params, 2).value_or(false);
    return msg;
  }
};

}  // namespace

UpgradeCtrl::UpgradeCtrl(std::unique_ptr<UpgradeFacilities> facilities)
    : facilities_(facilities ? std::move(facilities) : std::make_unique<UpgradeFacilities>()) {}

// Defined here because the header only forward-declares the building classes, and unique_ptr needs
// the complete types to delete them.
UpgradeCtrl::~UpgradeCtrl() = default;

void UpgradeCtrl::InitValue() {
  UpgradeFacilities& scene = *facilities_;
  parkingBuilding = std::make_unique<ParkingBuilding>(scene);
  hallBuilding = std::make_unique<HallBuilding>(scene);
  farewellBuilding = std::make_unique<FarewellBuilding>(scene);
  embalmingBuilding = std::make_unique<EmbalmingBuilding>(scene);
  cemeteryBuilding = std::make_unique<CemeteryBuilding>(scene);
  staffBuilding = std::make_unique<StaffBuilding>(scene);
  vaultBuilding = std::make_unique<VaultBuilding>(scene);
  // The renovation points take their records and saved steps before the units are placed.
  RepairCtrl::Instance().IninValue();

  for (BuildingBase* model : {ModelOf(10), ModelOf(11), ModelOf(12), ModelOf(13), ModelOf(14), ModelOf(15), ModelOf(16)})
    if (model) model->InitShowUnitBuilding();
  if (scene.IsCrematoriumUnlocked(UIServices::Current().WorldID())) InitCrematorium();

  for (uint32_t key : kKeys) LogicNodeMgr::Instance()->AttachListener(key, this);
  attached_ = true;

  UpdateBuildingMessage();
  UpdateBuildingStatus();
}

// Returns a borrowed pointer; the unique_ptr fields keep ownership. An id of 17 to 21 gives null
// while the wing's fields are empty, hence the test at each call.
BuildingBase* UpgradeCtrl::ModelOf(int buildingId) const {
  switch (buildingId) {
    case 10: return parkingBuilding.get();
    case 11: return hallBuilding.get();
    case 12: return farewellBuilding.get();
    case 13: return embalmingBuilding.get();
    case 14: return cemeteryBuilding.get();
    case 15: return staffBuilding.get();
    case 16: return vaultBuilding.get();
    case 17: return memorialBuilding.get();
    case 18: return cremationBuilding.get();
    case 19: return cremationIdleBuilding.get();
    case 20: return boneAshBuilding.get();
    case 21: return whiteCarBuilding.get();
    default: return nullptr;
  }
}

void UpgradeCtrl::InitCrematorium() {
  // The wing's models come with the open wing, once, in their fixed order.
  if (!memorialBuilding) {
    UpgradeFacilities& scene = *facilities_;
    memorialBuilding = std::make_unique<MemorialBuilding>(scene);
    cremationBuilding = std::make_unique<CremationBuilding>(scene);
    cremationIdleBuilding = std::make_unique<CremationIdleBuilding>(scene);
    boneAshBuilding = std::make_unique<BoneAshBuilding>(scene);
    whiteCarBuilding = std::make_unique<WhiteCarBuilding>(scene);
  }
  // Runs on repeated calls too: the models are kept, so a selected wing model stays valid, but
  // their units are shown again.
  for (int id = 17; id <= 21; ++id)
    if (BuildingBase* model = ModelOf(id)) model->InitShowUnitBuilding();
}

void UpgradeCtrl::UpdateBuildingMessage() {
  for (int id = 10; id <= 21; ++id)
    if (BuildingBase* model = ModelOf(id)) model->UpdateBuildingMessage();
}

void UpgradeCtrl::UpdateBuildingStatus() {
  for (int id = 10; id <= 16; ++id)
    if (BuildingBase* model = ModelOf(id)) model->UpdateBuildingStatus();
  // The null test alone would not do: wing models stay once made, while the lock is asked for the
  // current world.
  if (!facilities_->IsCrematoriumUnlocked(UIServices::Current().WorldID())) return;
  for (int id = 17; id <= 21; ++id)
    if (BuildingBase* model = ModelOf(id)) model->UpdateBuildingStatus();
}

void UpgradeCtrl::UpdateView() {
  if (m_curSelectBuding && m_bIsSelecte) m_curSelectBuding->UpdateUIView(false, 0, false);
}

void UpgradeCtrl::SelectBuilding(int buildingId, int unitTag, bool managerTab) {
  m_bIsSelecte = true;
  // An id outside 10 to 21 skips the lookup and shows the earlier selection again: after building
  // 12, an id of 0 reopens 12. With nothing selected yet, nothing is shown.
  if (buildingId >= 10 && buildingId <= 21) {
    BuildingBase* model = ModelOf(buildingId);
    // A building this world has no model for leaves the selection as it was, and shows nothing.
    if (!model) return;
    m_curSelectBuding = model;
  }
  if (m_curSelectBuding) m_curSelectBuding->UpdateUIView(true, unitTag, managerTab);
}

void UpgradeCtrl::LevelUp(bool paidWithDiamonds) {
  BuildingBase* model = m_curSelectBuding;
  if (!model) return;
  // Diamonds have paid: the row's coins are not charged. A refused level-up leaves the row's
  // price as it was, so the next try is not free.
  BuildingDataTable* row = model->buildingDataTable;
  // Read before the cost is zeroed. With a price of 500, a refused diamond level-up puts 500 back,
  // and on this same row even if the model has switched rows.
  const int price = row ? row->upgradeCost : 0;
  if (paidWithDiamonds) model->SetBuildingCost(0);
  // Upgarde() must stay first in the condition: && stops at the first false, so testing
  // paidWithDiamonds before it would skip every coin level-up.
  if (!model->Upgarde() && paidWithDiamonds && row) row->upgradeCost = price;
}

bool UpgradeCtrl::HandleEvent(uint32_t key, const ParamList* paramList) {
  switch (key) {
    case GameEventKey::BuildingUpgrade:
      // The building id in parameter 0 is not read; the selected model is levelled. A missing flag
      // means coins.
      LevelUp(Param<bool>(paramList, 1).value_or(false));
      return true;
    case GameEventKey::SelectBuilding: {
      const auto msg = SelectBuildingMsg::Decode(paramList);
      if (!msg) {
        Log::Error("UpgradeCtrl::->HandleEvent : SelectBuilding param1 is null");
        return false;
      }
      SelectBuilding(msg->buildingId, msg->unitTag, msg->managerTab);
      return true;
    }
    case GameEventKey::UpdateBuidingUI:
      if (m_bIsSelecte && m_curSelectBuding) m_curSelectBuding->UpdateUIView(false, 0, false);
      return true;
    case GameEventKey::UnitUpgrade: {
      const auto dataId = Param<int>(paramList, 0);
      const auto status = StatusParam(paramList, 1);
      // An incomplete purchase is dropped, yet the event still counts as handled.
      if (m_curSelectBuding && dataId && status) m_curSelectBuding->UpgardeUnit(*dataId, *status);
      return true;
    }
    case GameEventKey::ShowUpgradePanel:
      // Without a selection the flag stays as it was. Hiding clears only the flag, so showing the
      // panel again resumes the same building.
      if (m_curSelectBuding) m_bIsSelecte = true;
      return true;
    case GameEventKey::HideUpgradePanel:
      m_bIsSelecte = false;
      return true;
    default: return false;
  }
}

int UpgradeCtrl::GetListenerPriority(uint32_t /*eventKey*/) { return 0; }

// Has to run before destruction, as the destructor does not detach. Clearing attached_ first makes
// a second call do nothing, and the IsInitialized test keeps a late call from using a bus that is
// already gone.
void UpgradeCtrl::OnDestroy() {
  if (!attached_) return;
  attached_ = false;
  if (!LogicNodeMgr::IsInitialized()) return;
  for (uint32_t key : kKeys) LogicNodeMgr::Instance()->DetachListener(key, this);
}
