#pragma once
// The parking lot: spaces opened in groups of three, the first free space for the head car of
// the road, back-in parking, the family's return and drive-out with the parking fee and a tip,
// the occupancy counter, the saved car count and the camera framing of the lot.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/CallBack.h"
#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/BuildId.h"
#include "facilities/arrivals/SceneBuildBase.h"
#include "facilities/arrivals/SeatActor.h"

class Actor;

class ParkingSeat : public SeatActor {
 public:
  ParkingSeat() = default;
  ParkingSeat(engine::Transform* slot, int id, int lv) : SeatActor(slot, id, lv) { SetLevel(lv); }
  void SetLevel(int curLevel) override;
};

class ParkingLot : public SceneBuildBase, public Listed<ParkingLot> {
 public:
  std::vector<BuildId> builds;
  std::vector<engine::Ref<engine::Transform>> actorInPath, actorOutPath;
  std::vector<std::unique_ptr<SeatActor>> parkingSeat;
  std::vector<BuildId> ownBuilds;
  int testid = 1001;
  engine::Vector3 lastTargetPosition{};

  static constexpr int kUnit = 1001;
  static constexpr int kBuilding = 10;
  static constexpr int kLaneSplit = 100121;  // spaces above it use lane 1
  static constexpr float kReturnWait = 3, kCleanUp = 60;

  void AddParking(const SeatActor& record, bool isInit);
  bool ParkingUpgrade(const SeatActor& record);
  bool TryGetBuildsPosition(int dataId, engine::Vector3& position) const;
  bool GetIntoParkingLot(Actor* visitor);
  std::vector<engine::Vector3> GetIntoParkingLotPath(const SeatActor& space, int lane) const;
  bool GetIntoParkingLotFromCemetery(Actor* visitor, bool angry);
  std::vector<engine::Vector3> GetIntoParkingLotFromCemeteryPath(Actor* visitor, engine::Transform* slot,
                                                                 const engine::Vector3& offset) const;
  std::vector<engine::Vector3> GetOutParkingLotPath(Actor* visitor, int lane) const;
  static int ParkingLotCharge(int base);
  int GetVIpParkingCharge() const;
  bool TryGetCameraPosition(int unitKey, int purpose, engine::Vector3& point, float& orthoSize, CallBack& callBack);
  void ActorInOrOutUpdata();
  void CapacityUpdadta(int used, int total);
  void SaveParkingLotCarCount() const;
  static int ReadParkingLotCarCount();

  // Space id of space number n: the unit's digits followed by n's.
  static int SpaceId(int n);
  static int LaneOf(int spaceId) { return spaceId > kLaneSplit ? 1 : 0; }
  // The offset of a returning family from its space: with the lot's forward, or against it in
  // world 1 for an angry visitor and the back half of the spaces.
  static float ReturnSide(int world, bool angry, int listPosition, int openSpaces);
  int UsedSpaces() const;
  static bool IsFree(const SeatActor& s);

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<ParkingLot>(),
                          std::tuple{SW_FIELD(ParkingLot, builds), SW_FIELD(ParkingLot, actorInPath),
                                     SW_FIELD(ParkingLot, actorOutPath)});
  }

 protected:
  void Update() override;

 private:
  engine::Routine ReturnRoutine(engine::Ref<Actor> visitor, SeatActor* space, bool angry);
  void Leave(Actor* visitor, SeatActor* space, bool angry);
};
