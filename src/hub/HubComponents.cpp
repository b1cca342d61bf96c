/*
 * Runs the registration lists one after another, then fills the function slots through which the
 * tables, the crematorium wing and the handbook reach the scene. A link that needs a scene object
 * looks it up when it is called and captures nothing, so the links can be filled before a scene
 * exists and still hold after a change of world. When the object is missing, the link does nothing
 * or answers with null, zero or a static count.
 */
#include "hub/HubComponents.h"

#include "config/GameData.h"
#include "core/GameLinks.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/DirectorPost.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/Jewel.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Cemetery.h"
#include "facilities/final_rest/WingBuild.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "managers/HandBookLinks.h"
#include "upgrades/ListenerBuildingStatus.h"
#include "upgrades/UnlockManager.h"

void HubComponents::Register() {
  RegisterHub();
  RegisterFacilities();
  RegisterOffers();
  RegisterPanels();
  RegisterDevTools();
  ConnectLinks();
}

void HubComponents::ConnectLinks() {
  // The vault's coefficients are static members, so the tables may load before any vault exists.
  GameLinks::tablesLoaded = [](const GameData& gameData) {
    UnlockManager::InitUnlockInformation(gameData);
    Vault::gratuityCoefficient_A = gameData.userControl.gratuityCoefficientA;
    Vault::gratuityCoefficient_B = gameData.userControl.gratuityCoefficientB;
  };
  // Until the scene's cemetery has built its VIP rows (the factory starts first, and a switch of
  // world leaves the last world's count behind), its saved plots answer.
  GameLinks::vipGraveCount = [] {
    const GameManager* hub = GameManager::Existing();
    const GameSceneManager* registry = hub ? hub->gameSceneManager.get() : nullptr;
    const Cemetery* cemetery = registry ? registry->cemetery.get() : nullptr;
    // The condition reads as "a cemetery exists and its rows are empty". If the last world left
    // VIPnumber at 7 and this world's saved plots give 3, the answer is 3 until the rows are
    // built. With no cemetery at all the static count answers.
    return cemetery && cemetery->vipCemeteryLists.empty() ? cemetery->GetVipUsedCount() : Cemetery::VIPnumber;
  };
  SceneBuildBase::growReference = []() -> engine::GameObject* {
    return GameSceneManager::InstanceNull() ? nullptr : GameSceneManager::Instance()->buildUpgreateObj.get();
  };
  GameLinks::vaultOfflineGratuity = [](int number) {
    Vault* vault = Vault::FindLive();
    return vault ? vault->OfflineGiveGratuity(number) : 0.0f;
  };
  wing::markersLink = [](bool show) {
    if (ListenerBuildingStatus* markers = engine::GameObject::FindObjectOfType<ListenerBuildingStatus>())
      markers->SetCrematoriumProp(show);
  };
  HandBookLinks::showJewel = [](const std::string& model) {
    if (Jewel* jewel = engine::GameObject::FindObjectOfType<Jewel>(true)) jewel->GetShowJewel(model);
  };
  HandBookLinks::addVisitorModels = [](const std::vector<engine::GameObject*>& models) {
    // Fetched once for the whole list; without a factory the models are passed over silently.
    Factory* factory = Factory::Instance();
    for (engine::GameObject* model : models)
      if (factory) factory->AddNewVisitorModel(model);
  };
  HandBookLinks::initVisitors = [](const std::vector<engine::Ref<engine::GameObject>>& models) {
    if (Factory* factory = Factory::Instance()) factory->InitVisitor(models);
  };
  HandBookLinks::leftAngry = [](const engine::Transform* visitor) {
    // A visitor without an Actor counts as not angry. The transform itself must not be null.
    const Actor* actor = visitor->gameObject()->GetComponent<Actor>();
    return actor && actor->actorBehavior == ActorBehavior::Angry;
  };
  DirectorPost::ConnectLinks();
}
