#pragma once
// The world map: a pop-up from the HUD's map button listing every configured world as a card.
// A world opens once the stars earned in all worlds together reach its need; the header counts
// those stars against five per world, and an open card other than the current world's switches
// the game to it. When the first world reaches its fourth star a tip invites the player to the
// second one; its go button switches only when that world is open.
#include <cstdint>
#include <tuple>
#include <vector>

#include "core/IEventListener.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "goals/WorldSelecteItem.h"

class WorldMapPanel : public engine::Behaviour, public IEventListener {
 public:
  static constexpr int kStarsPerWorld = 5;
  static constexpr int kTipWorld = 1;      // the world whose fourth star opens the tip
  static constexpr int kTipStars = 4;
  static constexpr int kTipTarget = 2;     // where the tip's go button leads
  static constexpr float kTipScaleSeconds = 0.5f;

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> allStarText;  // "<stars>/<maximum>"
  engine::Ref<engine::Button> showBtn;    // the HUD's map button
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::Button> tipGoBtn, tipClose;
  engine::Ref<engine::ScrollRect> selecteItems;
  engine::Ref<engine::GameObject> panelRoot;
  engine::Ref<WorldSelecteItem> worldCard;  // the template, and the first card
  engine::Ref<engine::GameObject> comingSoonCard;
  engine::Ref<engine::Text> WorldTitle, NewWorldexplain, NewWorldTitle;
  engine::Ref<engine::GameObject> tipPanel;
  engine::Ref<engine::GameObject> tipObj;  // scaled in when the tip opens
  engine::Ref<engine::GameObject> loadTip;
  engine::Ref<engine::GameObject> HandAni;
  std::vector<engine::Ref<WorldSelecteItem>> worldSelecteItems;
  bool m_bIsInitItem = false;
  int m_iMaxStar = 0;

  void ShowBtnOnClick();
  void CloseBtnOnClick();
  void TipGoOnClick();
  void TipCloseOnClick();
  void InitValue();
  void UpdateItemView();
  void TextShow();
  void UpdateWorldTipStatus();

  bool IsOpen() const;
  bool IsTipOpen() const;
  // A world's saved stars (0 when absent), and the sum over the configured worlds.
  static int StarsOf(int world);
  static int AllStars();
  // The stars of all worlds reach the world's need; a world without a configuration never opens.
  static bool WorldIsOpen(int world);

  bool HandleEvent(uint32_t key, const ParamList* paramList) override;
  int GetListenerPriority(uint32_t) override { return 0; }

  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(WorldMapPanel, titleText),       SW_FIELD(WorldMapPanel, allStarText),
                      SW_FIELD(WorldMapPanel, showBtn),         SW_FIELD(WorldMapPanel, closeBtn),
                      SW_FIELD(WorldMapPanel, tipGoBtn),        SW_FIELD(WorldMapPanel, tipClose),
                      SW_FIELD(WorldMapPanel, selecteItems),    SW_FIELD(WorldMapPanel, panelRoot),
                      SW_FIELD(WorldMapPanel, worldCard),       SW_FIELD(WorldMapPanel, comingSoonCard),
                      SW_FIELD(WorldMapPanel, WorldTitle),      SW_FIELD(WorldMapPanel, NewWorldexplain),
                      SW_FIELD(WorldMapPanel, NewWorldTitle),   SW_FIELD(WorldMapPanel, tipPanel),
                      SW_FIELD(WorldMapPanel, tipObj),          SW_FIELD(WorldMapPanel, loadTip),
                      SW_FIELD(WorldMapPanel, HandAni)};
  }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static constexpr uint32_t kKeys[] = {123, 124};

  void SetTipButtons(bool usable);

  bool attached_ = false;
  bool tipSwitchAsked_ = false;  // the tip's go was accepted; the scene is on its way out
  int showListener_ = 0, closeListener_ = 0;
};
