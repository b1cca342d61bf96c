#pragma once
// The scene's registry of facilities: the hub and every subsystem reach the facilities through
// it. It also owns the building tap colliders and the scene-wide service speed.
#include <vector>

#include "core/BuildingColliders.h"
#include "core/SingleInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/scene/ComponentRegistry.h"

class SceneCanvas;
class HighWay;
class ParkingLot;
class Reception;
class Church;
class Morgue;
class Cemetery;
class StaffLounge;
class Vault;
class Memorial;
class Cremation;
class CremationIdle;
class BoneAsh;
class WhiteCar;
class Crematorium;
class Factory;
class Pianoplayer;
class Jewel;
class ListenerBuildingStatus;

class GameSceneManager : public SingleInstance<GameSceneManager> {
 public:
  // Tappable building colliders are on this layer; layer 0 takes them out of the taps.
  static constexpr int kBuildingLayer = 10;

  engine::Ref<engine::GameObject> plane;
  engine::Ref<engine::GameObject> prop;  // the tappable props, shown by the tutorial
  engine::Ref<engine::GameObject> buildUpgreateObj;
  engine::Ref<SceneCanvas> sceneCanvas;
  engine::Ref<HighWay> highWay;
  engine::Ref<ParkingLot> parkingLot;
  engine::Ref<Reception> reception;
  engine::Ref<Church> church;
  engine::Ref<Morgue> morgue;
  engine::Ref<Cemetery> cemetery;
  engine::Ref<StaffLounge> staffLounge;
  engine::Ref<Vault> vault;
  engine::Ref<Memorial> memorial;
  engine::Ref<Cremation> cremation;
  engine::Ref<CremationIdle> cremationIdle;
  engine::Ref<BoneAsh> boneAsh;
  engine::Ref<WhiteCar> whiteCar;
  engine::Ref<Crematorium> crematorium;
  engine::Ref<Factory> factory;
  engine::Ref<Pianoplayer> pianoplayer;
  engine::Ref<Jewel> jewel;
  engine::Ref<ListenerBuildingStatus> listenerBuildingStatus;
  std::vector<BuildingColliders> collidersList;
  engine::Ref<engine::Transform> VIPAdsPos;

  // Sets up the crematorium wing's rooms once the wing is unlocked; `init` is true at the
  // scene's start, false when the unlock has just completed (the wing's units are then placed).
  void InitCrematoriumBuild(bool init);
  void ShowProp();
  // 0: every building can be tapped; n >= 1: only group n (counted from 1).
  void CloseBuildCollider(int index);
  void SetServiceSpeed(float factor);
  void ResetServiceSpeed() { SetServiceSpeed(1.0f); }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(GameSceneManager, plane),         SW_FIELD(GameSceneManager, prop),
                      SW_FIELD(GameSceneManager, buildUpgreateObj), SW_FIELD(GameSceneManager, sceneCanvas),
                      SW_FIELD(GameSceneManager, highWay),       SW_FIELD(GameSceneManager, parkingLot),
                      SW_FIELD(GameSceneManager, reception),     SW_FIELD(GameSceneManager, church),
                      SW_FIELD(GameSceneManager, morgue),        SW_FIELD(GameSceneManager, cemetery),
                      SW_FIELD(GameSceneManager, staffLounge),   SW_FIELD(GameSceneManager, vault),
                      SW_FIELD(GameSceneManager, memorial),      SW_FIELD(GameSceneManager, cremation),
                      SW_FIELD(GameSceneManager, cremationIdle), SW_FIELD(GameSceneManager, boneAsh),
                      SW_FIELD(GameSceneManager, whiteCar),      SW_FIELD(GameSceneManager, crematorium),
                      SW_FIELD(GameSceneManager, factory),       SW_FIELD(GameSceneManager, pianoplayer),
                      SW_FIELD(GameSceneManager, jewel),         SW_FIELD(GameSceneManager, listenerBuildingStatus),
                      SW_FIELD(GameSceneManager, collidersList), SW_FIELD(GameSceneManager, VIPAdsPos)};
  }

 protected:
  void Start() override;
};
