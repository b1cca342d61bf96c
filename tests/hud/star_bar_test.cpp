// The HUD on a world scene: counters through the number formatter, the level line, and the
// five-star bar with its one-star-per-check rule.
#include "config/G.h"
#include "core/EffectManager.h"
#include "core/GameEventKey.h"
#include "engine/ui/Text.h"
#include "hub/HubFixture.h"
#include "hud/PlayUI.h"
#include "managers/DirectorManager.h"
#include "engine/platform/Log.h"

namespace {
// Hud() dereferences the hub's playUI, so a test calls Start() before it uses Hud(), Fill() or
// Lit(). Stars() goes through a static function and reads the saved count, which needs no HUD.
class HudTest : public HubFixture {
 protected:
  PlayUI& Hud() { return *Hub()->playUI.get(); }
  static std::string TextOf(const engine::Ref<engine::GameObject>& label) {
    return label->GetComponent<engine::Text>()->text();
  }
  float Fill() { return Hud().Star_progress->fillAmount(); }
  // The saved count rises as soon as a check awards a star, while Lit() follows the slot's sprite,
  // which changes only when the effect lands. Tests compare the two to tell an award from its
  // display.
  int Stars(int world = 1) { return PlayUI::SavedStars(world); }
  // Progress value P for world 1 (Kstar 1).
  void SetProgress(float p) { Hub()->SumOfAllUnits = p; }
  // Adding 0.5 rounds to the nearest whole step, so a quotient such as 77.99 gives 78 steps and
  // not 77.
  void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
  bool Lit(int slot) { return Hud().stars[static_cast<size_t>(slot)]->spritePath() == Hud().star_on; }
};
}  // namespace

TEST_F(HudTest, TheHudHasFiveStarSlotsAndANewWorldShowsAnEmptyBarWithThemUnlit) {
  Start();
  ASSERT_TRUE(Hub()->playUI);
  ASSERT_EQ(Hud().stars.size(), 5u);
  ASSERT_TRUE(Hud().Star_progress);
  EXPECT_EQ(Fill(), 0.0f);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(Lit(i)) << i;
  EXPECT_TRUE(Hud().StarNotfull);
  EXPECT_EQ(Hud().minrangeline, 0.0f);
  EXPECT_EQ(Hud().maxrangeline, 206.0f);
}

TEST_F(HudTest, EarnedMoneyShowsOnTheMoneyCounterAsTheFormatterWritesIt) {
  Start();
  // The amounts add up on the balance, so the label is compared with curMoney and not with the
  // amount just earned.
  for (int amount : {5, 1234, 98765}) {
    ASSERT_TRUE(Hub()->AddMoney(amount, "test", false));
    EXPECT_EQ(TextOf(Hud().moneyText), G::FormatNum(Hub()->curMoney));
  }
  ASSERT_TRUE(Hub()->AddDiamonds(7, "test"));
  EXPECT_EQ(TextOf(Hud().diamondsText), G::FormatNum(Hub()->curDiamonds));
  EXPECT_EQ(TextOf(Hud().levelText), "Level " + std::to_string(Hub()->curLevel));
}

TEST_F(HudTest, TicketsAndCoinsShowTheirGroupOnceAndZeroLeavesItVisible) {
  Start();
  engine::GameObject* tickets = Hud().ticketsText->transform()->parent()->gameObject();
  engine::GameObject* coins = Hud().coinText->transform()->parent()->gameObject();
  EXPECT_FALSE(tickets->activeSelf());
  // This zero has to come before any gain: it shows that zero alone does not open the group, while
  // the later zero shows that it does not close an open one.
  Hud().UpdateTickets(0);
  EXPECT_FALSE(tickets->activeSelf());
  Hud().UpdateTickets(3);
  EXPECT_TRUE(tickets->activeSelf());
  Hud().UpdateTickets(0);
  EXPECT_TRUE(tickets->activeSelf());
  EXPECT_EQ(TextOf(Hud().ticketsText), G::FormatNum(0));
  Hud().UpdateCoin(2);
  Hud().UpdateCoin(0);
  EXPECT_TRUE(coins->activeSelf());
  EXPECT_EQ(TextOf(Hud().coinText), G::FormatNum(0));
}

TEST_F(HudTest, TheUpperBoundGivesAStarAndJustBelowDoesNot) {
  Start();
  // The first range is 0 to 206 with its upper end excluded, so 205.99 fills about 0.99995 of the
  // bar and earns nothing, while exactly 206 earns the star.
  SetProgress(205.99f);
  Hud().AllMapProgress(1);
  EXPECT_EQ(Stars(), 0);
  EXPECT_LT(Fill(), 1.0f);
  SetProgress(206.0f);
  Hud().AllMapProgress(1);
  EXPECT_EQ(Stars(), 1);
  // The slot lights when the star-earned effect lands on it, about 1.2 s later.
  EXPECT_FALSE(Lit(0));
  // Right after the star the bar is empty although P is already inside the next range.
  EXPECT_EQ(Fill(), 0.0f);
  EXPECT_EQ(Hud().minrangeline, 206.0f);
  EXPECT_EQ(Hud().maxrangeline, 494.0f);
  Run(1.3);
  EXPECT_TRUE(Lit(0));
  EXPECT_FALSE(Lit(1));
  SetProgress(350.0f);
  Hud().UpdateStarFillamount();
  // Fill is measured from the start of the current range, not from zero: 144 of 288 gives 0.5.
  EXPECT_NEAR(Fill(), (350.0f - 206.0f) / (494.0f - 206.0f), 1e-5f);
}

TEST_F(HudTest, OneStarPerCheckAndNoneAfterTheFifthWithTheCompletionSavedOnce) {
  Start();
  // Listening starts before the first check so that the recorder sees all five star events.
  Listen({GameEventKey::SceneStarUpdate});
  SetProgress(1e7f);  // beyond every range
  // P already passes every bound, yet each call moves the saved count by one only, so five calls
  // are needed to fill the bar.
  for (int check = 1; check <= 5; ++check) {
    Hud().AllMapProgress(1);
    EXPECT_EQ(Stars(), check);
  }
  EXPECT_FALSE(Hud().StarNotfull);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Level_Complete_1"), 1);
  Run(1.5);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Lit(i)) << i;
  // With five stars saved, neither another check nor a direct upgrade may raise the count or send
  // a sixth event.
  Hud().AllMapProgress(1);
  Hud().UpgradeStar();
  EXPECT_EQ(Stars(), 5);
  Step(3);
  EXPECT_EQ(recorder_.Of(GameEventKey::SceneStarUpdate).size(), 5u);
}

TEST_F(HudTest, AWorldLoadedWithAllStarsShowsAFullBarAndAwardsNothing) {
  // The save is written before Start() because the HUD takes its range, fill and lit slots from it
  // while starting.
  engine::PlayerPrefs::SetInt("Scene_Star1", 5);
  engine::PlayerPrefs::SetInt("Level_Complete_1", 1);
  Start();
  // With no star left the range collapses to 0 to 0, which StarFill treats as reached, hence the
  // full bar.
  EXPECT_EQ(Hud().minrangeline, 0.0f);
  EXPECT_EQ(Hud().maxrangeline, 0.0f);
  EXPECT_EQ(Fill(), 1.0f);
  Hud().AllMapProgress(1);
  EXPECT_EQ(Stars(), 5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Level_Complete_1"), 1);
  // No time is run before this: stars that come from the save are lit at once, without waiting for
  // an effect.
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(Lit(i)) << i;
}

TEST_F(HudTest, AStarPlaysItsSlotsSparkleWhenItsEffectLandsAlsoAtStartUp) {
  Start();
  EffectManager* effects = EffectManager::Instance();
  ASSERT_EQ(effects->StarEffect.size(), 5u);
  SetProgress(1e7f);
  // First by an upgrade's check, then by the start sequence's own check (as a scene load runs it
  // with the bar already full).
  for (const bool atStartUp : {false, true}) {
    // P stays beyond every range, so the second round earns the second star, and slot 1 shows
    // whether the start sequence plays the same effect as an upgrade.
    if (atStartUp) {
      Hud().InitStartProgress();
    } else {
      Hud().AllMapProgress(1);
    }
    const int slot = atStartUp ? 1 : 0;
    ASSERT_EQ(Stars(), slot + 1) << atStartUp;
    engine::GameObject* sparkle = effects->StarEffect[static_cast<size_t>(slot)]->gameObject();
    EXPECT_FALSE(Lit(slot)) << atStartUp;
    EXPECT_FALSE(sparkle->activeSelf()) << atStartUp;
    Run(1.3);
    EXPECT_TRUE(Lit(slot)) << atStartUp;
    EXPECT_TRUE(sparkle->activeSelf()) << atStartUp;
    // By now 3.4 s have passed since the award, and the sparkle must have switched itself off
    // again.
    Run(2.1);
    EXPECT_FALSE(sparkle->activeSelf()) << atStartUp;
  }
}

TEST(StarFill, NeverDividesByAnEmptyOrReversedRange) {
  // Each row is progress, range start, range end and expected fill. When the end is not above the
  // start, the result depends only on whether p has reached the end: for 20 to 10, 15 gives 1 and
  // 5 gives 0. NaN gives 0.
  struct Case {
    float p, lo, hi, fill;
  } cases[] = {
      {0, 0, 0, 1},        // all stars: full
      {5, 0, 0, 1},        //
      {9, 10, 10, 0},      // zero width, not reached
      {10, 10, 10, 1},     // zero width, reached
      {15, 20, 10, 1},     // reversed range, past its upper end
      {5, 20, 10, 0},      //
      {15, 10, 20, 0.5f},  // ordinary range
      {30, 10, 20, 1},     //
      {std::numeric_limits<float>::quiet_NaN(), 10, 20, 0},
  };
  for (const Case& c : cases) {
    const float f = PlayUI::StarFill(c.p, c.lo, c.hi);
    EXPECT_FALSE(std::isnan(f));
    EXPECT_FLOAT_EQ(f, c.fill) << c.p << " in [" << c.lo << ", " << c.hi << ")";
  }
}

// The sum comes from the saved counts alone, so no scene is started.
TEST_F(HudTest, TheHandbookStarCountIsTheSumOfBothWorlds) {
  engine::PlayerPrefs::SetInt("Scene_Star1", 3);
  engine::PlayerPrefs::SetInt("Scene_Star2", 2);
  EXPECT_EQ(PlayUI::StarsOfBothWorlds(), 5);
}

TEST_F(HudTest, TheWorldHintShowsWithFourStarsUntilDismissedOnce) {
  engine::PlayerPrefs::SetInt("Scene_Star1", 4);
  Start();
  EXPECT_TRUE(Hud().WordTip->activeSelf());
  Hud().WorldTipFalse();
  EXPECT_FALSE(Hud().WordTip->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Word2TipisShow"), 1);
  // The dismissal is kept in PlayerPrefs, so the hint stays hidden in a newly loaded scene even
  // though the four stars are still saved.
  Load();
  Step();
  EXPECT_FALSE(Hud().WordTip->activeSelf());
}

TEST_F(HudTest, StarsFlyFromEveryOriginTheHudCarriesAndAMissingOneIsSaidOnce) {
  Start();
  ASSERT_GE(Hud().starpos.size(), 2u);
  for (const auto& origin : Hud().starpos) EXPECT_TRUE(origin);
  // The capture opens after Start(), so only lines logged by the three calls below are counted.
  engine::LogCapture log;
  Hud().TestFlyStar(0);
  // Both 7 and -1 ask for an origin the HUD lacks, and together they may log one warning, not one
  // per index.
  Hud().TestFlyStar(7);
  Hud().TestFlyStar(-1);
  size_t warnings = 0;
  for (const auto& l : log.lines())
    if (l.level == engine::LogLevel::Warn && l.text.find("no star origin") != std::string::npos) ++warnings;
  EXPECT_EQ(warnings, 1u);
}

TEST_F(HudTest, TheManagersAreBuiltOncePerScene) {
  Start();
  // The extra frames would reveal a second build that happens after the start.
  Step(3);
  EXPECT_EQ(DirectorManager::Instance()->timesBuilt(), 1);
}
