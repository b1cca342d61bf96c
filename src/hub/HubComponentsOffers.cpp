/*
 * Registers the shop, daily login, offline income and advert components with the pick-ups of the
 * scene. Some types, such as BagOfCoins and Ads_MoneyUI, have no header of their own name and come
 * in through the other headers included here.
 */
#include "hub/HubComponents.h"
#include "hub/RegisterAll.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsDouble.h"
#include "offers/AdsEfficient.h"
#include "offers/AdsPickupUI.h"
#include "offers/AdsSceneInteraction.h"
#include "offers/DailyLogin.h"
#include "offers/ItemsBase.h"
#include "offers/OfflinePanel.h"
#include "offers/OfflineRevenue.h"
#include "offers/OfllineCtrl.h"
#include "offers/SceneItemRandomManager.h"
#include "offers/ShopPanel.h"
#include "offers/adsplane.h"

void HubComponents::RegisterOffers() {
  RegisterAll<AdsCtrl, AdsSceneInteraction, ItemsBase, ShopPanel>();
  RegisterAll<AdsEfficient, DailyLogin, SceneItemRandomManager, Ads_DiamondsUI, Ads_MoneyUI, Ads_CoinUI>();
  RegisterAll<OfflinePanel, OfllineCtrl, OfflineRevenue>();
  RegisterAll<AdsDouble, adsplane, BagOfCoins, BagOfGemstones, PileOfMoney>();
}
