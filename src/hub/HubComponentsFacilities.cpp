/*
 * Registers the scene's registry and the facilities it refers to, together with the smaller
 * components that stand around them, such as doors, birds and vehicles. A component newly placed
 * in a scene needs its header here and its name in one of the calls. The registry also refers to
 * SceneCanvas and ListenerBuildingStatus, which are registered in the hub and panel lists instead.
 */
#include "engine/animation/Animator.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorCar.h"
#include "facilities/arrivals/Bird.h"
#include "facilities/arrivals/BirdPool.h"
#include "facilities/arrivals/BuildingTag.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/EffectEvent.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/Jewel.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Pianoplayer.h"
#include "facilities/arrivals/Prop.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/ReceptionDoor.h"
#include "facilities/arrivals/SeatShowWithLevel.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/arrivals/WeightResetNode.h"
#include "facilities/final_rest/BoneAsh.h"
#include "facilities/final_rest/Bus.h"
#include "facilities/final_rest/BusStation.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/Cremation.h"
#include "facilities/final_rest/CremationIdle.h"
#include "facilities/final_rest/Crematorium.h"
#include "facilities/final_rest/ElectricVehicle.h"
#include "facilities/final_rest/Memorial.h"
#include "facilities/final_rest/WhiteCar.h"
#include "hub/GameSceneManager.h"
#include "hub/HubComponents.h"
#include "hub/RegisterAll.h"
#include "ui/SceneCanvas.h"
#include "upgrades/ListenerBuildingStatus.h"

void HubComponents::RegisterFacilities() {
  // The scene's registry holds every facility, so it is named beside them.
  RegisterAll<GameSceneManager>();
  // The types from the arrivals folder; DirectorPost lives there too but is registered with the
  // panels.
  RegisterAll<Actor, BuildingTag, Church, Factory, HighWay, Jewel, Morgue, NPC, ParkingLot, Pianoplayer, Prop,
              Reception, StaffLounge, Vault>();
  // The types from the final_rest folder, apart from the bus and its station in the last call.
  RegisterAll<BoneAsh, Cemetery, Cremation, CremationIdle, Crematorium, ElectricVehicle, Memorial, WhiteCar>();
  // Supporting components from both folders.
  RegisterAll<EffectEvent, ActorCar, SeatShowWithLevel, WeightResetNode, Bird, BirdPool, ReceptionDoor, Bus,
              BusStation>();
}
