// The interface inside the world scenes as they are authored, with their real hub: the overlay,
// the toast, the panels, the exchange dialog and the effects answer to the hub's balances, clock and HUD.
#include "hub/HubFixture.h"

#include "core/EffectManager.h"
#include "config/G.h"
#include "facilities/arrivals/EffectEvent.h"
#include "core/ParticleTemplate.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Text.h"
#include "facilities/arrivals/Actor.h"
#include "core/GameLinks.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/BulletCharPanel.h"
#include "ui/ExplainPanel.h"
#include "ui/PanelStatus.h"
#include "hud/PlayUI.h"
#include "ui/ResultUI.h"
#include "ui/SafeArea_All.h"
#include "ui/SettingsUI.h"
#include "ui/ResourcesTips.h"
#include "ui/SceneCanvas.h"
#include "ui/Toast.h"
#include "ui/ToastManager.h"
#include "core/UIServices.h"

namespace {

// Starts an authored scene and gives access to its objects by path. The two pointers belong to the
// running scene and are fetched again at each StartWithInterface, so none from an earlier start
// may be kept.
class WorldSceneUiTest : public HubFixture {
 protected:
  SceneCanvas* overlay = nullptr;
  Toast* toast = nullptr;

  // The links are static, so what a scene registered there would outlast the test.
  ~WorldSceneUiTest() override { GameLinks::Reset(); }

  // By path from a root of the scene, inactive objects too.
  template <class T>
  T* Scene(const std::string& path) {
    // Splits at the first slash: "Canvas/Toast" looks up the root "Canvas" and then "Toast" below
    // it. Without a slash the root itself is taken; a missing root or child gives null.
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::GameObject::Find(path.substr(0, slash));
    engine::Transform* node = root && slash != std::string::npos ? root->transform()->Find(path.substr(slash + 1))
                                                                 : (root ? root->transform() : nullptr);
    if (!node) return nullptr;
    // A GameObject is not a component of itself, so GetComponent must not be instantiated for it.
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return node->gameObject();
    else
      return node->gameObject()->GetComponent<T>();
  }
  // The world scene with the interface the scene itself places.
  void StartWithInterface(const std::string& scene = "PlayScene") {
    Start(scene);
    ASSERT_TRUE(Hub());
    overlay = Hub()->gameSceneManager->sceneCanvas.get();
    toast = Scene<Toast>("Canvas/Toast");
    ASSERT_TRUE(overlay && toast);
    // The manager's canvas is static; cleared here, it cannot still refer to that of a scene
    // started before.
    ToastManager::canvas.reset();
  }
};

TEST_F(WorldSceneUiTest, BothWorldsPlaceTheOverlayPanelsToastAndEffects) {
  for (const char* scene : {"PlayScene", "PlayScene_2"}) {
    SCOPED_TRACE(scene);
    const float cut = 48;
    // Set before the scene starts, because the HUD takes its inset from it. The area starts at the
    // bottom, so the 48 pixels are missing at the top.
    engine::Canvas::SetSafeArea(engine::Rect(0, 0, static_cast<float>(engine::Screen::width()),
                                             static_cast<float>(engine::Screen::height()) - cut));
    // Created before the start, so that messages logged while the scene loads are caught too; a
    // warning or worse fails the test.
    engine::LogCapture log;
    StartWithInterface(scene);
    for (const auto& line : log.lines()) EXPECT_LT(line.level, engine::LogLevel::Warn) << line.text;

    // The references held by the hub and the static instances must be the very objects found by
    // path, not merely set.
    EXPECT_EQ(overlay, Scene<SceneCanvas>("SceneCanvas"));
    EXPECT_TRUE(overlay->barObj && overlay->timeBulletinBoard && overlay->capacityText);
    EXPECT_EQ(Hub()->toast.get(), toast->gameObject());
    EXPECT_EQ(ResourcesTips::tips, Scene<ResourcesTips>("Canvas/ResourcesTips"));
    EXPECT_EQ(EffectManager::Instance(), Scene<EffectManager>("EffectManager"));
    EXPECT_TRUE(Scene<BulletCharPanel>("Canvas/BulletCharPanel"));
    EXPECT_TRUE(Scene<ExplainPanel>("Canvas/ExplainPanel"));

    // The HUD keeps clear of the cut-out; the filler covers it.
    auto* hud = dynamic_cast<engine::RectTransform*>(Hub()->playUI->transform());
    ASSERT_TRUE(hud && hud->GetComponent<SafeArea_All>());
    EXPECT_EQ(hud->offsetMax(), engine::Vector2(0, -cut));
    auto* filler = dynamic_cast<engine::RectTransform*>(Scene<engine::GameObject>("Canvas/Safe_Image")->transform());
    EXPECT_EQ(filler->sizeDelta(), engine::Vector2(0, cut));

    // The hub's two scene controls.
    ASSERT_TRUE(Hub()->settingsUI && Hub()->resultUI);
    Hub()->ShowSettings();
    EXPECT_TRUE(Hub()->settingsUI->panel->activeSelf());
    EXPECT_TRUE(PanelStatus::IsPopUpShow());
    // Hidden again before the result is shown, so the flag is seen to fall with the settings
    // panel.
    Hub()->settingsUI->Hide();
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
    EXPECT_FALSE(Hub()->resultUI->gameObject()->activeSelf());
    Hub()->ShowResult();
    EXPECT_TRUE(Hub()->resultUI->gameObject()->activeSelf());

    // The toast shows on the HUD's canvas.
    ToastManager::Show("This is a test toast!", 1);
    // Checked without a step: Show activates the toast and sets its text at once.
    EXPECT_TRUE(toast->gameObject()->activeSelf());
    EXPECT_EQ(toast->toastText->text(), "This is a test toast!");
    EXPECT_EQ(toast->transform()->GetSiblingIndex(), toast->transform()->parent()->childCount() - 1);
  }
}

// The screen point at the middle of a control of a screen-space canvas.
engine::Vector2 CentreOf(const engine::Component* c) {
  // Corners 0 and 2 are opposite, so their mean is the middle: (10, 20) and (110, 60) give (60,
  // 40).
  const auto corners = dynamic_cast<const engine::RectTransform*>(c->transform())->GetWorldCorners();
  return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

TEST_F(WorldSceneUiTest, TheHudsSettingsButtonOpensTheSettingsAndItsCloseButtonClosesThem) {
  for (const char* scene : {"PlayScene", "PlayScene_2"}) {
    SCOPED_TRACE(scene);
    StartWithInterface(scene);
    auto* button = Scene<engine::Button>("Canvas/PlayUI/SettingButton");
    // The button found by path must be the one the HUD refers to, and its single authored call
    // must target the hub. The tap below relies on that wiring, since the test adds no listener.
    ASSERT_TRUE(button && Hub()->playUI->settingButton.get() == button->gameObject());
    ASSERT_EQ(button->onClickCalls.size(), 1u);
    EXPECT_EQ(button->onClickCalls[0].target.get(), Hub());
    EXPECT_EQ(Hub()->playUI->bulletCharPanel.get(), Scene<BulletCharPanel>("Canvas/BulletCharPanel"));

    SettingsUI* settings = Hub()->settingsUI.get();
    ASSERT_TRUE(settings && settings->panel && settings->closeButton);
    // The panel must start hidden, or the tap would prove nothing.
    ASSERT_FALSE(settings->panel->activeSelf());
    // Goes through pointer input at the button's place on screen, so it also fails if something
    // else covers the button.
    Tap(CentreOf(button));
    EXPECT_TRUE(settings->panel->activeSelf());
    EXPECT_TRUE(PanelStatus::IsPopUpShow());

    // Lets the opening run before the close button's position is read.
    Step(30);
    Tap(CentreOf(settings->closeButton.get()));
    EXPECT_FALSE(settings->panel->activeSelf());
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
  }
}

TEST_F(WorldSceneUiTest, OverlayAndToastAnswerToTheHub) {
  StartWithInterface();
  EXPECT_TRUE(UIServices::Current().HasHub());
  EXPECT_EQ(UIServices::Current().HudCanvas(), engine::GameObject::Find("Canvas"));
  EXPECT_EQ(UIServices::Current().GetSceneCanvas(), overlay);

  // Templates face the way the scene camera looks.
  const engine::Vector3 look = Camera()->camera->transform()->forward();
  // Both are directions, so a small distance means the bar faces the way the camera looks.
  EXPECT_LT(glm::distance(overlay->barObj->transform()->forward(), look), 1e-3f);

  engine::GameObject* bar = overlay->CreateBar({-12, 5, 2});
  bar->SetActive(true);
  overlay->SetBarProgress(bar, 0.4f);
  // The fill is the bar's second child; changing the order of the children breaks this lookup.
  EXPECT_FLOAT_EQ(bar->transform()->GetChild(1)->gameObject()->GetComponent<engine::Image>()->fillAmount(), 0.4f);

  // Counts how often the board lets the reset through, whether paid or free.
  int resets = 0;
  engine::GameObject* board = overlay->CreateTimeText({38, 6, 2}, 20, 120, [&] { ++resets; }, BuildType::Cemetery,
                                                       "cemetery_resettime", "cemetery_reset", true);
  board->SetActive(true);
  Hub()->curDiamonds = 50;
  // The cost is asked for after the time is set. Here it is 15, so the reset leaves 50 - 15 = 35
  // diamonds and calls the callback once.
  overlay->SetTimeText(board, 61, true);
  EXPECT_EQ(overlay->GetCostDiamond(board), 15);
  overlay->ResetBoard(board);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(Hub()->curDiamonds, 35);

  // Too few diamonds before the reset-time mission: no free skip, a toast instead.
  Hub()->curDiamonds = 0;
  overlay->ResetBoard(board);
  // The callback count stays at one: a refused reset must not run it.
  EXPECT_EQ(resets, 1);
  EXPECT_TRUE(toast->gameObject()->activeSelf());
  EXPECT_EQ(toast->toastText->text(), "Not enough diamond :(");

  // After it: free, and the cemetery's cooldown runs on the hub's clock.
  overlay->isMissionComplet = true;
  overlay->cemeteryCdTime.cdTime = 3;
  overlay->ResetBoard(board);
  EXPECT_EQ(resets, 2);
  // The reset starts the cooldown at its full length.
  EXPECT_FLOAT_EQ(overlay->cemeteryCdTime.time, 3);
  // 155 steps cover the three seconds with a little to spare, so the time has to stop at 0 and not
  // run below it. With the cooldown over, the next reset goes through again.
  Step(51 * 3 + 2);
  EXPECT_FLOAT_EQ(overlay->cemeteryCdTime.time, 0);
  overlay->ResetBoard(board);
  EXPECT_EQ(resets, 3);
}

TEST_F(WorldSceneUiTest, CapacityCountersFloatOverTheirBuildings) {
  StartWithInterface();
  CapacityText* counters = overlay->capacityText.get();
  // Pairs each counter with its building by scene path, so swapped references fail as well.
  const std::pair<engine::Text*, const char*> cases[] = {
      {counters->parkingLotText.get(), "Site/ParkingLot"}, {counters->receptionText.get(), "Site/Reception"},
      {counters->churchText.get(), "Site/Church"},         {counters->morgueText.get(), "Site/Morgue"},
      {counters->cemeteryText.get(), "Site/Cemetery"},     {counters->staffText.get(), "Site/StaffLounge"},
  };
  for (auto [text, building] : cases) {
    SCOPED_TRACE(building);
    engine::GameObject* site = engine::GameObject::Find(building);
    ASSERT_TRUE(site && text);
    // On screen, a little above the building; nearer the camera than anything of it.
    const engine::Vector2 counter = ScreenOf(text->transform()->position());
    // Both points are projected to the screen first, since the counter floats nearer the camera
    // and world positions would not show whether they line up. Screen y grows upwards: the counter
    // has to be above the building's origin by less than 200 pixels and within 40 sideways.
    const engine::Vector2 base = ScreenOf(site->transform()->position());
    EXPECT_LT(std::abs(counter.x - base.x), 40.0f);
    EXPECT_GT(counter.y, base.y);
    EXPECT_LT(counter.y - base.y, 200.0f);
  }
}

TEST_F(WorldSceneUiTest, StartUpLinksReachTheToastAndThePopUpFlag) {
  StartWithInterface();
  // A visible toast drops new messages, so the wait keeps the next one from being lost.
  Step(200);  // the previous toast, if any, is gone
  // Goes through the links rather than ToastManager, so the scene must have connected them during
  // its start.
  GameLinks::ShowToast("Unable to get rewards!", 1);
  EXPECT_TRUE(toast->gameObject()->activeSelf());
  EXPECT_EQ(toast->toastText->text(), "Unable to get rewards!");
  GameLinks::SetPopUpShow(true);
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  GameLinks::SetPopUpShow(false);
  EXPECT_FALSE(PanelStatus::IsPopUpShow());
}

TEST_F(WorldSceneUiTest, ExchangeDialogSpendsTheHubsBalances) {
  StartWithInterface();
  auto* tips = Scene<ResourcesTips>("Canvas/ResourcesTips");
  // The data is dereferenced on the next line for the exchange rate.
  ASSERT_TRUE(tips && G::dc.gd);
  const int rate = G::dc.gd->diamondsValue.coin;
  // 500 coins are needed and 320 are there, so 180 are missing and cost 180 * rate diamonds. At a
  // rate of 2 that would be 360 of 365. Whatever the rate, 5 diamonds remain and the coins end at
  // 320 + 180 - 500 = 0.
  Hub()->curCoin = 320;
  Hub()->curDiamonds = 180 * rate + 5;
  int levelUps = 0;
  tips->ShowTips([&] { ++levelUps; }, ResourcesType::Diamond, "", {ResourcesUsed(ResourcesType::Coin, 500)});
  // The label shows the formatted number, so the expected value goes through the same formatting.
  EXPECT_EQ(tips->countText->text(), G::FormatNum(180 * rate));
  tips->UsedBtnOnClick();
  // The purchase waiting behind the dialog runs once, after the button is used.
  EXPECT_EQ(levelUps, 1);
  EXPECT_EQ(Hub()->curCoin, 0);
  EXPECT_EQ(Hub()->curDiamonds, 5);
}

TEST_F(WorldSceneUiTest, EarningEffectAndMournersTears) {
  StartWithInterface();
  EffectManager* effects = EffectManager::Instance();
  ASSERT_TRUE(effects->money);
  effects->ShowProfitExp({4, 0, 2}, 35, false, 4);
  ASSERT_FALSE(overlay->moneyTextObjPool.livePool.empty());
  // The newest text is at the back of the live pool.
  EXPECT_EQ(overlay->moneyTextObjPool.livePool.back()->GetComponent<engine::Text>()->text(), "+35");

  // Builds the smallest mourner that works: the Actor on the root, the Animator and the event
  // receiver on a child. The receiver has to find the Actor above it, and gets a frame to do so.
  engine::GameObject* mourner = engine::GameObject::Create("Visitor");
  mourner->AddComponent<Actor>();
  mourner->transform()->SetPosition({4, 0, 6});
  engine::GameObject* model = engine::GameObject::Create("Model", mourner->transform());
  model->AddComponent<engine::Animator>();
  auto* events = model->AddComponent<EffectEvent>();
  Step();
  ASSERT_TRUE(events->actor);
  events->ShowTearingEffect(1);
  ParticleTemplate* tears = ParticleTemplate::Warm(effects->tearing.get());
  // The tears appear at the mourner's x and z. Argument 1 puts them 0.9 above its position and 0
  // puts them at 1.25; both calls move the same instance, so the pointer is fetched once.
  EXPECT_EQ(tears->transform()->position(), engine::Vector3(4, 0.9f, 6));
  events->ShowTearingEffect(0);
  EXPECT_EQ(tears->transform()->position(), engine::Vector3(4, 1.25f, 6));
  events->ShowDustEffect();  // no worker above this model: nothing
}

}  // namespace
