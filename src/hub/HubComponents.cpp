#include "hub/HubComponents.h"

#include "core/Cam360View.h"
#include "core/CameraDepthMode.h"
#include "hub/CameraManager.h"
#include "core/FlyCoin.h"
#include "hub/GameManager.h"
#include "hub/GameSceneManager.h"
#include "core/Tavek.h"
#include "hub/RegisterAll.h"
#include "devtools/GMPanel.h"
#include "devtools/PathShow.h"
#include "devtools/Player.h"
#include "devtools/PlayerMove.h"
#include "devtools/ThirdPlayerMove.h"
#include "devtools/btnTest.h"
#include "services/GoogleTest.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorCar.h"
#include "facilities/arrivals/SeatShowWithLevel.h"
#include "facilities/arrivals/BuildingTag.h"
#include "facilities/arrivals/Church.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/HighWay.h"
#include "core/ObjectsShowOrHide.h"
#include "facilities/arrivals/Jewel.h"
#include "facilities/arrivals/Morgue.h"
#include "facilities/arrivals/NPC.h"
#include "facilities/arrivals/ParkingLot.h"
#include "facilities/arrivals/Pianoplayer.h"
#include "facilities/arrivals/Prop.h"
#include "facilities/arrivals/Reception.h"
#include "facilities/arrivals/ReceptionDoor.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Vault.h"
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
#include "goals/MissionMgr.h"
#include "goals/RestorePoint.h"
#include "goals/StarRewardPanel.h"
#include "managers/DirectorManager.h"
#include "managers/DirectorPanel.h"
#include "managers/DirectorPost.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsSceneInteraction.h"
#include "offers/ItemsBase.h"
#include "offers/AdsDouble.h"
#include "offers/AdsPickupUI.h"
#include "offers/adsplane.h"
#include "offers/ShopPanel.h"
#include "managers/ChestPanel.h"
#include "hud/PlayUI.h"
#include "ui/ProgressAnimation.h"
#include "hud/ProfitAni.h"
#include "hud/X2HeadAni.h"
#include "offers/AdsEfficient.h"
#include "offers/DailyLogin.h"
#include "offers/OfflinePanel.h"
#include "offers/OfflineRevenue.h"
#include "offers/OfllineCtrl.h"
#include "offers/SceneItemRandomManager.h"
#include "ui/RockerPanel.h"
#include "ui/SceneCanvas.h"
#include "upgrades/ListenerBuildingStatus.h"
#include "upgrades/LockUI.h"
#include "upgrades/UpgradeTipItem.h"
#include "upgrades/UpgradeTips.h"
#include "upgrades/UnlockManager.h"
#include "config/GameData.h"
#include "core/GameLinks.h"
#include "facilities/arrivals/EffectEvent.h"
#include "facilities/arrivals/WeightResetNode.h"
#include "facilities/arrivals/Bird.h"
#include "facilities/arrivals/BirdPool.h"
#include "managers/HandBookItem.h"
#include "managers/RewardCtrl.h"
#include "managers/RewardItem.h"
#include "managers/TipItem.h"

void HubComponents::Register() {
  RegisterAll<GameManager, GameSceneManager, CameraManager, CameraDepthMode, Cam360View, FlyCoin, PlayUI,
              RockerPanel, SceneCanvas, Actor, BuildingTag, Church, Factory, HighWay, Jewel, Morgue, NPC,
              ParkingLot, Pianoplayer, Prop, Reception, StaffLounge, Vault, BoneAsh, Cemetery, Cremation,
              CremationIdle, Crematorium, ElectricVehicle, Memorial, WhiteCar, MissionMgr, RestorePoint,
              DirectorManager, DirectorPanel, DirectorPost, AdsCtrl, AdsSceneInteraction, ItemsBase, ShopPanel,
              ListenerBuildingStatus>();
  RegisterAll<X2HeadAni, ProgressAnimation, AdsEfficient, DailyLogin, SceneItemRandomManager, Ads_DiamondsUI,
              Ads_MoneyUI, Ads_CoinUI, HandBookCtrl, HandBookPanel, NewbieGuide, HandGuide, EffectEvent, ProfitAni>();
  RegisterAll<ActorCar, SeatShowWithLevel>();
  RegisterAll<WeightResetNode>();
  RegisterAll<Bird, BirdPool>();
  RegisterAll<OfflinePanel, OfllineCtrl, OfflineRevenue>();
  RegisterAll<ObjectsShowOrHide>();
  RegisterAll<StarRewardPanel>();
  RegisterAll<ReceptionDoor>();
  RegisterAll<UpgradeTips, UpgradeTipItem, LockUI>();
  RegisterAll<HandBookItem, RewardCtrl, RewardItem, TipItem>();
  RegisterAll<ManagerModule, ChestPanel, ChestItemShowUI, ChestItemUI, ChestOpenBtn, ChestOpenCtrl>();
  RegisterAll<Bus, BusStation>();
  RegisterAll<AdsDouble, adsplane, BagOfCoins, BagOfGemstones, PileOfMoney>();
  RegisterAll<GMPanel, GoogleTest, btnTest, Player, PlayerMove, ThirdPlayerMove, PathShow>();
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
