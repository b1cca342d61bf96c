// Every gain of the hub names where it came from: one log line with the amount and the channel,
// and one resource event of the analytics client whose item id is the channel. Refused gains
// report nothing.
#include <functional>

#include "GrantJournal.h"
#include "HubFixture.h"
#include "core/ResourcesChannel.h"
#include "data/TempDir.h"
#include "engine/platform/Log.h"

namespace {
struct InDataDir {
  TempDir dir;
};

class GrantsTest : public InDataDir, public HubFixture {
 protected:
  GrantsTest() : HubFixture(dir.path()) {}
  void SetUp() override { Start(); }
  GameManager& hub() { return *Hub(); }
};
}  // namespace

TEST_F(GrantsTest, EveryGainNamesItsChannelInTheLogAndTheAnalytics) {
  using Gain = std::function<bool(GameManager&)>;
  struct Case {
    const char* what;
    Gain gain;
    GrantEvent reported;
  };
  const Case cases[] = {
      {"chest coins", [](GameManager& h) { return h.AddCoin(12, ResourcesChannel::Chest); }, {"Coin", "chest", 12}},
      {"daily-login coins", [](GameManager& h) { return h.AddCoin(20, ResourcesChannel::DailyLogin); },
       {"Coin", "daily_login", 20}},
      {"daily-login tickets, paid in diamonds",
       [](GameManager& h) { return h.AddDiamonds(10, ResourcesChannel::DailyLogin); }, {"Diamond", "daily_login", 10}},
      {"manager coins",
       [](GameManager& h) { return h.AddCoin(30, ResourcesChannel::DirecotrUpgradeCostDiamonds); },
       {"Coin", "direcotr_upgrade_cost_diamonds:", 30}},
      {"chest money", [](GameManager& h) { return h.AddMoney(40, ResourcesChannel::Chest, false); },
       {"Money", "chest", 40}},
      {"tickets", [](GameManager& h) { return h.AddTickts(2, ResourcesChannel::CollectionGetTicket); },
       {"Ticket", "collection_ticket", 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const size_t before = GrantsIn(dir.path()).size();
    engine::LogCapture log;
    ASSERT_TRUE(c.gain(hub()));
    const auto grants = GrantsIn(dir.path());
    ASSERT_EQ(grants.size(), before + 1);
    EXPECT_EQ(grants.back(), c.reported);
    const std::string line = "+" + std::to_string(static_cast<int>(c.reported.amount)) + " (" + c.reported.channel + ")";
    EXPECT_TRUE(log.Contains(line)) << line;
  }
}

// Refused gains report nothing, and neither does the money the road earns itself (its fees come
// many times a minute and the run's counters book them by channel).
TEST_F(GrantsTest, RefusedGainsAndTheRoadsOwnEarningsReportNothing) {
  const size_t before = GrantsIn(dir.path()).size();
  EXPECT_FALSE(hub().AddCoin(0, ResourcesChannel::Chest));
  EXPECT_FALSE(hub().AddMoney(-5, ResourcesChannel::Chest, false));
  EXPECT_FALSE(hub().AddDiamonds(20001, ResourcesChannel::DailyLogin));
  for (const std::string channel : {"parking", "vip_church", "memorial", "lounge", "vault", "morgue_jewel"})
    EXPECT_TRUE(hub().AddMoney(5, channel, true)) << channel;
  EXPECT_EQ(GrantsIn(dir.path()).size(), before);
  EXPECT_TRUE(hub().AddMoney(5, ResourcesChannel::Plane, true)) << "a VIP offer's grant is no earning";
  EXPECT_EQ(GrantsIn(dir.path()).size(), before + 1);
}
