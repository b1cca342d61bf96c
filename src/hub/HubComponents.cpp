#include "hub/HubComponents.h"

#include "config/GameData.h"
#include "core/GameLinks.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Cemetery.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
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
    return cemetery && cemetery->vipCemeteryLists.empty() ? cemetery->GetVipUsedCount() : Cemetery::VIPnumber;
  };
  SceneBuildBase::growReference = []() -> engine::GameObject* {
    return GameSceneManager::InstanceNull() ? nullptr : GameSceneManager::Instance()->buildUpgreateObj.get();
  };
}
