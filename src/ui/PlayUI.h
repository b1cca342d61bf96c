#pragma once
// The play screen's HUD. Declared with the anchors and calls of the game hub; the counters, the
// star bar, the buttons and the feedback animations arrive with the HUD.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/scene/ComponentRegistry.h"
#include "managers/DirectorPanel.h"
#include "offers/AdsCtrl.h"

class RockerPanel;

class PlayUI : public engine::Behaviour {
 public:
  engine::Ref<AdsCtrl> adsCtrl;
  engine::Ref<RockerPanel> rockerPanel;
  engine::Ref<DirectorPanel> directorPanel;
  // Where flying icons land.
  engine::Ref<engine::GameObject> moneyIcon;
  engine::Ref<engine::GameObject> diamondsText;
  engine::Ref<engine::GameObject> coinText;
  engine::Ref<engine::GameObject> ticketsText;
  engine::Ref<engine::GameObject> municipalShowBtn;
  engine::Ref<engine::GameObject> move;  // the star bar's marker
  // Floating gains: [0] beside the money counter, [1] beside the diamonds.
  std::vector<engine::Ref<engine::Transform>> profitTextTrans;
  std::vector<engine::Color> profitTextColor;

  // Not built yet: the counters show nothing.
  void UpdateUI(int /*curLevel*/, int /*curMoney*/, int /*curDiamonds*/) {}
  void UpdateTickets(int /*curTickets*/) {}
  void UpdateCoin(int /*coin*/) {}
  void BlowCoinText() {}
  void BlowDiamondText() {}
  // Not built yet: no floating number, no flash.
  void showFloatnumber(engine::Transform* /*parent*/, const engine::Color& /*textcolor*/, int /*num*/,
                       const std::string& /*type*/) {}
  void MoveFX() {}
  // Not built yet: the star bar and the buttons are not set up.
  void InitStartProgress() {}
  void GameStartUI() {}
  void GameStartClick() {}
  void WorldTipFalse() {}
  void ShowCrematoriumUnlockPanel() {}

  // The daily reset of the offers' counters.
  void ResetAdsNumber();

  // Landing points of flying icons (world positions); the origin when the anchor is missing.
  engine::Vector3 CollectMoneyPosition() const { return PositionOf(moneyIcon); }
  engine::Vector3 CollectDiamondsPosition() const { return PositionOf(diamondsText); }
  engine::Vector3 CollectStarMovePosition() const { return PositionOf(move); }
  static engine::Vector3 PositionOf(const engine::Ref<engine::GameObject>& anchor);

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(PlayUI, adsCtrl),         SW_FIELD(PlayUI, rockerPanel),
                      SW_FIELD(PlayUI, directorPanel),   SW_FIELD(PlayUI, moneyIcon),
                      SW_FIELD(PlayUI, diamondsText),    SW_FIELD(PlayUI, coinText),
                      SW_FIELD(PlayUI, ticketsText),     SW_FIELD(PlayUI, municipalShowBtn),
                      SW_FIELD(PlayUI, move),            SW_FIELD(PlayUI, profitTextTrans),
                      SW_FIELD(PlayUI, profitTextColor)};
  }
};
