#pragma once
// The play screen's HUD: the counters, the level line and the world's five-star bar. Other
// subsystems reach the offer controller, the stick and the manager panel through it.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "core/GameObjectPool.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/HandGuide.h"
#include "goals/NewbieGuide.h"
#include "managers/DirectorPanel.h"
#include "managers/HandBookCtrl.h"
#include "offers/AdsCtrl.h"
#include "offers/AdsPickupUI.h"
#include "offers/DailyLogin.h"
#include "ui/BulletCharPanel.h"
#include "ui/StarUIAni.h"

class RockerPanel;


class PlayUI : public engine::Behaviour {
 public:
  static constexpr int kStarSlots = 5;

  engine::Ref<AdsCtrl> adsCtrl;
  engine::Ref<RockerPanel> rockerPanel;
  engine::Ref<DirectorPanel> directorPanel;  // found beside the HUD when it is created
  engine::Ref<BulletCharPanel> bulletCharPanel;
  engine::Ref<NewbieGuide> newbieGuide;
  engine::Ref<HandBookCtrl> handBookCtrl;
  engine::Ref<DailyLogin> dailyLogin;  // found when the HUD is created
  engine::Ref<HandGuide> handGuide;    // found when the HUD is created
  engine::Ref<Ads_DiamondsUI> ads_DiamondsUI;
  engine::Ref<Ads_MoneyUI> ads_MoneyUI;
  engine::Ref<Ads_CoinUI> ads_CoinUI;
  // Where flying icons land.
  engine::Ref<engine::GameObject> moneyIcon;
  // The counter labels; the parent of each is its group (icon, label and shop shortcut).
  engine::Ref<engine::GameObject> diamondsText;
  engine::Ref<engine::GameObject> moneyText;
  engine::Ref<engine::GameObject> coinText;
  engine::Ref<engine::GameObject> ticketsText;
  engine::Ref<engine::GameObject> levelText;
  // The bumps played when flying coins and diamonds land (trigger "Blow").
  engine::Ref<engine::Animator> coinTextAnim, diamondTextAnim;
  engine::Ref<engine::GameObject> municipalShowBtn;
  engine::Ref<engine::GameObject> move;  // the star bar's marker
  std::vector<engine::Ref<engine::Transform>> starpos;  // origins of flying stars
  engine::Ref<engine::GameObject> WordTip;              // the hint that another world can be visited
  // Floating gains: [0] beside the money counter, [1] beside the diamonds.
  std::vector<engine::Ref<engine::Transform>> profitTextTrans;
  std::vector<engine::Color> profitTextColor;

  // Buttons and the scene objects the HUD shows, hides and fades.
  engine::Ref<engine::Text> tipText;
  engine::Ref<engine::Image> progressUI;  // its parent is what shows or hides
  engine::Ref<engine::Image> handGuideImage;
  engine::Ref<engine::Button> nextButton, startButton, newGuest, managerButton, taskOpenBtn;
  engine::Ref<engine::Button> diamondShopBtn, ticketsShopBtn, moneyShopBtn, shopButton, starBtn;
  engine::Ref<engine::GameObject> mapButton, starProgressButton, settingButton, adsBtns, CollectionBtn;
  bool m_bIShowOrHideUI = true;

  // Feedback animations.
  engine::Ref<engine::GameObject> Perfabprofitani;  // template of a floating number
  GameObjectPool addCoinTextPool;
  engine::Ref<engine::GameObject> x2ani;  // template of a multiplier badge
  GameObjectPool addX2Pool;
  engine::Ref<engine::Transform> start, end;  // the star bar's two ends
  bool isAllStarAni = false;
  bool onceNewGuestani = true;
  std::string AdsBtnOFF = "UI/button";  // the dimmed face of an offer's decline button
  std::string AdsBtnON = "UI/button";

  // The star bar.
  std::string star_on = "UI/star_on";
  std::string star_off = "UI/star_off";
  engine::Ref<engine::Image> Star_progress;
  engine::Ref<engine::Transform> StarParent;
  std::vector<engine::Ref<engine::Image>> stars;
  bool StarNotfull = true;
  engine::Ref<StarUIAni> StarEffect;  // the star-earned effect
  float minrangeline = 0;
  float maxrangeline = 0;
  float Kstar = 0;
  float Nownum = 0;
  float Aimnum = 0;

  // ---- counters --------------------------------------------------------------------------------
  void UpdateUI(int curLevel, int curMoney, int curdiamonds);
  // Shows the group once the count is above 0; never hides it again.
  void UpdateTickets(int curTickets);
  void UpdateCoin(int coin);
  // The first landing switches the bump on, later ones replay it.
  void BlowCoinText();
  void BlowDiamondText();
  // ---- feedback ------------------------------------------------------------------------------------
  // A floating "+num" ("-num" unless type is "add") at parent, from the pool.
  void showFloatnumber(engine::Transform* parent, const engine::Color& textcolor, int num, const std::string& type);
  // The star bar flash where the fill ends, and the star button bump.
  // A badge over the scene at pos, facing the viewer: the x2 picture, or "x<number>".
  void ShowX2Ani(const engine::Vector3& pos);
  void ShowVipHeadAni(const engine::Vector3& pos, float number);
  void MoveFX();
  void HideMoveFx();
  void AllStarAni();
  // Press feedback: down to 0.8 x scale and back, 0.1 s each.
  void BTNPerform(engine::Transform* btn, float scale);
  // Wiggles about z, 0.1 s a step: the task icon's, and the new-guest button's once per car order.
  void NewSPerform(engine::Transform* btn);
  void NewCustomerPerform();
  void NewCustomerClose() { onceNewGuestani = true; }
  // A boost-offer panel pops open 0.2 s after the call with its content at full size; the close
  // shrinks the content and then hides the panel.
  void ADSUIaniTrue(engine::Transform* panel, engine::Button* adGainBtn, engine::Button* noGainBtn);
  void ADSUIaniFalse(engine::Transform* panel);

  // ---- star bar ----------------------------------------------------------------------------------
  void InitStartProgress();
  // Awards at most one star per call when the bar is full; the star sound follows every full check.
  void AllMapProgress(int sceneID);
  // Developer panel: a star for the current world, whatever the bar shows.
  void UpgradeStar();
  void TestFlyStar(int id);
  // Developer panel: the star-earned effect onto slot 0.
  void StarEffectTest();
  void loadStarData(int level);
  void UpdateStarFillamount();
  void StarUILoad(int nowlevel);
  void upgradeStar(int sceneID);
  // The fill for progress p through [lo, hi): an empty or reversed range reads full once reached,
  // so the bar never divides by a zero width.
  static float StarFill(float p, float lo, float hi);
  // Stars earned in both worlds together: what the handbook's star condition is tested with.
  static int StarsOfBothWorlds();
  static int SavedStars(int world);

  void WorldTipShow();
  void WorldTipFalse();

  // ---- buttons and unlocks ------------------------------------------------------------------------
  void MissionCompletUpdataUI(int id);
  // Re-applies the unlocks of missions already rewarded.
  void InitMissonCompletUpdataUI();
  void UpgradeShowOrHideUI(bool enable);
  void BuildingUpgradeUI(bool enable);
  void ShowOrHideUI(bool enable);
  void NewbieGuideShowUI();
  void ShowTip(const std::string& v);
  void HideTip();
  void ShowNextButton();
  void HideNextButton();
  void SetStartButton(bool isTure);
  void ShowProgressUI();
  void HideProgressUI();
  void SetProgressUI(float value);
  void SetMoneyImageInFront();
  void SetShopRedNode(bool show);
  void ShowEmoji(bool isHappy);
  void ShowDailyLoginUI();
  // Test operations for scene bindings.
  void TestToast();
  void TestHapticsFeedback(float intensity);
  void TestFlyMoney();
  // The three ways the HUD hides a part; null parts are skipped.
  static void Activate(engine::GameObject* go, bool on);
  static void Fade(engine::GameObject* go, bool on);
  static void EnableButton(engine::Button* b, bool on);
  static engine::GameObject* GroupOf(const engine::Ref<engine::GameObject>& label);

  void Awake() override;
  void GameStartUI() {}
  void GameStartClick() {}
  // The crematorium wing's unlock panel: its price, countdown and finish, or closed once open.
  void ShowCrematoriumUnlockPanel();
  void HideCrematoriumUnlockPanel();
  engine::Ref<engine::GameObject> crematoriumUnlockPanel;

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
                      SW_FIELD(PlayUI, diamondsText),    SW_FIELD(PlayUI, moneyText),
                      SW_FIELD(PlayUI, coinText),        SW_FIELD(PlayUI, ticketsText),
                      SW_FIELD(PlayUI, levelText),       SW_FIELD(PlayUI, municipalShowBtn),
                      SW_FIELD(PlayUI, move),            SW_FIELD(PlayUI, starpos),
                      SW_FIELD(PlayUI, WordTip),         SW_FIELD(PlayUI, profitTextTrans),
                      SW_FIELD(PlayUI, profitTextColor), SW_FIELD(PlayUI, star_on),
                      SW_FIELD(PlayUI, star_off),        SW_FIELD(PlayUI, Star_progress),
                      SW_FIELD(PlayUI, tipText),         SW_FIELD(PlayUI, progressUI),
                      SW_FIELD(PlayUI, handGuideImage),  SW_FIELD(PlayUI, nextButton),
                      SW_FIELD(PlayUI, startButton),     SW_FIELD(PlayUI, newGuest),
                      SW_FIELD(PlayUI, managerButton),   SW_FIELD(PlayUI, taskOpenBtn),
                      SW_FIELD(PlayUI, diamondShopBtn),  SW_FIELD(PlayUI, ticketsShopBtn),
                      SW_FIELD(PlayUI, moneyShopBtn),    SW_FIELD(PlayUI, shopButton),
                      SW_FIELD(PlayUI, starBtn),         SW_FIELD(PlayUI, mapButton),
                      SW_FIELD(PlayUI, starProgressButton), SW_FIELD(PlayUI, settingButton),
                      SW_FIELD(PlayUI, adsBtns),         SW_FIELD(PlayUI, CollectionBtn),
                      SW_FIELD(PlayUI, Perfabprofitani), SW_FIELD(PlayUI, start),
                      SW_FIELD(PlayUI, end),             SW_FIELD(PlayUI, StarEffect),
                      SW_FIELD(PlayUI, AdsBtnOFF),       SW_FIELD(PlayUI, AdsBtnON),
                      SW_FIELD(PlayUI, x2ani),           SW_FIELD(PlayUI, coinTextAnim),
                      SW_FIELD(PlayUI, diamondTextAnim), SW_FIELD(PlayUI, bulletCharPanel),
                      SW_FIELD(PlayUI, newbieGuide),     SW_FIELD(PlayUI, handBookCtrl),
                      SW_FIELD(PlayUI, ads_DiamondsUI),  SW_FIELD(PlayUI, ads_MoneyUI),
                      SW_FIELD(PlayUI, ads_CoinUI),      SW_FIELD(PlayUI, crematoriumUnlockPanel)};
  }

 private:
  static void SetLabel(const engine::Ref<engine::GameObject>& label, const std::string& text);
  static void ShowGroupOf(const engine::Ref<engine::GameObject>& label);
  void StartButtons();
  void WireShopShortcuts();
  engine::GameObject* TakeBadge(const engine::Vector3& pos);
  static void Blow(engine::Animator* anim);
  // A star flight was asked from an origin the HUD lacks (said once per HUD).
  bool missingStarOriginLogged_ = false;
};
