#pragma once
// What the building models change in the scene: the facilities of the running world, handed over
// by the hub when it creates the upgrade controller, with the upgrade effect, the handbook and
// the unlock sound beside them. Every call goes to the facility it names and does nothing while
// that facility is missing, so a world without one (or a test) runs the models unchanged. Tests
// derive from it to record what the models asked for.
#include <string>

#include "core/BuildingType.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class HighWay;
class ParkingLot;
class Reception;
class Church;
class Morgue;
class StaffLounge;
class Vault;
class Crematorium;
class Cemetery;
class Memorial;
class Cremation;
class CremationIdle;
class BoneAsh;
class WhiteCar;
class HandBookCtrl;
class SceneBuildBase;
class SeatActor;

class UpgradeFacilities {
 public:
  engine::Ref<HighWay> highWay;
  engine::Ref<ParkingLot> parkingLot;
  engine::Ref<Reception> reception;
  engine::Ref<Church> church;
  engine::Ref<Morgue> morgue;
  engine::Ref<StaffLounge> staffLounge;
  engine::Ref<Vault> vault;
  engine::Ref<Crematorium> crematorium;
  engine::Ref<Cemetery> cemetery;
  engine::Ref<Memorial> memorial;
  engine::Ref<Cremation> cremation;
  engine::Ref<CremationIdle> cremationIdle;
  engine::Ref<BoneAsh> boneAsh;
  engine::Ref<WhiteCar> whiteCar;
  engine::Ref<HandBookCtrl> handBook;

  virtual ~UpgradeFacilities() = default;

  // The facility of the building shows the model of `level`; isInit: at start, no grow-in. The
  // entry road has no level table of its own and is built up with the parking lot.
  virtual void UpgradeScene(BuildingType building, int level, bool isInit);
  // World 1 with its crematorium wing open.
  virtual bool IsCrematoriumUnlocked(int world) const;

  virtual void AddParking(const SeatActor& record, bool isInit);
  virtual void ParkingUpgrade(const SeatActor& record);
  virtual bool ParkingFxPosition(int dataId, engine::Vector3& position);

  virtual void AddReceptionistCount(const SeatActor& record, bool isShow);
  virtual void ReceptionistUpgrade(const SeatActor& record);
  virtual void AddParkingBillboard(bool init);
  virtual void AddParkingBillboard2();
  virtual void UpgreateParkingBillboard(float seconds);
  virtual void UpgreateParkingBillboard2(float seconds);
  virtual void AddFlowersNpc(bool isInit);
  virtual void SetFlowerCharge(int charge);
  virtual bool ReceptionFxPosition(int unitId, int dataId, engine::Vector3& position);

  virtual void SetChurchSeat(int pews, int charge);
  virtual void UpdateChurchCharge(int charge);

  virtual void AddMorgueRoom(const SeatActor& record, bool isInit);
  virtual void MorgueRoomUpgrade(const SeatActor& record);
  virtual void MorgueRoomUpdataCharge(float seconds);
  virtual bool MorgueFxPosition(int dataId, engine::Vector3& position);

  virtual void InitStaffLounge(int benches);
  virtual void AddLoungeSeat();
  virtual void SetBlackMenIdleTime(float seconds);
  virtual void SetBlackMenWalkSpeed(float speed);
  virtual void SetStaffCharge(int charge);

  virtual void SetGratuityMax(float cap);
  virtual void SetOfflineRevenueMax(float seconds);
  virtual void InitVault();
  // True whenever there is a vault.
  virtual bool VaultFxPosition(engine::Vector3& position);

  virtual void InitCemetery(int rows, int columns, int charge, float resetTime, int busCount, float diggingTime,
                            float buryTime, int resetCost);
  virtual void AddCemetery(bool isInit);
  virtual void CemeteryColumnUpgrade(int count);
  virtual void SetCemeteryUnlockIcon(bool show);
  virtual void SetCemeteryCharge(int charge);
  virtual void SetCemeteryResetTime(float seconds);
  virtual void SetCemeteryBusCount(int count);
  virtual void SetCemeteryBusFare(int fare);
  virtual void SetCemeteryDiggingTime(float seconds);
  virtual void SetCemeteryBuryTime(float seconds);

  // The crematorium wing's rooms.
  virtual void AddMemorialRoom(int dataId, int charge, bool isInit);
  virtual void SetMemorialRoomCharge(int dataId, int charge);
  virtual void SetMemorialTime(float seconds);
  virtual bool MemorialFxPosition(int dataId, engine::Vector3& position);
  virtual void AddCremationRoom(int dataId, int charge, bool isInit);
  virtual void SetCremationCharge(int dataId, int charge);
  virtual void SetCremationBurnTime(float seconds);
  virtual void SetCremationTidyTime(float seconds);
  virtual void SetCremationCoolTime(float seconds);
  virtual bool CremationFxPosition(int dataId, engine::Vector3& position);
  virtual void SetWaitingGroups(int count);
  virtual void SetWaitingCharge(int charge);
  virtual void AddBoneAshRoom(int dataId, int charge, bool isInit);
  virtual void SetBoneAshCharge(int dataId, int charge);
  virtual void SetBoneAshCoolTime(float seconds);
  virtual void SetBoneAshSize(int columns, bool isInit);
  virtual bool BoneAshFxPosition(int dataId, engine::Vector3& position);
  virtual void AddBuggy();
  // Buggies the stand has opened.
  virtual int OpenBuggies() const;
  virtual void SetBuggyFare(int charge);

  virtual void ShowUpgradeFx(BuildingType building, int unitId, const engine::Vector3& position);
  virtual void TestConditions(const std::string& word, int level);
  virtual void PlayUnlockSound();

 private:
  SceneBuildBase* FacilityOf(BuildingType building) const;
};
