// The HUD's badges over the scene, the upgrade cards' bar animation, the offer controller's part
// in the HUD (start-up, the tutorial-end reveal, the daily reset) and the unlocks re-applied at
// start from the missions' states.
#include <set>

#include "core/EffectManager.h"
#include "config/G.h"
#include "config/GameData.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/MissionMgr.h"
#include "hub/HubFixture.h"
#include "offers/SceneItemRandomManager.h"
#include "hud/PlayUI.h"
#include "ui/ProgressAnimation.h"
#include "ui/SceneCanvas.h"
#include "core/UIServices.h"
#include "hud/X2HeadAni.h"

namespace {
// Missions whose reward has been taken, by id; every other mission is not rewarded.
class FakeMissionMgr : public MissionMgr {
 public:
  std::set<int> rewarded;
  // Each call builds a new mission and never returns null, whatever the id. A change made to the
  // returned object is lost; the state comes from the set alone.
  std::shared_ptr<Mission> GetMission(int id) override {
    auto m = std::make_shared<Mission>();
    m->id = id;
    m->m_missionState = rewarded.count(id) ? MissionState::HasGotRewards : MissionState::HasAccepedButNoFinish;
    return m;
  }
};

// There is no start in a common set-up here, because some tests must act between loading the scene
// and its first frame. Those call Load and then Step; the others call Start.
class HudOffersTest : public HubFixture {
 protected:
  PlayUI& Hud() { return *Hub()->playUI.get(); }
  AdsCtrl& Ads() { return *Hud().adsCtrl.get(); }
  const MissionUnlockSetting& Unlocks() { return G::dc.gd->missionUnlockSetting; }
  void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
  size_t LiveBadges() {
    size_t n = 0;
    for (auto& r : Hud().addX2Pool.livePool)
      if (r) ++n;
    return n;
  }
  // The newest badge is taken to be in the last slot. The result is null when the list is empty or
  // that slot's object has gone.
  X2HeadAni* LastBadge() {
    auto& live = Hud().addX2Pool.livePool;
    return live.empty() || !live.back() ? nullptr : live.back()->GetComponent<X2HeadAni>();
  }
  // The four objects the offer controller reveals when the tutorial is over.
  std::vector<engine::GameObject*> LateParts() {
    // The last entry is the parent of the diamond shop button, so the whole group is checked and
    // not just the button.
    return {Hud().settingButton.get(), Hud().mapButton.get(), Hud().starProgressButton.get(),
            Hud().diamondShopBtn->transform()->parent()->gameObject()};
  }
};

// An upgrade card's bar on the HUD canvas: the image, its two ends and the glow.
struct CardBar {
  // Plain pointers to objects that belong to the scene: the struct frees nothing and must not be
  // used after the scene has gone.
  engine::GameObject* card;
  engine::Image* image;
  ProgressAnimation* anim;
  engine::GameObject* fx;

  explicit CardBar(engine::Transform* parent) {
    card = engine::GameObject::Create("Card", parent);
    engine::GameObject* bar = engine::GameObject::Create("Bar", card->transform());
    image = bar->AddComponent<engine::Image>();
    image->SetFillAmount(0);
    anim = bar->AddComponent<ProgressAnimation>();
    engine::GameObject* left = engine::GameObject::Create("Left", bar->transform());
    engine::GameObject* right = engine::GameObject::Create("Right", bar->transform());
    // With the ends at x = 0 and x = 100, the glow's expected x is simply 100 times the fill.
    left->transform()->SetPosition({0, 0, 0});
    right->transform()->SetPosition({100, 0, 0});
    fx = engine::GameObject::Create("Glow", bar->transform());
    // The glow starts hidden, so a test that finds it active knows that a fill switched it on.
    fx->SetActive(false);
    anim->progressLeftPoint = left->transform();
    anim->progressRightPoint = right->transform();
    anim->progressFx = fx;
  }
};
}  // namespace

TEST_F(HudOffersTest, BadgesStandOverTheSceneAndGoBackToThePoolAfterThreeSeconds) {
  Start();
  Hud().ShowX2Ani({1, 2, 3});
  Hud().ShowVipHeadAni({4, 2, 3}, 1.5f);
  ASSERT_EQ(LiveBadges(), 2u);
  engine::GameObject* badge = Hud().addX2Pool.livePool[0].get();
  EXPECT_EQ(badge->transform()->parent()->name(), "X2");
  // The badges hang under the scene's canvas and not the HUD's, which is why the position passed
  // in can be compared directly with the badge's world position.
  EXPECT_TRUE(badge->transform()->parent()->parent()->gameObject()->GetComponent<SceneCanvas>());
  EXPECT_FLOAT_EQ(badge->transform()->position().x, 1.0f);
  // The two calls use the same kind of badge in two ways: the x2 badge shows its picture and hides
  // the text, the VIP badge shows the multiplier as text and hides the picture.
  X2HeadAni* picture = badge->GetComponent<X2HeadAni>();
  EXPECT_TRUE(picture->img->gameObject()->activeSelf());
  EXPECT_FALSE(picture->text->gameObject()->activeSelf());
  X2HeadAni* text = LastBadge();
  EXPECT_EQ(text->text->text(), "x1.5");
  EXPECT_FALSE(text->img->gameObject()->activeSelf());
  // Up half a unit and shown, a pause, then up to 1.2 and gone.
  Run(0.6);
  EXPECT_NEAR(picture->img->transform()->localPosition().y, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(picture->img->color().a, 1.0f);
  Run(0.7);
  EXPECT_NEAR(picture->img->transform()->localPosition().y, 1.2f, 1e-3f);
  EXPECT_FLOAT_EQ(picture->img->color().a, 0.0f);
  // At 2.8 s the picture has long faded out, but the badge still occupies its live slot. It goes
  // back after the three seconds, checked at 3.1 s.
  Run(1.5);
  EXPECT_EQ(LiveBadges(), 2u);
  Run(0.3);
  EXPECT_EQ(LiveBadges(), 0u);
  EXPECT_EQ(Hud().addX2Pool.deathPool.size(), 2u);
  // The next badge reuses one and plays from the start.
  Hud().ShowX2Ani({0, 0, 0});
  EXPECT_EQ(Hud().addX2Pool.deathPool.size(), 1u);
  // The reused badge ended its last run at a height of 1.2, so 0 shows that its position was
  // reset.
  EXPECT_EQ(LastBadge()->img->transform()->localPosition().y, 0.0f);
}

TEST(X2HeadAniText, TheMultiplierIsWrittenInItsShortestForm) {
  // Fractions lose their trailing zeros, but the zero of a whole number such as 10 must stay.
  const std::pair<float, const char*> cases[] = {{2, "x2"}, {1.5f, "x1.5"}, {3, "x3"}, {0.25f, "x0.25"}, {10, "x10"}};
  for (auto [number, text] : cases) EXPECT_EQ(X2HeadAni::MultiplierText(number), text) << number;
}

TEST_F(HudOffersTest, PaidMoneyShowsTheBadgeThatTheBoostAndTheVipCall) {
  Start();
  // The VIP multiplier comes from the tables, so the expected texts are computed from it instead
  // of being written out.
  const float vip = static_cast<float>(G::dc.gd->GetMultipleVIPPmoney());
  struct Case {
    bool boosted, vip;
    const char* text;  // null: the x2 picture
    size_t badges;
  };
  // The cases keep bare pointers into these two strings, so the strings must be named variables
  // that outlive the table; pointers into temporaries would dangle. A boosted VIP shows one badge
  // with the product: a multiplier of 1.5 would give "x3".
  const std::string twice = X2HeadAni::MultiplierText(2 * vip), once = X2HeadAni::MultiplierText(vip);
  const Case cases[] = {{false, false, nullptr, 0}, {true, false, nullptr, 1}, {false, true, once.c_str(), 1},
                        {true, true, twice.c_str(), 1}};
  for (const Case& c : cases) {
    Ads().IsADSDouble = c.boosted;
    // No frame runs inside the loop, so badges of earlier cases are still live and the difference
    // is what counts.
    const size_t before = LiveBadges();
    EffectManager::Instance()->ShowProfitExp({0, 0, 0}, 10, c.vip, 1);
    ASSERT_EQ(LiveBadges() - before, c.badges) << c.boosted << c.vip;
    // With no badge expected there is nothing to inspect; in the first case the list is still
    // empty and LastBadge would give null.
    if (!c.badges) continue;
    X2HeadAni* badge = LastBadge();
    if (c.text) {
      EXPECT_EQ(badge->text->text(), c.text);
    }
    EXPECT_EQ(badge->img->gameObject()->activeSelf(), c.text == nullptr);
  }
}

TEST_F(HudOffersTest, TheCounterBumpIsSwitchedOnByTheFirstLandingAndStaysOn) {
  Start();
  engine::Animator* anim = Hud().diamondTextAnim.get();
  ASSERT_TRUE(anim);
  EXPECT_FALSE(anim->enabled());
  Hud().BlowDiamondText();
  EXPECT_TRUE(anim->enabled());
  // A second landing must not toggle the animator off again.
  Hud().BlowDiamondText();
  EXPECT_TRUE(anim->enabled());
  ASSERT_TRUE(Hud().coinTextAnim);
  Hud().BlowCoinText();
  EXPECT_TRUE(Hud().coinTextAnim->enabled());
}

TEST_F(HudOffersTest, AHiddenCardGetsItsFillAtOnceWithoutAGlow) {
  Start();
  CardBar bar(Hud().transform());
  // The card is switched off, not the bar itself, so the bar must notice that a parent is
  // inactive.
  bar.card->SetActive(false);
  bar.anim->ShowAnimation(0.7f, 0.3f);
  // No frame has run since the call: the fill is written directly and not animated.
  EXPECT_FLOAT_EQ(bar.image->fillAmount(), 0.7f);
  EXPECT_FALSE(bar.fx->activeSelf());
}

TEST_F(HudOffersTest, ASecondFillStopsTheFirstAndStartsFromTheFillReached) {
  Start();
  CardBar bar(Hud().transform());
  bar.anim->ShowAnimation(1.0f, 0.3f);
  EXPECT_TRUE(bar.fx->activeSelf());
  EXPECT_EQ(bar.anim->_Flow1Intensity, 1.0f);
  // Somewhat under half of the 0.3 s has passed. The wide bounds below prove that the fill is on
  // its way without fixing its exact curve.
  Run(0.14);
  const float reached = bar.image->fillAmount();
  EXPECT_GT(reached, 0.2f);
  EXPECT_LT(reached, 0.8f);
  EXPECT_NEAR(bar.fx->transform()->position().x, 100 * reached, 1e-3f);
  // The new fill runs the other way. If the first one were still running, it would pull the bar
  // towards 1 against it.
  bar.anim->ShowAnimation(0.0f, 0.3f);
  Step();
  // One step later the fill is just under the value reached: it neither jumped to the new end nor
  // restarted from 0 or 1.
  EXPECT_LT(bar.image->fillAmount(), reached);
  EXPECT_GT(bar.image->fillAmount(), 0.0f);
  // Only the second fill runs: the bar settles at its end, the glow goes 0.1 s later and the
  // flash has ended.
  Run(0.32);
  EXPECT_EQ(bar.image->fillAmount(), 0.0f);
  EXPECT_TRUE(bar.fx->activeSelf());
  EXPECT_EQ(bar.anim->_Flow1Intensity, 0.0f);
  Run(0.12);
  EXPECT_FALSE(bar.fx->activeSelf());
  EXPECT_EQ(bar.image->fillAmount(), 0.0f);
}

TEST_F(HudOffersTest, StoppingLeavesTheFillWhereItIsAndTheFlashRunsAlone) {
  Start();
  CardBar bar(Hud().transform());
  bar.anim->ShowAnimation(1.0f, 0.3f);
  Run(0.1);
  bar.anim->StopAnimation();
  const float stopped = bar.image->fillAmount();
  Run(0.5);
  // Exact equality is meant: after the stop nothing may write the fill, not even by a rounding
  // error.
  EXPECT_EQ(bar.image->fillAmount(), stopped);
  bar.anim->HideFx();
  EXPECT_FALSE(bar.fx->activeSelf());
  // The flash can be played without a fill. It is at full strength at once, over by 0.22 s, and
  // leaves the stopped fill untouched.
  bar.anim->ShakeFlow();
  EXPECT_EQ(bar.anim->_Flow1Intensity, 1.0f);
  Run(0.22);
  EXPECT_EQ(bar.anim->_Flow1Intensity, 0.0f);
  EXPECT_EQ(bar.image->fillAmount(), stopped);
}

TEST_F(HudOffersTest, ABarWithoutAnImageSaysSoAndIgnoresFills) {
  Start();
  // The capture must be in place before the component is added, because the error is logged at
  // that moment and not at the first fill.
  engine::LogCapture log;
  engine::GameObject* go = engine::GameObject::Create("NoBar", Hud().transform());
  auto* anim = go->AddComponent<ProgressAnimation>();
  EXPECT_TRUE(log.Contains("ProgressAnimation不存在进度图片Image!!", engine::LogLevel::Error));
  anim->ShowAnimation(1.0f, 0.3f);
  Run(0.5);
  // The ignored fill must not leave a flash lit either.
  EXPECT_EQ(anim->_Flow1Intensity, 0.0f);
}

TEST_F(HudOffersTest, TheLatePartsAppearInTheFirstFrameWithoutTheTutorialAndOnlyOncePerScene) {
  Start("PlayScene", /*tutorialDone=*/false);
  ASSERT_TRUE(Hub()->m_bIsNewbieGuide);
  Step(3);
  for (engine::GameObject* go : LateParts()) EXPECT_FALSE(go->activeSelf()) << go->name();
  // The money group does not wait for the tutorial; it is visible while the four late parts are
  // still hidden.
  EXPECT_TRUE(PlayUI::GroupOf(Hud().moneyText)->activeSelf());
  // Clearing this flag is all it takes: the reveal follows in the next frame.
  Hub()->m_bIsNewbieGuide = false;
  Step();
  for (engine::GameObject* go : LateParts()) {
    EXPECT_TRUE(go->activeSelf()) << go->name();
    // Hidden again by hand, so that a second reveal in the following frames would be noticed.
    go->SetActive(false);
  }
  Step(3);
  for (engine::GameObject* go : LateParts()) EXPECT_FALSE(go->activeSelf()) << go->name();
  // The next scene reveals them again, in its first frame.
  Start();
  for (engine::GameObject* go : LateParts()) EXPECT_TRUE(go->activeSelf()) << go->name();
}

TEST_F(HudOffersTest, StartUpMovesTheControllersFirstChildUnderTheHudAndTakesItsStarSprites) {
  // The scene is loaded but has not run a frame, so the controller's fields can still be set
  // before start-up reads them.
  Load();
  Ads().star_on = "UI/icon_star";
  // An empty entry gives start-up something to clear; on an empty list the later check would prove
  // nothing.
  Ads().AdsIsEnable.emplace_back(nullptr);
  engine::Transform* first = Ads().transform()->GetChild(0);
  ASSERT_TRUE(first);
  Step();
  EXPECT_EQ(first->parent(), Hud().transform());
  // Indices count from 0, so the moved child becomes the HUD's second child. The pointer was taken
  // before the move and still refers to the same object.
  EXPECT_EQ(first->GetSiblingIndex(), 1);
  EXPECT_EQ(Ads().transform()->childCount(), 0);
  EXPECT_TRUE(Ads().AdsIsEnable.empty());
  EXPECT_EQ(Hud().star_on, "UI/icon_star");
}

TEST_F(HudOffersTest, TheDayChangeClearsEveryOffersCountOfToday) {
  Start();
  // The offers are put on the controller's own object and tagged by hand, so the test does not
  // depend on which offers the scene contains.
  auto* plane = Ads().gameObject()->AddComponent<AdsSceneInteraction>();
  plane->Ads_tag = ADSTag::Ads_ASumOfDiamonds;
  auto* vip = Ads().gameObject()->AddComponent<AdsSceneInteraction>();
  vip->Ads_tag = ADSTag::Ads_VIP;
  auto* speed = Ads().gameObject()->AddComponent<AdsEfficient>();
  speed->Ads_tag = ADSTag::Ads_SpeedFast;
  // The lists are replaced, not extended, so the reset meets exactly these three offers.
  // ReduceCosts is in neither list.
  Ads().adsSceneInteractions = {plane, vip};
  Ads().adsEfficients = {speed};
  // A key is the tag's name followed by the kind of offer, SceneInteraction or Efficient, so the
  // tags set above decide which keys the reset touches.
  for (const char* key : {"Ads_ASumOfDiamonds_SceneInteraction_AdsNumber", "Ads_VIP_SceneInteraction_AdsNumber",
                          "Ads_SpeedFast_Efficient_AdsNumber", "Ads_ReduceCosts_Efficient_AdsNumber"})
    engine::PlayerPrefs::SetInt(key, 3);
  Hud().ResetAdsNumber();
  // Reading with -1 as the default shows that the reset wrote 0 and did not merely delete the key.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ads_ASumOfDiamonds_SceneInteraction_AdsNumber", -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ads_VIP_SceneInteraction_AdsNumber", -1), 0);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ads_SpeedFast_Efficient_AdsNumber", -1), 0);
  // A boost the scene does not hold keeps its count.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Ads_ReduceCosts_Efficient_AdsNumber", -1), 3);
}

TEST_F(HudOffersTest, StartReappliesTheUnlocksOfMissionsAlreadyRewarded) {
  engine::PlayerPrefs::SetInt("NewbieGuide1", 1);
  Load();
  // The fake has to exist before the first frame, because that is when the HUD asks for the
  // missions' states.
  auto* missions = engine::GameObject::Create("Missions")->AddComponent<FakeMissionMgr>();
  const MissionUnlockSetting& m = Unlocks();
  missions->rewarded = {m.shopMissonId, m.showX2ButtonProgressMissionId, m.vipButtonProgressMissionId,
                        m.resetTimeMissonId};
  Step();
  // Makes sure that the fake is the manager in use; otherwise the checks below would say nothing
  // about the rewarded set.
  ASSERT_EQ(MissionMgr::Instance(), missions);
  EXPECT_TRUE(Hud().shopButton->gameObject()->activeSelf());
  EXPECT_TRUE(Hud().diamondShopBtn->gameObject()->activeSelf());
  EXPECT_TRUE(Hud().moneyShopBtn->gameObject()->activeSelf());
  EXPECT_TRUE(PlayUI::GroupOf(Hud().ticketsText)->activeSelf());
  EXPECT_TRUE(Hud().transform()->Find("Ads_Btn/doubleButton")->gameObject()->activeSelf());
  // Some unlocks show no button here but set a flag on the offer controller, the item manager or
  // the scene canvas, so those objects are asked directly.
  EXPECT_TRUE(Ads().X2BtnProgressComplete);
  EXPECT_TRUE(Ads().vipBtnProgressComplete);
  EXPECT_TRUE(SceneItemRandomManager::Instance()->isStartGrowAdsItems);
  EXPECT_TRUE(UIServices::Current().GetSceneCanvas()->isMissionComplet);
  // Missions not rewarded leave their buttons hidden.
  EXPECT_FALSE(Hud().managerButton->gameObject()->activeSelf());
  EXPECT_FALSE(Hud().CollectionBtn->activeSelf());
  EXPECT_FALSE(Hud().municipalShowBtn->activeSelf());
}

TEST_F(HudOffersTest, AnUnlockSetToMissionZeroIsOnFromTheStart) {
  // The tables are loaded ahead of the scene so that the changed id is already there when the HUD
  // starts.
  G::dc.Load(1);
  MissionUnlockSetting& m = G::dc.gd->missionUnlockSetting;
  const int saved = m.directorMissonId;
  m.directorMissonId = 0;
  Start();
  EXPECT_TRUE(Hud().managerButton->gameObject()->activeSelf());
  EXPECT_TRUE(PlayUI::GroupOf(Hud().coinText)->activeSelf());
  // The shop's mission id was not changed, so its button must stay hidden: an id of 0 opens its
  // own unlock and no other.
  EXPECT_FALSE(Hud().shopButton->gameObject()->activeSelf());
  // The tables outlive the scene, so the id is put back for later tests. The checks above are all
  // EXPECTs, which do not leave the test, so this line is reached even when one fails.
  G::dc.gd->missionUnlockSetting.directorMissonId = saved;
}

TEST_F(HudOffersTest, TheHudFindsTheDailyLoginAndTheManagerPanelWhenItIsCreated) {
  Start();
  ASSERT_TRUE(Hud().dailyLogin);
  EXPECT_EQ(Hud().dailyLogin->gameObject()->name(), "DailyLogin");
  EXPECT_EQ(Hud().dailyLogin->transform()->parent(), Hud().transform());
  ASSERT_TRUE(Hud().directorPanel);
  EXPECT_EQ(Hud().directorPanel->gameObject()->name(), "DirectorPlane");
  // The developer panel's daily login and the test operations run without their panels.
  Hud().ShowDailyLoginUI();
  Hud().TestToast();
  // The balance is read first because the test compares the gain and not a total.
  const int money = Hub()->GetCurResources(ResourcesType::Money);
  Hud().TestFlyMoney();
  Run(3.0);
  // At least 50 and not exactly 50, so that other income during the three seconds does not fail
  // the test.
  EXPECT_GE(Hub()->GetCurResources(ResourcesType::Money) - money, 50);
}
