#pragma once
// A tappable scene pick-up (tags "SceneDiamonds", "SceneMoney"): a coin bag, a gem bag or a money
// pile. A tap opens the matching reward pop-up of the HUD with an amount that grows with the
// world's star level or upgrade value; once the reward is taken the pick-up frees its spot and
// leaves the scene. Nothing of the pick-ups is saved.
#include "config/ResourcesRecords.h"
#include "core/CallBack.h"
#include "engine/core/Component.h"
#include "engine/scene/ComponentRegistry.h"

class ItemsBase : public engine::Behaviour {
 public:
  // Runs when the pick-up's reward has been taken.
  CallBack finishCallback;
  // Empty here; each pick-up gives its own reward.
  virtual void OnClick() {}

  void Start() override;
};

class BagOfCoins : public ItemsBase {
 public:
  void OnClick() override;
  // OneSumCoins of the world's star level.
  static int Amount();
};

class BagOfGemstones : public ItemsBase {
 public:
  void OnClick() override;
  // OneSumDiamonds of the world's star level.
  static int Amount();
};

class PileOfMoney : public ItemsBase {
 public:
  void OnClick() override;
  // min(KMoney_Max, KMoney_C + KMoney_A x upgrade value + KMoney_B x star level), whole.
  static int Amount();
};
