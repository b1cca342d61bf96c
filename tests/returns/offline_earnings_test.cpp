// Offline earnings across a real save and reload: the time away measured from the world's stamp,
// its cap, the pop-up and its three claims, and the time away that each world's facilities
// advance by after a world switch.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "ReturnsSession.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/MissionConditionType.h"
#include "data/TempDir.h"
#include "engine/data/PlayerPrefs.h"
#include "facilities/arrivals/Vault.h"
#include "offers/OfflineRevenue.h"

using engine::PlayerPrefs;

namespace {
constexpr int64_t kT0 = 1'700'000'000'000;  // 2023-11-14 22:13:20 UTC
constexpr int64_t kHour = 3'600'000;
constexpr int kFlight = 120;  // frames until flying money has landed

// A player past the tutorial whose daily login is not due, so the offline check runs at start.
void PlayerPastTheTutorial() {
  PlayerPrefs::SetInt("NewbieGuide1", 1);
  PlayerPrefs::SetInt("NewbieGuide2", 1);
  PlayerPrefs::SetInt("dailylogin_reward_gained_day", 1'000'000);
}

// A first session that ends with a quit at kT0.
void PlayAndQuit(const TempDir& dir, const std::string& scene = "PlayScene") {
  ReturnsSession s(dir.path(), kT0);
  PlayerPastTheTutorial();
  s.Start(scene);
  s.Step(50);
  s.Quit();
}

// The money the pop-up promises for `paid` seconds in world 1 at star level 0.
int ExpectedBonus(ReturnsSession& s, int paid) {
  const StarLevelRelationConfig* star = G::dc.gd->starLevelRelationConfigDict.at(0);
  const int burials = paid / star->OfflineBurialTime;
  const double money = std::round(static_cast<double>(s.Hub()->GetOneVisitorCharge(false)) * burials);
  return static_cast<int>(std::min<double>(G::dc.gd->offlineConfig.offlineProfitMax, money));
}
}  // namespace

TEST(OfflineEarnings, TheTimeAwayIsPaidOncePerReturnWithinTheCap) {
  struct Case {
    const char* what;
    int64_t awayMs;
    const char* stamp;  // written over the quit's stamp; null keeps it
    int paid;           // seconds paid; 0: no pop-up
    const char* label;
  };
  const Case cases[] = {
      {"two hours away: paid in full", 2 * kHour, nullptr, 7200, "02:00:00"},
      {"three days away: the cap is paid, the whole absence shown", 72 * kHour, nullptr, 7200, "72:00:00"},
      {"ten minutes away: the shortest absence that pays", 600'000, nullptr, 600, "00:10:00"},
      {"under the shortest absence", 299'000, nullptr, 0, nullptr},
      {"no time away", 0, nullptr, 0, nullptr},
      {"clock set back an hour", -kHour, nullptr, 0, nullptr},
      {"a stamp that is not a number", 2 * kHour, "1700000000000x", 0, nullptr},
      {"an empty stamp", 2 * kHour, "", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    PlayAndQuit(dir);
    ReturnsSession s(dir.path(), kT0 + c.awayMs);
    if (c.stamp) PlayerPrefs::SetString("offline_timestamp_1", c.stamp);
    s.Start();
    s.Step(5);  // the daily login's decision, then the check on the next frame
    OfflinePanel* popup = s.Popup();
    ASSERT_NE(popup, nullptr);
    // A clock set back leaves the stamp where it was: the time up to it is already paid for.
    const std::string now = std::to_string(kT0 + std::max<int64_t>(c.awayMs, 0));
    EXPECT_EQ(PlayerPrefs::GetString("offline_timestamp_1"), now);
    if (c.paid == 0) {
      EXPECT_FALSE(popup->isActive);
      EXPECT_FALSE(popup->panel->activeSelf());
      continue;
    }
    ASSERT_TRUE(popup->isActive);
    EXPECT_TRUE(popup->panel->activeSelf());
    EXPECT_TRUE(PanelStatus::IsPopUpShow());
    EXPECT_EQ(popup->timeText->text(), c.label);
    EXPECT_EQ(popup->maxtineText->text(), "120min");
    const int burials = c.paid / G::dc.gd->starLevelRelationConfigDict.at(0)->OfflineBurialTime;
    EXPECT_EQ(popup->NumberOfBurials, burials);
    EXPECT_EQ(popup->NumberOfBurialsText->text(), "+" + std::to_string(burials));
    const int bonus = ExpectedBonus(s, c.paid);
    ASSERT_GE(bonus, 1);
    EXPECT_EQ(popup->offlineBonus, bonus);
    EXPECT_EQ(popup->bonusText->text(), "+" + G::FormatNum(bonus));

    s.Step(30);  // the opening animation enables the plain claim
    const int before = s.Hub()->curMoney;
    s.Tap(popup->gainBtn->transform());
    s.Step(kFlight);
    EXPECT_FALSE(popup->isActive);
    EXPECT_FALSE(popup->panel->activeSelf());
    EXPECT_FALSE(PanelStatus::IsPopUpShow());
    EXPECT_EQ(s.Hub()->curMoney - before, bonus);

    // Coming straight back pays nothing more: the check stamped the return.
    s.engine.SetFocus(false);
    s.engine.SetFocus(true);
    s.Step(5);
    EXPECT_FALSE(popup->isActive);
  }
}

TEST(OfflineEarnings, EachClaimPaysItsMultipleAndTheTripleSpendsTheShownPrice) {
  struct Case {
    const char* what;
    int claim;  // 1 plain, 2 double, 3 triple
    int diamonds;
    int multiple;  // of the bonus paid; 0: nothing
    int diamondsAfter;
    int price = 0;  // the star level's triple price in place of the table's; 0 keeps it
  };
  const Case cases[] = {
      {"collect", 1, 0, 1, 0},
      {"double, free", 2, 0, 2, 0},
      {"triple for the price shown", 3, 25, 3, 15},
      {"triple without the diamonds: the pop-up stays", 3, 5, 0, 5},
      {"triple the diamond spend refuses (above its limit): nothing paid", 3, 30000, 0, 30000, 25000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    PlayAndQuit(dir);
    ReturnsSession s(dir.path(), kT0 + 2 * kHour);
    PlayerPrefs::SetInt("Diamond", c.diamonds);
    s.Start();
    StarLevelRelationConfig* star = G::dc.gd->starLevelRelationConfigDict.at(0);
    const int tablePrice = star->OfflineTripleDiamonds;
    if (c.price) star->OfflineTripleDiamonds = c.price;  // before the check prepares the pop-up
    s.Listen({GameEventKey::UpdateMission});
    s.Step(40);
    OfflinePanel* popup = s.Popup();
    ASSERT_TRUE(popup && popup->isActive);
    const int price = star->OfflineTripleDiamonds;
    EXPECT_EQ(popup->DiamondsText->text(), std::to_string(price));
    EXPECT_EQ(popup->TripleBtn->interactable(), c.diamonds >= price);
    const int bonus = popup->offlineBonus;
    const int before = s.Hub()->curMoney;
    engine::Button* button = c.claim == 1 ? popup->gainBtn.get() : c.claim == 2 ? popup->adGainBtn.get()
                                                                                 : popup->TripleBtn.get();
    s.Tap(button->transform());
    if (c.multiple == 0) popup->TripleGainBtnOnClick();  // the disabled button's own guard
    s.Step(kFlight);
    EXPECT_EQ(s.Hub()->curMoney - before, c.multiple * bonus);
    EXPECT_EQ(s.Hub()->curDiamonds, c.diamondsAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("Diamond"), c.diamondsAfter);
    EXPECT_EQ(popup->isActive, c.multiple == 0);
    // The close reports the burials to the missions, at once and once.
    int reports = 0;
    for (const auto& e : s.recorder.Of(GameEventKey::UpdateMission))
      if (const int* kind = std::any_cast<int>(&e.params[0]);
          kind && *kind == static_cast<int>(MissionConditionType::CompletedBury)) {
        ++reports;
        EXPECT_EQ(std::any_cast<int>(e.params[1]), popup->NumberOfBurials);
      }
    EXPECT_EQ(reports, c.multiple == 0 ? 0 : 1);
    star->OfflineTripleDiamonds = tablePrice;
  }
}

TEST(OfflineEarnings, AfterAWorldSwitchEachWorldAdvancesByItsOwnTimeAway) {
  TempDir dir;
  {
    ReturnsSession s(dir.path(), kT0);
    PlayerPastTheTutorial();
    // World 1 was left an hour ago, world 2 five hours ago.
    PlayerPrefs::SetString("player_offline_Time_1", BinaryDateTime::ToText(kT0 - kHour));
    PlayerPrefs::SetString("player_offline_Time_2", BinaryDateTime::ToText(kT0 - 5 * kHour));
    PlayerPrefs::SetString("offline_timestamp_1", std::to_string(kT0 - kHour));
    PlayerPrefs::SetString("offline_timestamp_2", std::to_string(kT0 - 5 * kHour));
    PlayerPrefs::SetInt("World", 1);
    s.Quit();
  }
  ReturnsSession s(dir.path(), kT0);
  s.Start("PlayScene");
  EXPECT_FLOAT_EQ(OfflineRevenue::lastQuitTime, 3600);
  s.Step(40);
  ASSERT_TRUE(s.Popup() && s.Popup()->isActive);
  EXPECT_EQ(s.Popup()->timeText->text(), "01:00:00");
  s.Tap(s.Popup()->gainBtn->transform());
  s.Step(kFlight);

  // The map switches worlds: the world id is saved before the other scene comes up.
  const int tipsBefore = PlayerPrefs::GetInt("vault_gratuity2", 0);
  PlayerPrefs::SetInt("World", 2);
  // The first world runs on behind the switch screen for a moment, stamping its own time away.
  s.Step(150);
  EXPECT_EQ(PlayerPrefs::GetString("player_offline_Time_2"), BinaryDateTime::ToText(kT0 - 5 * kHour));
  s.Start("PlayScene_2");
  EXPECT_FLOAT_EQ(OfflineRevenue::lastQuitTime, 5 * 3600);
  s.Step(40);
  OfflinePanel* popup = s.Popup();
  ASSERT_TRUE(popup && popup->isActive);
  EXPECT_EQ(popup->timeText->text(), "05:00:00");
  // The second world's vault took the tips of its own capped time away.
  const Vault* vault = engine::GameObject::FindObjectOfType<Vault>();
  ASSERT_NE(vault, nullptr);
  EXPECT_GT(PlayerPrefs::GetInt("vault_gratuity2", 0), tipsBefore);
  EXPECT_EQ(popup->NumberOfVaultText->text(), std::to_string(static_cast<int>(vault->gratuitySum)));
}

TEST(OfflineEarnings, TheTimeAwayIsMeasuredWhenTheSceneIsCreatedAndNeverNegative) {
  struct Case {
    const char* what;
    std::optional<int64_t> stampMs;  // the lounge's stamp; none: absent
    const char* text;                // written in its place when set
    float away;
  };
  const Case cases[] = {
      {"two hours", kT0 - 2 * kHour, nullptr, 7200},
      {"clock set back: the stamp lies ahead", kT0 + kHour, nullptr, 0},
      {"a stamp that is not a number", std::nullopt, "-85840x", 0},
      {"no stamp", std::nullopt, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    {
      ReturnsSession s(dir.path(), kT0);
      PlayerPastTheTutorial();
      if (c.stampMs) PlayerPrefs::SetString("player_offline_Time_1", BinaryDateTime::ToText(*c.stampMs));
      if (c.text) PlayerPrefs::SetString("player_offline_Time_1", c.text);
      s.Quit();
    }
    OfflineRevenue::lastQuitTime = 555;  // what an earlier scene left behind
    ReturnsSession s(dir.path(), kT0);
    std::string error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("PlayScene", &error)) << error;
    // Created, not yet started: the facilities' first steps already see this world's value.
    EXPECT_FLOAT_EQ(OfflineRevenue::lastQuitTime, c.away);
  }
}

TEST(OfflineEarnings, LosingFocusStampsTheMoment) {
  TempDir dir;
  PlayAndQuit(dir);
  ReturnsSession s(dir.path(), kT0 + kHour);
  const std::string quit = BinaryDateTime::ToText(kT0);
  EXPECT_EQ(PlayerPrefs::GetString("offline_revenue_1"), quit);
  EXPECT_EQ(PlayerPrefs::GetString("last_offline"), quit);
  EXPECT_EQ(PlayerPrefs::GetString("offline_timestamp_1"), std::to_string(kT0));
}
