#pragma once
// The reception's tally of flower purchases, bought `add` at a time with a fresh random pick.
#include <tuple>

#include "engine/platform/Random.h"
#include "engine/scene/ComponentRegistry.h"

struct BuyFlowerData {
  int buyFlowerCount = 0;
  int random = 0;  // from 0 to add - 1
  int add = 3;

  BuyFlowerData() { random = engine::Random::Global().Range(0, add); }
  void BuyFlower() {
    buyFlowerCount += add;
    random = engine::Random::Global().Range(0, add);
  }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(BuyFlowerData, buyFlowerCount), SW_FIELD(BuyFlowerData, random),
                      SW_FIELD(BuyFlowerData, add)};
  }
};
