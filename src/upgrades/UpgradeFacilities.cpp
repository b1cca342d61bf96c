/*
 * Passes requests from the building models on to the scene: a method resolves its engine::Ref with
 * get(), tests the pointer and hands its arguments over unchanged. Nothing is queued or remembered
 * here, so a request made while a reference is empty is lost and not replayed once the reference
 * is set; the references have to be filled before the models run. Questions need an answer even
 * then, so the position queries return false and the buggy count is 0. UpgradeScene picks its
 * target by building type through FacilityOf, the effect and the unlock sound go to singletons,
 * and the other methods have a fixed target.
 */
#include "upgrades/UpgradeFacilities.h"

#include "core/AudioManager.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/BoneAsh.h"
#include "facilities/final_rest/Cremation.h"
#include "facilities/final_rest/CremationIdle.h"
#include "facilities/final_rest/Crematorium.h"
#include "facilities/final_rest/ElectricVehicle.h"
#include "facilities/final_rest/Memorial.h"
#include "facilities/final_rest/WhiteCar.h"
#include "managers/HandBookCtrl.h"
#include "upgrades/UpgradeTips.h"

// The building type and the member often have different names: Hall is the reception, Farewell the
// church, Embalming the morgue. A new facility that should react to UpgradeScene needs a case
// here; a reference alone is not enough. The result can be null for a listed type too, when its
// reference is empty, so callers test it.
SceneBuildBase* UpgradeFacilities::FacilityOf(BuildingType building) const {
  switch (building) {
    case BuildingType::Parking: return parkingLot.get();
    case BuildingType::Hall: return reception.get();
    case BuildingType::Farewell: return church.get();
    case BuildingType::Embalming: return morgue.get();
    case BuildingType::Staff: return staffLounge.get();
    case BuildingType::Vault: return vault.get();
    case BuildingType::Cemetery: return cemetery.get();
    case BuildingType::Memorial: return memorial.get();
    case BuildingType::Cremation: return cremation.get();
    case BuildingType::CremationIdle: return cremationIdle.get();
    case BuildingType::BoneAsh: return boneAsh.get();
    case BuildingType::WhiteCar: return whiteCar.get();
    // The crematorium and the road have members but no case, so they cannot be reached through
    // this lookup.
    default: return nullptr;
  }
}

void UpgradeFacilities::UpgradeScene(BuildingType building, int level, bool isInit) {
  if (SceneBuildBase* facility = FacilityOf(building)) facility->UpgradeScene(level, isInit);
  // This test stands apart from the one above, so an empty parkingLot does not hold the road back.
  // For Parking at level 3 the lot gets UpgradeScene(3, isInit) first and the road then gets the
  // same two values.
  if (building == BuildingType::Parking)
    if (HighWay* road = highWay.get()) road->UpgradeScene(level, isInit);
}

bool UpgradeFacilities::IsCrematoriumUnlocked(int world) const {
  const Crematorium* wing = crematorium.get();
  // The null test has to come before the state is read. In a world other than 1 the answer is
  // false whatever state the wing is in.
  return world == 1 && wing && wing->crematoriumState == CrematoriumState::Unlock;
}

void UpgradeFacilities::AddParking(const SeatActor& record, bool isInit) {
  if (ParkingLot* lot = parkingLot.get()) lot->AddParking(record, isInit);
}

void UpgradeFacilities::ParkingUpgrade(const SeatActor& record) {
  if (ParkingLot* lot = parkingLot.get()) lot->ParkingUpgrade(record);
}

// Without a lot the call stops at the null test and position keeps the caller's value, so it may
// be used only after a true result. The other position queries that return the facility's answer
// work the same way.
bool UpgradeFacilities::ParkingFxPosition(int dataId, engine::Vector3& position) {
  ParkingLot* lot = parkingLot.get();
  return lot && lot->TryGetBuildsPosition(dataId, position);
}

void UpgradeFacilities::AddReceptionistCount(const SeatActor& record, bool isShow) {
  if (Reception* hall = reception.get()) hall->AddReceptionistCount(record, isShow);
}

void UpgradeFacilities::ReceptionistUpgrade(const SeatActor& record) {
  if (Reception* hall = reception.get()) hall->ReceptionistUpgrade(record);
}

void UpgradeFacilities::AddParkingBillboard(bool init) {
  if (Reception* hall = reception.get()) hall->AddParkingBillboard(init);
}

void UpgradeFacilities::AddParkingBillboard2() {
  if (Reception* hall = reception.get()) hall->AddParkingBillboard2();
}

void UpgradeFacilities::UpgreateParkingBillboard(float seconds) {
  if (Reception* hall = reception.get()) hall->UpgreateParkingBillboard(seconds);
}

void UpgradeFacilities::UpgreateParkingBillboard2(float seconds) {
  if (Reception* hall = reception.get()) hall->UpgreateParkingBillboard2(seconds);
}

void UpgradeFacilities::AddFlowersNpc(bool isInit) {
  if (Reception* hall = reception.get()) hall->AddFlowersNpc(isInit);
}

// Assigns the field directly, so the value replaces the old charge and is not added to it. Callers
// pass the full amount, not the difference between two levels.
void UpgradeFacilities::SetFlowerCharge(int charge) {
  if (Reception* hall = reception.get()) hall->flowerCharge = charge;
}

// The reception needs the unit id as well as the data id to find the place; the parking lot and
// the morgue manage with the data id.
bool UpgradeFacilities::ReceptionFxPosition(int unitId, int dataId, engine::Vector3& position) {
  Reception* hall = reception.get();
  return hall && hall->TryGetUpgradeFxPosition(unitId, dataId, position);
}

void UpgradeFacilities::SetChurchSeat(int pews, int charge) {
  if (Church* c = church.get()) c->SetChurchSeat(pews, charge);
}

void UpgradeFacilities::UpdateChurchCharge(int charge) {
  if (Church* c = church.get()) c->UpdateCharge(charge);
}

void UpgradeFacilities::AddMorgueRoom(const SeatActor& record, bool isInit) {
  if (Morgue* m = morgue.get()) m->AddMorgueRoom(record, isInit);
}

void UpgradeFacilities::MorgueRoomUpgrade(const SeatActor& record) {
  if (Morgue* m = morgue.get()) m->MorgueRoomUpgrade(record);
}

void UpgradeFacilities::MorgueRoomUpdataCharge(float seconds) {
  if (Morgue* m = morgue.get()) m->MorgueRoomUpdataCharge(seconds);
}

bool UpgradeFacilities::MorgueFxPosition(int dataId, engine::Vector3& position) {
  Morgue* m = morgue.get();
  return m && m->TryGetUpgradeFxPosition(dataId, position);
}

void UpgradeFacilities::InitStaffLounge(int benches) {
  if (StaffLounge* lounge = staffLounge.get()) lounge->InitStaffLounge(benches);
}

void UpgradeFacilities::AddLoungeSeat() {
  if (StaffLounge* lounge = staffLounge.get()) lounge->AddLoungeSeat();
}

void UpgradeFacilities::SetBlackMenIdleTime(float seconds) {
  if (StaffLounge* lounge = staffLounge.get()) lounge->SetBlackMenIdleTime(seconds);
}

void UpgradeFacilities::SetBlackMenWalkSpeed(float speed) {
  if (StaffLounge* lounge = staffLounge.get()) lounge->SetBlackMenWalkSpeed(speed);
}

// A plain field write like SetFlowerCharge: the total is passed, not an increase.
void UpgradeFacilities::SetStaffCharge(int charge) {
  if (StaffLounge* lounge = staffLounge.get()) lounge->charge = charge;
}

void UpgradeFacilities::SetGratuityMax(float cap) {
  if (Vault* v = vault.get()) v->gratuityMax = cap;
}

// The cap is a time and is stored as given, in seconds, while the gratuity cap beside it is an
// amount. Neither write calls a vault method.
void UpgradeFacilities::SetOfflineRevenueMax(float seconds) {
  if (Vault* v = vault.get()) v->offlineRevenueMax = seconds;
}

void UpgradeFacilities::InitVault() {
  if (Vault* v = vault.get()) v->InitVault();
}

// Differs from the other position queries in that false means only that the vault reference is
// empty. If the vault writes no position, the caller's own value stands behind a true result, so
// position should hold something usable before the call.
bool UpgradeFacilities::VaultFxPosition(engine::Vector3& position) {
  Vault* v = vault.get();
  if (!v) return false;
  // The vault always has a place for the effect; its answer is not what decides.
  v->TryGetUpgradeFxPosition(position);
  return true;
}

void UpgradeFacilities::ShowUpgradeFx(BuildingType building, int unitId, const engine::Vector3& position) {
  UpgradeTips::Instance()->ShowUpgradeFx(building, unitId, position);
}

void UpgradeFacilities::TestConditions(const std::string& word, int level) {
  if (HandBookCtrl* book = handBook.get()) book->TestConditions(word, level);
}

void UpgradeFacilities::PlayUnlockSound() {
  if (AudioManager* audio = AudioManager::instance.get()) audio->Unlock();
}

// Eight plain numbers go on by position, in the same order here and in Cemetery. Int and float
// convert into each other silently, so swapping two of them, such as rows and columns, still
// compiles; change the order in both places together.
void UpgradeFacilities::InitCemetery(int rows, int columns, int charge, float resetTime, int busCount,
                                     float diggingTime, float buryTime, int resetCost) {
  if (Cemetery* c = cemetery.get()) c->InitCemetery(rows, columns, charge, resetTime, busCount, diggingTime, buryTime, resetCost);
}

void UpgradeFacilities::AddCemetery(bool isInit) {
  if (Cemetery* c = cemetery.get()) c->AddCemetery(isInit);
}

void UpgradeFacilities::CemeteryColumnUpgrade(int count) {
  if (Cemetery* c = cemetery.get()) c->CemeteryColumnUpgrade(count);
}

void UpgradeFacilities::SetCemeteryUnlockIcon(bool show) {
  if (Cemetery* c = cemetery.get()) c->SetUnlockIcon(show);
}

// The spelling "Cemetert" in this and the next two calls is the name Cemetery itself uses, so it
// can only be changed on both sides at once.
void UpgradeFacilities::SetCemeteryCharge(int charge) {
  if (Cemetery* c = cemetery.get()) c->CemetertChargeUpgrade(charge);
}

void UpgradeFacilities::SetCemeteryResetTime(float seconds) {
  if (Cemetery* c = cemetery.get()) c->CemetertResetTimeUpgrade(seconds);
}

void UpgradeFacilities::SetCemeteryBusCount(int count) {
  if (Cemetery* c = cemetery.get()) c->CemetertBusCountUpgrade(count);
}

// The fare belongs to the vehicle line that the cemetery holds, not to the cemetery. Both
// references have to be set, otherwise the fare is dropped.
void UpgradeFacilities::SetCemeteryBusFare(int fare) {
  if (Cemetery* c = cemetery.get())
    if (ElectricVehicle* line = c->electricVehicle.get()) line->SetProfit(fare);
}

// CemeteryDiggingTime and CemeteryBuryTime read like getters, but both take the new time in.
void UpgradeFacilities::SetCemeteryDiggingTime(float seconds) {
  if (Cemetery* c = cemetery.get()) c->CemeteryDiggingTime(seconds);
}

void UpgradeFacilities::SetCemeteryBuryTime(float seconds) {
  if (Cemetery* c = cemetery.get()) c->CemeteryBuryTime(seconds);
}

void UpgradeFacilities::AddMemorialRoom(int dataId, int charge, bool isInit) {
  if (Memorial* m = memorial.get()) m->AddMemorialRoom(dataId, charge, isInit);
}

// The charge is addressed to one room by dataId. SetMemorialTime carries no id and so cannot
// single out a room. Cremation and bone ash split their charge and time setters the same way.
void UpgradeFacilities::SetMemorialRoomCharge(int dataId, int charge) {
  if (Memorial* m = memorial.get()) m->InitMemorialRoomCharge(dataId, charge);
}

void UpgradeFacilities::SetMemorialTime(float seconds) {
  if (Memorial* m = memorial.get()) m->InitMemorialRoomTime(seconds);
}

bool UpgradeFacilities::MemorialFxPosition(int dataId, engine::Vector3& position) {
  const Memorial* m = memorial.get();
  return m && m->TryGetUpgradeFxPosition(dataId, position);
}

void UpgradeFacilities::AddCremationRoom(int dataId, int charge, bool isInit) {
  if (Cremation* c = cremation.get()) c->AddCremationRoom(dataId, charge, isInit);
}

void UpgradeFacilities::SetCremationCharge(int dataId, int charge) {
  if (Cremation* c = cremation.get()) c->InitCremationCharge(dataId, charge);
}

// The burn time is what Cremation calls its wait time. Burning, tidying and cooling each have
// their own setter there, so mixing them up compiles but changes the wrong stage.
void UpgradeFacilities::SetCremationBurnTime(float seconds) {
  if (Cremation* c = cremation.get()) c->InitCremationRoomWaitTime(seconds);
}

void UpgradeFacilities::SetCremationTidyTime(float seconds) {
  if (Cremation* c = cremation.get()) c->InitCremationRoomTidyCorpseTime(seconds);
}

void UpgradeFacilities::SetCremationCoolTime(float seconds) {
  if (Cremation* c = cremation.get()) c->InitCremationRoomCoolTime(seconds);
}

bool UpgradeFacilities::CremationFxPosition(int dataId, engine::Vector3& position) {
  const Cremation* c = cremation.get();
  return c && c->TryGetUpgradeFxPosition(dataId, position);
}

// The number of waiting groups goes to the idle room's general init call, while its charge has a
// call of its own.
void UpgradeFacilities::SetWaitingGroups(int count) {
  if (CremationIdle* c = cremationIdle.get()) c->InitCrematoriumIdleRoom(count);
}

void UpgradeFacilities::SetWaitingCharge(int charge) {
  if (CremationIdle* c = cremationIdle.get()) c->InitCrematoriumIdleRoomCharge(charge);
}

void UpgradeFacilities::AddBoneAshRoom(int dataId, int charge, bool isInit) {
  if (BoneAsh* b = boneAsh.get()) b->AddBoneAshRoom(dataId, charge, isInit);
}

void UpgradeFacilities::SetBoneAshCharge(int dataId, int charge) {
  if (BoneAsh* b = boneAsh.get()) b->InitBoneAshRoom(dataId, charge);
}

void UpgradeFacilities::SetBoneAshCoolTime(float seconds) {
  if (BoneAsh* b = boneAsh.get()) b->InitBoneAshRoomCoolTime(seconds);
}

// The only bone ash setter here that takes isInit, because the caller has to say whether the new
// size belongs to start-up or to an upgrade during play.
void UpgradeFacilities::SetBoneAshSize(int columns, bool isInit) {
  if (BoneAsh* b = boneAsh.get()) b->InitBoneAshRoomSize(columns, isInit);
}

bool UpgradeFacilities::BoneAshFxPosition(int dataId, engine::Vector3& position) {
  const BoneAsh* b = boneAsh.get();
  return b && b->TryGetUpgradeFxPosition(dataId, position);
}

void UpgradeFacilities::AddBuggy() {
  if (WhiteCar* w = whiteCar.get()) w->AddCar();
}

// Zero means either that no buggy is open or that there is no stand; a caller that must tell these
// apart has to look at whiteCar itself.
int UpgradeFacilities::OpenBuggies() const {
  const WhiteCar* w = whiteCar.get();
  return w ? w->OpenBuggies() : 0;
}

void UpgradeFacilities::SetBuggyFare(int charge) {
  if (WhiteCar* w = whiteCar.get()) w->InitWhiteCarCharge(charge);
}
