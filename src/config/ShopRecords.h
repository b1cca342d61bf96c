#pragma once
// Records of the shop: products, the free daily offers and the shop texts.
#include <string>
#include <tuple>
#include <vector>

#include "engine/data/Record.h"

struct ProductBaseData {
  std::string productId = "000";
  std::string productName = "Null";
  int reward = 0;
  float cost = 0;  // diamonds
  std::string label;  // "MostPopular", "BasePrices" or no badge

  bool IsMostPopular() const;
  bool IsBasePrices() const;

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ProductBaseData, productId), SW_FIELD(ProductBaseData, productName),
                      SW_FIELD(ProductBaseData, reward), SW_FIELD(ProductBaseData, cost),
                      SW_FIELD(ProductBaseData, label)};
  }
};

// A free daily offer.
struct ShopAdRewardData : ProductBaseData {
  int adReward = 10;  // diamonds per use of the diamond offer
  int adCount = 5;    // uses per day
  int adCD = 300;     // seconds between uses
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ShopAdRewardData, productId), SW_FIELD(ShopAdRewardData, productName),
                      SW_FIELD(ShopAdRewardData, reward),    SW_FIELD(ShopAdRewardData, cost),
                      SW_FIELD(ShopAdRewardData, label),     SW_FIELD(ShopAdRewardData, adReward),
                      SW_FIELD(ShopAdRewardData, adCount),   SW_FIELD(ShopAdRewardData, adCD)};
  }
};

// A money exchange product.
struct TimeMachineData : ProductBaseData {
  static constexpr auto Fields() { return ProductBaseData::Fields(); }
};

struct ShopData {
  static constexpr const char* MostPopular = "MostPopular";
  static constexpr const char* BasePrices = "BasePrices";

  ShopAdRewardData adChestReward;
  std::vector<ProductBaseData> chestReward;
  ShopAdRewardData adDiamondsReward;
  std::vector<TimeMachineData> timeMachine;
  std::vector<ProductBaseData> coinDatas;
  ProductBaseData offlineDirector;  // `reward`: offline hours of the offline manager
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ShopData, adChestReward),    SW_FIELD(ShopData, chestReward),
                      SW_FIELD(ShopData, adDiamondsReward), SW_FIELD(ShopData, timeMachine),
                      SW_FIELD(ShopData, coinDatas),        SW_FIELD(ShopData, offlineDirector)};
  }
};

struct ShopTextData {
  std::string chestExplainText;
  std::string timeMachineExplainText;
  std::string coinExplainText;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(ShopTextData, chestExplainText), SW_FIELD(ShopTextData, timeMachineExplainText),
                      SW_FIELD(ShopTextData, coinExplainText)};
  }
};
