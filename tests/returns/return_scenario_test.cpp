// A player past the tutorial plays ten minutes, quits and comes back three hours later on a
// moved clock: the pop-up's claim raises the money by the amount it shows,
// the vault took the tips of the paid time (up to its size), and the bearers' rests have run
// out while away. Prints the figures it measured.
#include <algorithm>
#include <iostream>
#include <string>

#include "ReturnsSession.h"
#include "config/G.h"
#include "data/TempDir.h"
#include "engine/data/PlayerPrefs.h"
#include "facilities/arrivals/StaffLounge.h"
#include "facilities/arrivals/Vault.h"
#include "managers/DirectorManager.h"
#include "offers/OfflineRevenue.h"

using engine::PlayerPrefs;

TEST(ReturnScenario, TenMinutesOfPlayThenThreeHoursAway) {
  constexpr int64_t kT0 = 1'700'000'000'000;
  constexpr int kTenMinutes = 30'000;  // frames of 0.02 s
  TempDir dir;
  int moneyAtQuit = 0;
  {
    ReturnsSession s(dir.path(), kT0);
    PlayerPrefs::SetInt("NewbieGuide1", 1);
    PlayerPrefs::SetInt("dailylogin_reward_gained_day", 1'000'000);  // today's login is claimed
    s.Start();
    for (int i = 0; i < kTenMinutes; i += 50) {
      s.Step(50);
      s.clock->AdvanceMs(1000);  // the wall clock keeps pace with the game
    }
    moneyAtQuit = s.Hub()->curMoney;
    s.Quit();
  }
  ReturnsSession s(dir.path(), kT0 + 600'000 + 3 * 3'600'000);
  const int tipsAtQuit = PlayerPrefs::GetInt("vault_gratuity1", 0);
  s.Start();
  // The lounge stamped at its last tick, up to a second before the quit.
  EXPECT_NEAR(OfflineRevenue::lastQuitTime, 3 * 3600, 1);
  s.Step(60);  // past the lounge's first tick and the opening of the pop-up
  OfflinePanel* popup = s.Popup();
  ASSERT_TRUE(popup && popup->isActive);
  EXPECT_EQ(popup->timeText->text(), "03:00:00");
  EXPECT_EQ(popup->bonusText->text(), "+" + G::FormatNum(popup->offlineBonus));

  const Vault* vault = engine::GameObject::FindObjectOfType<Vault>();
  ASSERT_NE(vault, nullptr);
  EXPECT_GT(vault->gratuityMax, 0);
  // The capped two hours are one tip every OfflineVaultTime seconds, up to the vault's size.
  const int tips = 7200 / G::dc.gd->starLevelRelationConfigDict.at(0)->OfflineVaultTime;
  const float tip = vault->GetACustomerTip() * DirectorManager::Instance()->vaultChargeRatio;
  EXPECT_NEAR(vault->gratuitySum, std::min(vault->gratuityMax, static_cast<float>(tipsAtQuit) + tips * tip), 0.01f);

  StaffLounge* lounge = engine::GameObject::FindObjectOfType<StaffLounge>();
  ASSERT_NE(lounge, nullptr);
  int benches = 0, rested = 0;
  for (int room = 0; room < 8; ++room)
    for (int b = 0; b < StaffLounge::kBenchesPerRoom; ++b)
      if (LoungeSeat* bench = lounge->Bench(room, b)) {
        ++benches;
        if (bench->blackMenState == BlackMenState::Rested) ++rested;
      }
  ASSERT_GT(benches, 0);
  EXPECT_EQ(rested, benches) << "every bench rested out while away";

  const int before = s.Hub()->curMoney;
  s.Tap(popup->gainBtn->transform());
  s.Step(120);
  const int gained = s.Hub()->curMoney - before;
  EXPECT_EQ(gained, popup->offlineBonus);
  std::cout << "{\"money_at_quit\": " << moneyAtQuit << ", \"away_s\": " << OfflineRevenue::lastQuitTime
            << ", \"shown\": \"" << popup->bonusText->text() << "\", \"claimed\": " << gained
            << ", \"burials\": " << popup->NumberOfBurials << ", \"tips\": " << tips << ", \"tip\": " << tip
            << ", \"vault\": " << vault->gratuitySum << "/" << vault->gratuityMax << ", \"benches_rested\": " << rested << "/" << benches << "}\n";
}
