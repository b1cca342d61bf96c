#pragma once
// The entry road: drives the customers in, queues the cars before the parking lot, offers the
// head car a space once a second, sends away cars that stood too long, and runs the VIP car's
// arrival and departure.
#include <string>
#include <tuple>
#include <vector>

#include "core/Listed.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/ComponentRegistry.h"
#include "facilities/arrivals/SceneBuildBase.h"

class Actor;

class HighWay : public SceneBuildBase, public Listed<HighWay> {
 public:
  std::vector<engine::Ref<engine::Transform>> highwayInPath;  // roads 0 to 8
  std::vector<engine::Ref<Actor>> visitorList;
  std::vector<float> visitorWaitTime;
  engine::Ref<Actor> vipActor;
  float willingWatiTime = 10;
  std::vector<engine::Ref<Actor>> speakerActor;

  // The scene's road, or null.
  static HighWay* Current();

  bool ApplyHightWay(Actor* actor, bool vip);
  std::vector<engine::Vector3> GetActorPath(int index) const;
  void VipArrive();
  void VipGetOffCar();
  void VipLeave();
  void VipLevelfromCemetery(Actor* actor);
  void VIPLookAdsVIPCarLeave();
  void CarAudioPlay(Actor* actor);
  void QuitLineUp(Actor* /*corpse*/) {}
  // The two once-a-second steps, patience first.
  void ActorAngryTime();
  void ApplyIntoParkingLotQueue();

  static constexpr auto Fields() {
    return std::tuple_cat(BuildFields<HighWay>(), std::tuple{SW_FIELD(HighWay, highwayInPath)});
  }

 protected:
  void Start() override;

 private:
  void RemoveSpeaker(Actor* a);
  void DriveAway(Actor* car, int road, int hearseRoad, bool clear);
};
