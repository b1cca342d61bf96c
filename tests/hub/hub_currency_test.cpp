// Balances of the hub: gains and spends with their refusals, the income boost, mission events
// and the flying reward icons.
#include <climits>

#include "HubFixture.h"
#include "config/ConfigEnums.h"
#include "config/G.h"
#include "core/GameEventKey.h"
#include "core/MissionConditionType.h"
#include "core/ResourcesChannel.h"
#include "engine/platform/Log.h"
#include "offers/AdsCtrl.h"
#include "hud/PlayUI.h"

using engine::PlayerPrefs;

namespace {
class CurrencyTest : public HubFixture {
 protected:
  // The balances must be stored before Start(), because the hub takes its opening values from
  // them. Listening begins last, so the tests count only the events they cause themselves.
  void SetUp() override {
    PlayerPrefs::SetInt("Money1", 1000);
    PlayerPrefs::SetInt("Diamond", 100);
    PlayerPrefs::SetInt("Coin", 50);
    PlayerPrefs::SetInt("product_ad_tickets_count", 5);
    Start();
    Step();  // the missions of the units the start placed are delivered before listening
    Listen({GameEventKey::UpdateMission});
  }
  GameManager& hub() { return *Hub(); }
  AdsCtrl& offers() { return *hub().playUI->adsCtrl; }
  // The mission events delivered so far, as (condition, amount).
  std::vector<std::pair<MissionConditionType, int>> Missions() {
    std::vector<std::pair<MissionConditionType, int>> out;
    // any_cast throws when a parameter holds another type, so an event sent with the wrong types
    // fails the test instead of being misread.
    for (const auto& e : recorder_.Of(GameEventKey::UpdateMission))
      out.emplace_back(std::any_cast<MissionConditionType>(e.params.at(0)), std::any_cast<int>(e.params.at(1)));
    return out;
  }
};
}  // namespace

TEST_F(CurrencyTest, IncomeDoublesOnlyWhileTheBoostRunsAndTheCallerAllowsIt) {
  struct Case {
    bool boost;
    bool canDouble;
    int credited;
  };
  // Only the first case meets both conditions and credits 200. The balance carries over from case
  // to case, 1000, 1200, 1300, 1400, 1500, so each one compares against its own starting value.
  for (const Case c : {Case{true, true, 200}, Case{true, false, 100}, Case{false, true, 100}, Case{false, false, 100}}) {
    recorder_.events.clear();
    offers().IsADSDouble = c.boost;
    const int before = hub().curMoney;
    ASSERT_TRUE(hub().AddMoney(100, ResourcesChannel::Parking, c.canDouble));
    EXPECT_EQ(hub().curMoney - before, c.credited) << c.boost << c.canDouble;
    EXPECT_EQ(PlayerPrefs::GetInt("Money1"), hub().curMoney);
    EXPECT_TRUE(Missions().empty()) << "event 106 is queued, not delivered at once";
    Step(2);
    ASSERT_EQ(Missions().size(), 1u);
    // The mission counts what was credited, so a doubled gain of 100 reports 200.
    EXPECT_EQ(Missions()[0], std::make_pair(MissionConditionType::EarnMoney, c.credited));
  }
}

TEST_F(CurrencyTest, MoneySpendsOnlyWhatIsThere) {
  // One more than the balance is the smallest amount that must fail, and it fails whole: nothing
  // is taken and no event is queued.
  EXPECT_FALSE(hub().UseMoney(1001, ResourcesChannel::ItemUpgarde));
  EXPECT_EQ(hub().curMoney, 1000);
  EXPECT_TRUE(hub().UseMoney(400, ResourcesChannel::ItemUpgarde));
  EXPECT_EQ(hub().curMoney, 600);
  EXPECT_EQ(PlayerPrefs::GetInt("Money1"), 600);
  Step(2);
  ASSERT_EQ(Missions().size(), 1u);  // nothing for the refused spend
  EXPECT_EQ(Missions()[0], std::make_pair(MissionConditionType::UseMoney, 400));
}

TEST_F(CurrencyTest, GainsStopAtTheThirtyTwoBitLimit) {
  // Only 10 units of room are left, while the doubled gain alone exceeds 32 bits. The addition
  // must stop at the limit rather than wrap to a negative balance.
  hub().curMoney = INT_MAX - 10;
  offers().IsADSDouble = true;
  EXPECT_TRUE(hub().AddMoney(INT_MAX, ResourcesChannel::Vault, true));
  EXPECT_EQ(hub().curMoney, INT_MAX);
  EXPECT_EQ(PlayerPrefs::GetInt("Money1"), INT_MAX);
  Step(2);
  ASSERT_EQ(Missions().size(), 1u);
  EXPECT_EQ(Missions()[0].second, 10);  // what was really added

  hub().curCoin = INT_MAX - 1;
  // Tickets are already full, so nothing can be added, yet the call still reports success. A true
  // result therefore does not prove that the balance grew.
  hub().curTickets = INT_MAX;
  hub().curTime = INT_MAX - 2;
  EXPECT_TRUE(hub().AddCoin(5, ""));
  EXPECT_TRUE(hub().AddTickts(5, ""));
  EXPECT_TRUE(hub().AddOfflineTime(5, ""));
  hub().curDiamonds = INT_MAX - 3;
  // 20000 is the largest diamond grant accepted, so this call passes the size check and is cut by
  // the 32-bit limit alone.
  EXPECT_TRUE(hub().AddDiamonds(20000, ""));
  EXPECT_EQ(hub().curCoin, INT_MAX);
  EXPECT_EQ(hub().curTickets, INT_MAX);
  EXPECT_EQ(hub().curTime, INT_MAX);
  EXPECT_EQ(hub().curDiamonds, INT_MAX);
}

TEST_F(CurrencyTest, EveryOperationRefusesZeroAndNegativeAmounts) {
  using Op = std::function<bool(GameManager&, int)>;
  // The lambdas bring every operation to one shape, hub and amount in, success out, so that one
  // loop can check them all. UseTickts takes its channel before the count, unlike the others.
  const std::vector<std::pair<const char*, Op>> ops = {
      {"AddMoney", [](GameManager& h, int n) { return h.AddMoney(n, "x", true); }},
      {"UseMoney", [](GameManager& h, int n) { return h.UseMoney(n, "x"); }},
      {"AddDiamonds", [](GameManager& h, int n) { return h.AddDiamonds(n, "x"); }},
      {"UseDiamonds", [](GameManager& h, int n) { return h.UseDiamonds(n, "x"); }},
      {"AddCoin", [](GameManager& h, int n) { return h.AddCoin(n, "x"); }},
      {"UseCoin", [](GameManager& h, int n) { return h.UseCoin(n, "x"); }},
      {"AddTickts", [](GameManager& h, int n) { return h.AddTickts(n, "x"); }},
      {"UseTickts", [](GameManager& h, int n) { return h.UseTickts("x", n); }},
      {"AddOfflineTime", [](GameManager& h, int n) { return h.AddOfflineTime(n, "x"); }},
      {"UseResources", [](GameManager& h, int n) { return h.UseResources(ResourcesType::Diamond, n, "x"); }},
      {"AddResources", [](GameManager& h, int n) { return h.AddResources(ResourcesType::Coin, n); }},
  };
  for (const auto& [name, op] : ops) {
    // A negative amount matters most for spends: subtracting -30 from 1000 would raise the balance
    // to 1030.
    for (int amount : {0, -30}) {
      // The capture is new for each amount, so a line found in it was written during this very
      // refusal.
      engine::LogCapture log;
      const int money = hub().curMoney, diamonds = hub().curDiamonds, coins = hub().curCoin,
                tickets = hub().curTickets, minutes = hub().curTime;
      EXPECT_FALSE(op(hub(), amount)) << name << " " << amount;
      EXPECT_EQ(hub().curMoney, money) << name;
      EXPECT_EQ(hub().curDiamonds, diamonds) << name;
      EXPECT_EQ(hub().curCoin, coins) << name;
      EXPECT_EQ(hub().curTickets, tickets) << name;
      EXPECT_EQ(hub().curTime, minutes) << name;
      EXPECT_FALSE(log.lines().empty()) << name << " refuses without a word";
    }
  }
  // Mission events arrive with a delay, so an empty list means something only after a few frames
  // have passed.
  Step(2);
  EXPECT_TRUE(Missions().empty());
}

TEST_F(CurrencyTest, DiamondGrantsAndSpendsAboveTwentyThousandAreRefused) {
  // The limit is inclusive: 100 + 20000 gives 20100, while 20001 is refused whole rather than cut
  // down to 20000.
  EXPECT_TRUE(hub().AddDiamonds(20000, ResourcesChannel::Chest));
  EXPECT_EQ(hub().curDiamonds, 20100);
  EXPECT_FALSE(hub().AddDiamonds(20001, ResourcesChannel::Chest));
  EXPECT_EQ(hub().curDiamonds, 20100);

  // With 30000 in hand the spend is affordable, so only its size can be the reason for the
  // refusal.
  hub().curDiamonds = 30000;
  EXPECT_FALSE(hub().UseDiamonds(20001, ResourcesChannel::Chest));
  EXPECT_FALSE(hub().UseResources(ResourcesType::Diamond, 20001, ResourcesChannel::PanelExchange))
      << "a refused spend is not reported as paid";
  EXPECT_EQ(hub().curDiamonds, 30000);

  // Now the amount is far below the limit and the balance decides: 30 out of 10 is refused,
  // exactly 10 is accepted and leaves zero.
  hub().curDiamonds = 10;
  EXPECT_FALSE(hub().UseDiamonds(30, ResourcesChannel::Chest));
  EXPECT_EQ(hub().curDiamonds, 10);
  EXPECT_TRUE(hub().UseResources(ResourcesType::Diamond, 10, ResourcesChannel::Chest));
  EXPECT_EQ(hub().curDiamonds, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Diamond"), 0);
}

TEST_F(CurrencyTest, SpendsThroughUseResourcesTakeTheWholeCount) {
  // Three of five tickets leave 2, so the same request fails the second time and must not take the
  // 2 that remain.
  EXPECT_TRUE(hub().UseResources(ResourcesType::Ticket, 3, ""));
  EXPECT_EQ(hub().curTickets, 2);
  EXPECT_FALSE(hub().UseResources(ResourcesType::Ticket, 3, ""));
  EXPECT_EQ(hub().curTickets, 2);
  // Without a count one ticket is used, so 2 becomes 1.
  EXPECT_TRUE(hub().UseTickts(""));
  EXPECT_EQ(hub().curTickets, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("product_ad_tickets_count"), 1);

  EXPECT_FALSE(hub().UseResources(ResourcesType::Coin, 51, "")) << "a coin spend checks the balance";
  EXPECT_TRUE(hub().UseResources(ResourcesType::Coin, 50, ""));
  EXPECT_EQ(hub().curCoin, 0);
  EXPECT_FALSE(hub().UseCoin(1, ""));
  EXPECT_EQ(hub().curCoin, 0);

  EXPECT_TRUE(hub().UseResources(ResourcesType::Money, 1000, ""));
  EXPECT_FALSE(hub().UseResources(ResourcesType::Money, 1, ""));
  EXPECT_FALSE(hub().UseResources(ResourcesType::Star, 1, ""));
}

TEST_F(CurrencyTest, ResourceQueriesAndTipTexts) {
  // The star count is stored after the start and still found below, so it is read from the saved
  // values at the time of the query, whereas the offline minutes come from the hub's own field.
  PlayerPrefs::SetInt("Scene_Star1", 3);
  hub().curTime = 42;
  EXPECT_EQ(hub().GetCurResources(ResourcesType::Money), 1000);
  EXPECT_EQ(hub().GetCurResources(ResourcesType::Diamond), 100);
  EXPECT_EQ(hub().GetCurResources(ResourcesType::Coin), 50);
  EXPECT_EQ(hub().GetCurResources(ResourcesType::Ticket), 5);
  EXPECT_EQ(hub().GetCurResources(ResourcesType::Star), 3);
  EXPECT_EQ(hub().GetCurResources(ResourcesType::OfflineTime), 42);
  // A kind without a balance answers -1, which callers must keep apart from an empty balance of 0.
  EXPECT_EQ(hub().GetCurResources(ResourcesType::Jewel), -1);
  EXPECT_TRUE(hub().IsEnoughResources(ResourcesType::Coin, 50));
  EXPECT_FALSE(hub().IsEnoughResources(ResourcesType::Coin, 51));
  // Three stars are stored, yet even a need of 0 is answered with false: stars can be queried but
  // never count as enough.
  EXPECT_FALSE(hub().IsEnoughResources(ResourcesType::Star, 0));

  // The last argument picks the text: 0 gives the amount in the form of its kind, 1 gives the name
  // of the resource and ignores the amount.
  EXPECT_EQ(hub().GetResourcesShowTips(ResourcesType::OfflineTime, 30, 0), "30 min");
  EXPECT_EQ(hub().GetResourcesShowTips(ResourcesType::Coin, 5, 1), "M points");
  EXPECT_EQ(hub().GetResourcesShowTips(ResourcesType::Money, 5, 1), "Money");
  EXPECT_EQ(hub().GetResourcesShowTips(ResourcesType::Money, 12345, 0), G::FormatNum(12345));
}

// The grant is made at the claim, stored at once, and never again when the icons land: a quit
// during the flight keeps it.
TEST_F(CurrencyTest, RewardsAreCreditedAtTheClaimAndTheIconsOnlyShowIt) {
  struct Case {
    ResourcesType type;
    int value;
    size_t icons;
    const char* key;
  };
  // The number of icons is the value held between 10 and 15: 3 money fly as 10 icons, 12 coins as
  // 12 and 100 money as 15. It says nothing about the amount granted.
  for (const Case c : {Case{ResourcesType::Money, 3, 10, "Money1"}, Case{ResourcesType::Money, 100, 15, "Money1"},
                       Case{ResourcesType::Diamond, 40, 15, "Diamond"}, Case{ResourcesType::Coin, 12, 12, "Coin"},
                       Case{ResourcesType::Ticket, 2, 10, "product_ad_tickets_count"},
                       Case{ResourcesType::OfflineTime, 20, 15, "OfflineTime1"}}) {
    SCOPED_TRACE(c.key);
    // Money occurs twice in the list, going from 1000 to 1003 and then to 1103, so the balance is
    // read anew for each case.
    const int before = hub().GetCurResources(c.type);
    hub().GetReward(c.type, c.value, ResourcesChannel::Mission);
    EXPECT_EQ(hub().GetCurResources(c.type), before + c.value);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), before + c.value);
    engine::GameObject* holder = engine::GameObject::Find("Canvas/UIFlyParent");
    ASSERT_NE(holder, nullptr);
    size_t flying = 0;
    // Landed icons stay under the holder as inactive children, so the active ones are counted,
    // each adding 1, instead of the number of children.
    for (engine::Transform* icon : holder->transform()->children()) flying += icon->gameObject()->activeSelf();
    EXPECT_EQ(flying, c.icons);
    Step(40);  // 0.8 s: landed, the icons back in their pool, nothing credited twice
    EXPECT_EQ(hub().GetCurResources(c.type), before + c.value);
    EXPECT_EQ(PlayerPrefs::GetInt(c.key), before + c.value);
    flying = 0;
    for (engine::Transform* icon : holder->transform()->children()) flying += icon->gameObject()->activeSelf();
    EXPECT_EQ(flying, 0u);
  }
  // Money from a reward doubles while the boost runs.
  offers().IsADSDouble = true;
  const int money = hub().curMoney;
  // The boost reaches rewards through the same doubling as income, so 3 becomes 6, and the landing
  // must not add to it again.
  hub().GetReward(ResourcesType::Money, 3, ResourcesChannel::Mission);
  Step(40);
  EXPECT_EQ(hub().curMoney, money + 6);
}

TEST_F(CurrencyTest, AFlightOfAnEndedSceneKeepsItsGrant) {
  hub().GetReward(ResourcesType::Diamond, 50, ResourcesChannel::StarReward);
  // The scene is replaced while the icons are still in the air, so the saved value is checked: 100
  // + 50 is 150. A lost grant would read 100, and one repeated at the landing 200.
  Load("PlayScene");
  Step(60);
  EXPECT_EQ(PlayerPrefs::GetInt("Diamond"), 150);
}

TEST_F(CurrencyTest, StarsFlyButCreditNothingAndOtherKindsDoNothing) {
  const int money = hub().curMoney;
  // The wait of 80 steps is 1.6 s, twice what the reward icons above need to land, so a credit
  // made at the landing would show in the balances.
  hub().FlyCoins(5, 5, engine::Vector3(270, 480, 0), "Star", ResourcesChannel::GM, true);
  hub().GetReward(ResourcesType::Income, 5, ResourcesChannel::Mission);
  Step(80);
  EXPECT_EQ(hub().curMoney, money);
  EXPECT_EQ(hub().curDiamonds, 100);
}

TEST_F(CurrencyTest, CostReductionTruncatesTheReducedPrice) {
  // The fraction is cut off even without a reduction, so 99.9 costs 99, not 100.
  EXPECT_EQ(hub().AdsReduceCosts(99.9f), 99);
  offers().IsADSReduceCosts = true;
  // The ratio is read from the loaded configuration, so retuning the reduction does not break the
  // test; the expected price is truncated just as the hub does it.
  const float ratio = G::dc.gd->Adsratiomsg.ReduceCostssatio;
  EXPECT_EQ(hub().AdsReduceCosts(1000.0f), static_cast<int>(1000.0f * ratio));
}
