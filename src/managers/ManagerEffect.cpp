/*
 * Maps a configured effect key to the DirectorManager field it changes, through a constant table
 * and one lookup. Callers get a pointer to a row and do the writing themselves, following the
 * row's rule and default. The table holds member pointers, not values, so no DirectorManager has
 * to exist for a lookup.
 */
#include "managers/ManagerEffect.h"

#include <array>

#include "managers/DirectorManager.h"

namespace {
using D = DirectorManager;
using R = EffectRule;
// Columns follow the member order of ManagerEffect. The default matters most for Additive rows:
// managers worth 0.2 and 0.3 give 1.5 from a default of 1, but 0.5 from a default of 0. The array
// takes its size from the rows, so a new effect needs only a new row with a key not used yet.
constexpr std::array kEffects{
    ManagerEffect{"all_module_income", &D::allModuleChargeRatio, R::OnePlus, 1, "gain_cemetery1"},
    ManagerEffect{"parking_income", &D::parkingLogChargeRatio, R::OnePlus, 1, "gain_parking"},
    ManagerEffect{"reception_income", &D::receptionChargeRatio, R::OnePlus, 1, "gain_hall2"},
    ManagerEffect{"reception_flower_income", &D::receptionFlowerChargeRatio, R::OnePlus, 1, "gain_hall3"},
    ManagerEffect{"church_income", &D::churchChargeRatio, R::OnePlus, 1, "gain_church1"},
    ManagerEffect{"morgue_jewel_income", &D::JewelChargeRatio, R::OnePlus, 1, "gain_embalming3"},
    ManagerEffect{"church_pianoplayer_income", &D::pianoplayerChargeRatio, R::OnePlus, 1, "gain_church2"},
    ManagerEffect{"morgue_income", &D::morgueChargeRatio, R::OnePlus, 1, "gain_embalming1"},
    ManagerEffect{"stafflounge_income", &D::staffLoungeChargeRatio, R::OnePlus, 1, "gain_staff2"},
    ManagerEffect{"cemetery_income", &D::cemeteryChargeRatio, R::OnePlus, 1, "gain_cemetery2"},
    ManagerEffect{"electric_vehicle_income", &D::electricVehicleChargeRatio, R::OnePlus, 1, "gain_cemetery3"},
    ManagerEffect{"vault_income", &D::vaultChargeRatio, R::OnePlus, 1, "gain_vault"},
    ManagerEffect{"memorial_income", &D::memorialCharge, R::Additive, 1, "gain_cemetery1"},
    ManagerEffect{"cremator_income", &D::cremationCharge, R::Additive, 1, "gain_cemetery1"},
    ManagerEffect{"crematorIdle_income", &D::cremationIdleCharge, R::Additive, 1, "gain_cemetery1"},
    ManagerEffect{"buggy_income", &D::buggyCharge, R::Additive, 1, "gain_cemetery1"},
    ManagerEffect{"reception_new_customer", &D::receptionNewCustomerRatio, R::Set, 0, "gain_hall1"},
    ManagerEffect{"morgue_jewel_drop", &D::morgueJewelDropRatio, R::OnePlus, 1, "gain_embalming2"},
    ManagerEffect{"stafflounge_move_speed", &D::staffLoungeMoveSpeedRatio, R::OnePlus, 1, "gain_staff1"},
    ManagerEffect{"cemetery_efficiency", &D::cemeteryEfficiencyRatio, R::OnePlus, 1, "gain_cemetery1"},
    ManagerEffect{"memorial_efficiency", &D::memorialEfficiency, R::Additive, 1, "gain_cemetery1"},
    ManagerEffect{"cremator_Ash_efficiency", &D::cremationAshEfficiency, R::Additive, 1, "gain_cemetery1"},
    ManagerEffect{"customer_walk_speed_addition", &D::customerWalkSpeedaddition, R::Additive, 0, "gain_cemetery1"},
    ManagerEffect{"upgrade_cost_reduction", &D::upgradeCostReduction, R::Additive, 0, "gain_cemetery1"},
};
}  // namespace

const ManagerEffect* FindManagerEffect(std::string_view key) {
  // The whole key must match, case included, as in "cremator_Ash_efficiency"; on a duplicate the
  // earlier row would win. The returned row has static storage, so callers may keep the pointer
  // and must not delete it.
  for (const ManagerEffect& e : kEffects)
    if (e.key == key) return &e;
  return nullptr;
}
