#include "hub/HubComponents.h"

#include "config/GameData.h"
#include "core/GameLinks.h"
#include "facilities/arrivals/Vault.h"
#include "facilities/final_rest/Cemetery.h"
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
  GameLinks::vipGraveCount = [] { return Cemetery::VIPnumber; };
  SceneBuildBase::growReference = []() -> engine::GameObject* {
    return GameSceneManager::InstanceNull() ? nullptr : GameSceneManager::Instance()->buildUpgreateObj.get();
  };
}
