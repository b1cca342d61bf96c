#pragma once
// The shop: a scrolling window of product sections. Two free daily offers (a chest and a few
// diamonds), each with a number of uses a day and a cooldown between uses, and three things
// sold for diamonds: chests (through the chest prompt), the income of a number of burials, and
// coin packs. Cooldowns are measured on the UTC clock from the saved moment of the last use; the
// uses come back with the hub's daily refresh.
#include <functional>
#include <string>
#include <vector>

#include "config/ShopRecords.h"
#include "core/SingleInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The section the shop opens at.
enum class ShopProductType { Chest = 0, Diamonds = 1, Tickets = 2, Money = 4, Coin = 6 };

// A product's press target and its two texts.
struct ProductButton {
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> rewardText, costText;
};
struct ChestButton : ProductButton {
  ProductBaseData productBaseData;
};
struct TimeMachineButton : ProductButton {
  TimeMachineData timeMachineData;
};
struct CoinButton : ProductButton {
  ProductBaseData productBaseData;
};
struct DiamondsButton : ProductButton {};
// A free offer: "<left>/<per day>", the cooldown clock, the seconds of cooldown left (0 or
// less: ready) and the uses left today.
struct ShopAdButton : DiamondsButton {
  engine::Ref<engine::Text> countText, timeText;
  float adCd = 0;
  int adCount = 0;
};

class ShopPanel : public SingleInstance<ShopPanel> {
 public:
  static constexpr const char* PRODUCT_AD_CHEST_COUNT = "product_ad_chest_count";
  static constexpr const char* PRODUCT_AD_DIAMONDS_COUNT = "product_ad_diamonds_count";
  static constexpr const char* PRODUCT_AD_CHEST_BUY_TIME = "product_ad_chest_buy_time";
  static constexpr const char* PRODUCT_AD_DIAMONDS_BUY_TIME = "product_ad_diamonds_buy_time";
  static constexpr const char* FIRST_OPEN_SHOP_CHEST = "first_open_shop_chest";

  // The window's content; the draw-order keeper may move it elsewhere while the scene runs.
  engine::Ref<engine::GameObject> panel;
  std::string adDiamondsNormal = "UI/task_btn_go", adDiamondsForbidden = "UI/task_btn_off";
  std::string mostPopular = "UI/free_tag", basePrices = "UI/free_tag";

  ShopData shopData;
  bool init = false;
  ShopAdButton adChestButton, adDiamondsButton;
  std::vector<ChestButton> chestButtons;
  std::vector<TimeMachineButton> timeMachineButtons;
  std::vector<CoinButton> coinButtons;
  inline static bool refreshShop = false;
  // The HUD's shop-button dot; the HUD fills it (it sits above the shop). Empty: no dot.
  inline static std::function<void(bool)> setShopRedNode;

  engine::GameObject* Panel() const { return panel.get(); }

  static void ShopDailyRefresh() { refreshShop = true; }
  void ShowShopPanel(ShopProductType shopProductType, bool forceOpen);
  void ShowPanel(bool forceOpen);
  void HideShopPanel();
  void Init() override;
  void ShopButtonUpData();
  void AdChestButtonOnClick();
  void AdDiamondsButtonOnclick();
  bool RewardChest(const std::string& productId);
  void ShowTimeMachinePanel(const TimeMachineButton& button, const std::string& icon);
  void ShowBuyCoinPanel(const CoinButton& button, const std::string& icon);
  bool RewardCoin(const std::string& productId, engine::Button* button);
  void ShowLabel(ProductButton& productButton, const ProductBaseData& productBaseData);
  void SetProductPanelHeight();
  void UpDateProductTime();
  void UpdateAdButtonTime(ShopAdButton& shopAdButton, const std::string& key);
  void AdButtonRecordTime(ShopAdButton& shopAdButton);
  void ShowMoneyFx();
  void ShowShopButton() {}
  // Seconds from a saved moment to now on the UTC clock (negative when the moment lies ahead);
  // nullopt when the text does not parse.
  static std::optional<int64_t> ElapsedSeconds(const std::string& savedMoment);
  bool IsOpen() const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ShopPanel, panel), SW_FIELD(ShopPanel, adDiamondsNormal),
                      SW_FIELD(ShopPanel, adDiamondsForbidden), SW_FIELD(ShopPanel, mostPopular),
                      SW_FIELD(ShopPanel, basePrices)};
  }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine FitAfterStep();
  // One section of products sold for diamonds, bound to its records in button order.
  template <class B, auto Record, class Rows>
  void BuildExchanges(engine::Transform* section, const Rows& rows, std::vector<B>& out,
                      void (ShopPanel::*confirm)(const B&, const std::string&));
  void BuildAdButton(ShopAdButton& b, engine::Transform* product, const char* countKey, const ShopAdRewardData& record);
  void Grant(bool chest);
  void WriteCount(ShopAdButton& b, const ShopAdRewardData& record);
  void SetAdLook(ShopAdButton& b, bool cooling);
  void LightRedNode(bool on);
};
