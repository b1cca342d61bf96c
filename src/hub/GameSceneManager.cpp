/*
 * Carries out scene-wide work on the facilities the registry refers to: first set-up, opening the
 * crematorium wing, choosing which buildings answer taps, and the pace of service. Each facility
 * reference is resolved when it is used and skipped when null, so a scene may lack some of them.
 * The tutorial state and the upgrade controller belong to the hub, which is looked up at each use
 * and may also be absent.
 */
#include "hub/GameSceneManager.h"

#include "hub/GameManager.h"
#include "hub/SceneRules.h"
#include "core/Log.h"
#include "core/SpeedManager.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/HighWay.h"
#include "facilities/arrivals/Jewel.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Pianoplayer.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/BoneAsh.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/Cremation.h"
#include "facilities/final_rest/CremationIdle.h"
#include "facilities/final_rest/Crematorium.h"
#include "facilities/final_rest/Memorial.h"
#include "facilities/final_rest/WhiteCar.h"
#include "upgrades/ListenerBuildingStatus.h"
#include "upgrades/UpgradeCtrl.h"
#include "ui/SceneCanvas.h"


void GameSceneManager::Start() {
#ifndef NDEBUG
  SceneRules::CheckLoaded();  // names every node a facility binds to that the scene lacks
#endif
  if (Pianoplayer* p = pianoplayer.get()) p->InitPianoCs();
  if (Jewel* j = jewel.get()) j->InitJewelCs();
}

void GameSceneManager::InitCrematoriumBuild(bool init) {
  Crematorium* wing = crematorium.get();
  // A locked wing, or one still being built, leaves before any room is touched.
  if (!wing || wing->crematoriumState != CrematoriumState::Unlock) return;
  if (Memorial* m = memorial.get()) m->Init();
  if (Cremation* c = cremation.get()) c->Init();
  if (CremationIdle* c = cremationIdle.get()) c->Init();
  if (BoneAsh* b = boneAsh.get()) b->Init();
  if (WhiteCar* w = whiteCar.get()) w->Init();
  // Comes after the rooms' Init calls, so the units are placed in rooms that are already set up.
  if (!init) {
    GameManager* hub = GameManager::Existing();
    if (hub && hub->m_upgradeCtrl) hub->m_upgradeCtrl->InitCrematorium();
  }
}

void GameSceneManager::ShowProp() {
  if (engine::GameObject* p = prop.get()) p->SetActive(true);
}

void GameSceneManager::CloseBuildCollider(int index) {
  auto setLayer = [](const engine::Ref<engine::Collider>& c, int layer) {
    if (engine::Collider* col = c.get()) col->gameObject()->SetLayer(layer);
  };
  // Negative numbers open everything too, just like 0.
  if (index <= 0) {
    for (auto& group : collidersList)
      for (auto& c : group.colliders) setLayer(c, kBuildingLayer);
    return;
  }
  // Tested before any layer changes: with 5 groups, index 6 logs the error and the earlier choice
  // of buildings stays as it was.
  if (index > static_cast<int>(collidersList.size())) {
    Log::Error("GameSceneManager::CloseBuildCollider: no collider group {}", index);
    return;
  }
  // All groups are closed before the chosen one is opened; otherwise a group opened by an earlier
  // call would stay tappable. The order also keeps a collider open that is listed both in the
  // chosen group and in another.
  for (auto& group : collidersList)
    for (auto& c : group.colliders) setLayer(c, 0);
  GameManager* hub = GameManager::Existing();
  const bool tutorial = hub && hub->m_bIsNewbieGuide;
  // Groups count from 1, so index 2 picks collidersList[1]; the checks above keep this in range.
  auto& chosen = collidersList[static_cast<size_t>(index - 1)].colliders;
  for (size_t i = 0; i < chosen.size(); ++i) {
    // During the tutorial the first collider of group 2 stays out of reach.
    if (tutorial && index == 2 && i == 0) continue;
    setLayer(chosen[i], kBuildingLayer);
  }
}

void GameSceneManager::SetServiceSpeed(float factor) {
  // The shared factor is set even when none of the three facilities below exists; the calls only
  // bring their staff animations in step with it.
  SpeedManager::serviceSpeed = factor;
  if (Cemetery* c = cemetery.get()) c->SetNpcAniamtionSpeed(factor);
  if (Reception* r = reception.get()) r->SetNpcAniamtionSpeed(factor);
  if (Morgue* m = morgue.get()) m->SetNpcAniamtionSpeed(factor);
}
