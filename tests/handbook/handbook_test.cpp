// The collection handbook in the running first world: entries becoming available on their
// conditions, new looks reaching the road first, customers and relics collected as a player
// meets them, the bubbles, the reward tracks and the saved flags.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/BuildingLevelData.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/UIServices.h"
#include "engine/core/Transform.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/platform/Log.h"
#include "engine/ui/RectTransform.h"
#include "facilities/arrivals/Actor.h"
#include "facilities/arrivals/ActorModel.h"
#include "facilities/arrivals/Factory.h"
#include "facilities/arrivals/Jewel.h"
#include "hub/HubFixture.h"
#include "hud/PlayUI.h"
#include "managers/Director.h"
#include "managers/DirectorManager.h"
#include "managers/HandBookCtrl.h"
#include "managers/HandBookPanel.h"
#include "managers/RewardCtrl.h"
#include "managers/TipItem.h"
#include "ui/PanelStatus.h"

namespace {

class HandBookTest : public HubFixture {
 protected:
  void TearDown() override {
    PanelStatus::IsPopUpShow(false);
    PanelStatus::IsUpgradePanelShow = false;
    engine::Time::SetTimeScale(1);
  }

  // The first world with its tutorial done and the handbook switched on (or not).
  void StartWorld(bool bookOn = true) {
    if (bookOn) engine::PlayerPrefs::SetInt("Collction1", 1);
    Start();
    ASSERT_TRUE(Book()) << "the HUD has no handbook";
    ASSERT_TRUE(Book()->handBookPanel);
  }
  HandBookCtrl* Book() { return Hub() && Hub()->playUI ? Hub()->playUI->handBookCtrl.get() : nullptr; }
  HandBookPanel* Panel() { return Book()->handBookPanel.get(); }
  RewardCtrl* Rewards() { return Panel()->rewardCtrl.get(); }

  // The factory's looks that have not come yet, by name.
  static std::vector<std::string> WaitingLooks() {
    std::vector<std::string> out;
    Factory* f = Factory::Instance();
    for (size_t i = 0; f && i < f->variant.size(); ++i)
      if (i < f->variantCame.size() && !f->variantCame[i] && f->variant[i]) out.push_back(f->variant[i]->name());
    return out;
  }
  static int Count(const std::vector<std::string>& list, const std::string& name) {
    return static_cast<int>(std::count(list.begin(), list.end(), name));
  }
  void Run(double seconds) { Step(static_cast<int>(seconds / kStep + 0.5)); }
  // The screen point over a UI element's centre.
  static engine::Vector2 CentreOf(engine::Transform* t) {
    const auto c = dynamic_cast<engine::RectTransform*>(t)->GetWorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
  }
  TipItem* ShownTip() {
    for (const auto& t : Book()->showTips)
      if (t && t->gameObject()->activeSelf()) return t.get();
    return nullptr;
  }
};

// Each condition kind makes its entries available at its level and not below: a customer's look
// joins the factory once (however often it is tested), a relic joins the morgue's drops.
TEST_F(HandBookTest, EntriesBecomeAvailableOnTheirConditionOnce) {
  StartWorld();
  EXPECT_EQ(WaitingLooks(), (std::vector<std::string>{"Customer_1", "Customer_2"})) << "the Init customers at start";
  Jewel* jewel = engine::GameObject::FindObjectOfType<Jewel>(true);
  ASSERT_TRUE(jewel);
  for (const char* relic : {"Relic_1", "Relic_2", "Relic_3", "Relic_4"})
    EXPECT_EQ(Count(jewel->Getjewels, relic), 1) << relic;

  struct Case {
    const char* type;
    int level;
    const char* customer;  // the look it brings, or null
    const char* relic;     // the relic it brings, or null
  };
  const Case cases[] = {{"Parking", 2, "Customer_3", nullptr},  {"Hall", 2, "Customer_4", nullptr},
                        {"Farewell", 2, "Customer_5", nullptr}, {"Embalming", 2, "Customer_6", "Relic_5"},
                        {"Cemetery", 3, "Customer_7", nullptr}, {"Staff", 3, "Customer_8", nullptr},
                        {"Vault", 3, "Customer_9", nullptr},    {"Memorial", 2, "Customer_11", nullptr},
                        {"Star", 6, "Customer_12", nullptr}};
  auto looks = [](const char* name) { return name ? Count(WaitingLooks(), name) : 0; };
  auto relics = [jewel](const char* name) { return name ? Count(jewel->Getjewels, name) : 0; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Book()->TestConditions(c.type, c.level - 1);
    EXPECT_EQ(looks(c.customer), 0) << "below its level";
    EXPECT_EQ(relics(c.relic), 0) << "below its level";
    Book()->TestConditions(c.type, c.level);
    Book()->TestConditions(c.type, c.level + 1);
    EXPECT_EQ(looks(c.customer), c.customer ? 1 : 0);
    EXPECT_EQ(relics(c.relic), c.relic ? 1 : 0);
  }

  // The levels each kind is tested with: a building's level, the wing's memorial level only
  // while the wing is open, the stars of both worlds together.
  EXPECT_EQ(HandBookCtrl::ConditionLevel("Hall"), BuildingLevelData::GetLevelByID(11, 1));
  GameLinks::isCrematoriumUnlocked = [] { return false; };
  EXPECT_EQ(HandBookCtrl::ConditionLevel("Memorial"), 0);
  GameLinks::isCrematoriumUnlocked = nullptr;
  engine::PlayerPrefs::SetInt("Scene_Star1", 4);
  engine::PlayerPrefs::SetInt("Scene_Star2", 2);
  EXPECT_EQ(HandBookCtrl::ConditionLevel("Star"), 6);
  EXPECT_EQ(HandBookCtrl::ConditionLevel("Init"), 0);
}

// While the book is off in a world, available looks wait; switching it on hands them over in
// the order they were held back.
TEST_F(HandBookTest, LooksWaitUntilTheBookIsSwitchedOn) {
  StartWorld(false);
  EXPECT_TRUE(WaitingLooks().empty());
  Book()->TestConditions("Parking", 5);
  EXPECT_TRUE(WaitingLooks().empty());
  Hub()->playUI->MissionCompletUpdataUI(G::dc.gd->missionUnlockSetting.CollectionMissonId);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Collction1"), 1);
  EXPECT_EQ(WaitingLooks(), (std::vector<std::string>{"Customer_1", "Customer_2", "Customer_3"}));
  EXPECT_TRUE(Book()->NewAdd.empty());
}

// A look made available in play is the one the next visitor wears, once the earlier new looks
// have come.
TEST_F(HandBookTest, ALookUnlockedInPlayIsWornByTheNextVisitor) {
  StartWorld();
  auto lookOf = [](Actor* a) {
    return a && a->actorModel && a->actorModel->characterModel ? a->actorModel->characterModel->gameObject()->name()
                                                               : std::string();
  };
  EXPECT_EQ(lookOf(Factory::Instance()->VisitorCrossTheThreshold()).rfind("Customer_1", 0), 0u);
  EXPECT_EQ(lookOf(Factory::Instance()->VisitorCrossTheThreshold()).rfind("Customer_2", 0), 0u);
  Book()->TestConditions("Parking", 2);
  Actor* third = Factory::Instance()->VisitorCrossTheThreshold();
  EXPECT_EQ(lookOf(third).rfind("Customer_3", 0), 0u) << lookOf(third);
  EXPECT_TRUE(third && third->isNewVisitor);
  Actor* fourth = Factory::Instance()->VisitorCrossTheThreshold();
  EXPECT_TRUE(fourth && !fourth->isNewVisitor);
}

// Off in a world, a tapped relic is still collected, without a bubble.
TEST_F(HandBookTest, ARelicIsCollectedWithoutABubbleWhileTheBookIsOff) {
  StartWorld(false);
  Book()->NewUnlock("Relics", 3);
  EXPECT_TRUE(HandBookItem::IsCollected("Relics", 3));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Relics"), 1);
  EXPECT_TRUE(Book()->showTips.empty());
}

// Customers collected in an earlier run come back as looks that have come, not as new ones.
TEST_F(HandBookTest, CollectedCustomersReturnAsLooksThatHaveCome) {
  engine::PlayerPrefs::SetInt(HandBookItem::FlagKey("Customer", 1), 1);
  engine::PlayerPrefs::SetInt("Customer", 1);
  StartWorld();
  EXPECT_EQ(WaitingLooks(), (std::vector<std::string>{"Customer_2"}));
  Factory* f = Factory::Instance();
  const auto it = std::find_if(f->variant.begin(), f->variant.end(),
                               [](const auto& v) { return v && v->name() == "Customer_1"; });
  EXPECT_NE(it, f->variant.end()) << "the collected look is not in the factory";
}

// A new customer met while the upgrade panel is open is collected, and other following stops,
// but the camera does not follow it.
TEST_F(HandBookTest, NoFollowWhileTheUpgradePanelIsOpen) {
  StartWorld();
  Actor* visitor = Factory::Instance()->VisitorCrossTheThreshold();
  ASSERT_TRUE(visitor);
  Step();
  const engine::Vector3 at = Camera()->GetPosition();
  PanelStatus::IsUpgradePanelShow = true;
  Book()->NewVisitorAppear(visitor->transform(), "Customer_1");
  Run(1);
  PanelStatus::IsUpgradePanelShow = false;
  EXPECT_TRUE(HandBookItem::IsCollected("Customer", 1));
  EXPECT_TRUE(Hub()->m_bIsUnFollow);
  EXPECT_LT(engine::Vec3::Distance(Camera()->GetPosition(), at), 0.01f);
}

// As a player: the first visitor wears the new look, reaches reception and is collected; its
// bubble pops in, and a tap on the bubble opens the book on the customers' tab at that entry.
TEST_F(HandBookTest, ANewLookIsCollectedAtReceptionAndItsBubbleOpensTheBook) {
  StartWorld();
  Actor* visitor = Factory::Instance()->VisitorCrossTheThreshold();
  ASSERT_TRUE(visitor);
  ASSERT_TRUE(visitor->actorModel && visitor->actorModel->characterModel);
  EXPECT_TRUE(visitor->isNewVisitor);
  EXPECT_EQ(visitor->actorModel->characterModel->gameObject()->name().rfind("Customer_1", 0), 0u)
      << visitor->actorModel->characterModel->gameObject()->name();

  engine::Ref<Actor> newcomer(visitor);
  for (int i = 0; i < 6000 && !HandBookItem::IsCollected("Customer", 1); ++i) Step();
  ASSERT_TRUE(HandBookItem::IsCollected("Customer", 1)) << "the new visitor never reached reception";
  ASSERT_TRUE(newcomer);
  // The camera zooms in and follows the newcomer until a touch lets it go.
  auto gap = [&] {
    const engine::Vector3 p = newcomer->transform()->position();
    return engine::Vec3::Distance(Camera()->GetPosition(), engine::Vector3(p.x - 12, 20, p.z + 12));
  };
  const float before = gap();
  Run(0.8);
  EXPECT_NEAR(Camera()->camera->orthographicSize, HandBookCtrl::kFollowSize, 0.01f);
  EXPECT_LT(gap(), before) << "the camera does not follow the new customer";
  Hub()->m_bIsUnFollow = true;
  Step();
  const engine::Vector3 left = Camera()->GetPosition();
  Run(0.2);
  EXPECT_LT(engine::Vec3::Distance(Camera()->GetPosition(), left), 0.01f) << "still following after a touch";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Customer"), 1);
  EXPECT_TRUE(Panel()->textGet("Customer", 1));
  TipItem* tip = ShownTip();
  ASSERT_TRUE(tip) << "no bubble for the new customer";
  EXPECT_EQ(tip->btntype, "Customer");
  EXPECT_EQ(tip->NameText->text(), G::dc.gd->collectionCustomerDict.at(1)->Name);

  Tap(CentreOf(tip->transform()));
  Step(2);
  EXPECT_TRUE(Panel()->gameObject()->activeInHierarchy()) << "the tap did not open the book";
  EXPECT_TRUE(PanelStatus::IsPopUpShow());
  EXPECT_TRUE(Panel()->ViewCustomerParent->gameObject()->activeSelf());
  EXPECT_TRUE(Panel()->handbookItems_Customer.at(0)->highlighted()) << "not scrolled to the entry";
  EXPECT_EQ(Panel()->handbookItems_Customer.at(0)->NameText->text(), G::dc.gd->collectionCustomerDict.at(1)->Name);
  EXPECT_EQ(Panel()->DataText->text(), "1/" + std::to_string(G::dc.gd->collectionCustomer.size()));
}

// A relic dropped by a dressing in the running scene and tapped by the player lands in the book;
// a name that matches no relic collects nothing.
TEST_F(HandBookTest, ATappedRelicIsCollected) {
  StartWorld();
  Jewel* jewel = engine::GameObject::FindObjectOfType<Jewel>(true);
  ASSERT_TRUE(jewel);
  DirectorManager::Instance()->morgueJewelDropRatio = 100;  // every dressing drops one
  for (int i = 0; i < 3; ++i) Factory::Instance()->VisitorCrossTheThreshold();
  for (int i = 0; i < 30000 && jewel->number == 0; ++i) Step();
  ASSERT_GT(jewel->number, 0) << "no relic dropped";
  engine::GameObject* relic = jewel->Jewelobj.get();
  ASSERT_TRUE(relic);
  const std::string model = relic->transform()->GetChild(0)->name();
  const int id = HandBookPanel::GetID(model);
  ASSERT_GT(id, 0) << model;
  Run(1.0);  // landed
  const int before = jewel->number;
  Tap(ScreenOf(relic->transform()->position()));
  Step(2);
  if (jewel->number == before) {
    ADD_FAILURE() << "the tap on the relic missed; collecting it directly";
    jewel->GetNoteReward(1, relic);
  }
  EXPECT_TRUE(HandBookItem::IsCollected("Relics", id));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Relics"), 1);
  EXPECT_TRUE(Panel()->textGet("Relics", id));

  Book()->NewUnlock("Relics", HandBookPanel::GetID("NoSuchRelic"));
  Book()->NewUnlock("Relics", id);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Relics"), 1) << "a second collection or an unknown relic counted";
}

// Bubbles come one at a time: each stays 5 s after it pops in, the next waits while a pop-up
// shows, and a time scale of 0 holds a shown bubble.
TEST_F(HandBookTest, BubblesStayFiveSecondsAfterTheirPopInAndComeOneAtATime) {
  StartWorld();
  Book()->NewUnlock("Relics", 1);
  Book()->NewUnlock("Relics", 2);
  ASSERT_EQ(Book()->showTips.size(), 2u);
  engine::Ref<TipItem> first = Book()->showTips[0];
  engine::Ref<TipItem> second = Book()->showTips[1];
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_FALSE(second->gameObject()->activeSelf());
  EXPECT_EQ(first->waittime, 5);
  Run(5.9);
  EXPECT_TRUE(first) << "gone before its 1 s pop-in and 5 s";
  EXPECT_FALSE(second->gameObject()->activeSelf());
  PanelStatus::IsPopUpShow(true);
  Run(0.2);
  EXPECT_FALSE(first) << "still there after its 1 s pop-in and 5 s";
  Run(1.0);
  EXPECT_FALSE(second->gameObject()->activeSelf()) << "popped in over a pop-up";
  PanelStatus::IsPopUpShow(false);
  Step();
  EXPECT_TRUE(second->gameObject()->activeSelf());
  engine::Time::SetTimeScale(0);
  Run(6);
  EXPECT_TRUE(second) << "a paused game let the bubble go";
  engine::Time::SetTimeScale(1);
  Run(5.9);
  EXPECT_TRUE(second) << "gone before its pop-in and 5 s";
  Run(0.2);
  EXPECT_FALSE(second);
  // Customers reaching reception meanwhile queue bubbles of their own; both relics' are gone.
  for (const auto& t : Book()->showTips) EXPECT_EQ(t ? t->btntype : "", "Customer");
}

// A track's milestone pays once when reached: claiming again does nothing until the next one is
// reached, the doubled claim pays twice, and the claimed count is saved.
TEST_F(HandBookTest, AMilestonePaysOnceAndTheDoubleTwice) {
  StartWorld();
  const auto steps = RewardCtrl::Milestones("Relics");
  ASSERT_GE(steps.size(), 2u);
  ASSERT_EQ(steps[0]->rewardTypeStr, "Coin");
  ASSERT_EQ(steps[1]->rewardTypeStr, "Diamond");
  for (int id = 1; id <= steps[0]->conditionValue; ++id) Book()->NewUnlock("Relics", id);
  EXPECT_TRUE(RewardCtrl::IsClaimable("Relics"));
  EXPECT_TRUE(Book()->tip->activeSelf()) << "the HUD's dot";
  Book()->ShowPanel();
  Panel()->RelicsClick();
  EXPECT_TRUE(Rewards()->GetBtn->activeSelf());
  EXPECT_TRUE(Panel()->ViewRelicsTip->activeSelf());

  UIServices& hub = UIServices::Current();
  const int coins = hub.GetCurResources(ResourcesType::Coin);
  Rewards()->ClaimClick();
  Rewards()->ClaimClick();
  Run(3);
  EXPECT_EQ(hub.GetCurResources(ResourcesType::Coin), coins + steps[0]->rewardValue) << "paid other than once";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NowRewardRelics"), 1);
  EXPECT_FALSE(RewardCtrl::IsClaimable("Relics"));
  EXPECT_FALSE(Panel()->ViewRelicsTip->activeSelf());
  EXPECT_FALSE(Rewards()->GetBtn->activeSelf());
  EXPECT_TRUE(Rewards()->rewardItems_Relics[0]->claimed());

  for (int id = steps[0]->conditionValue + 1; id <= steps[1]->conditionValue; ++id) Book()->NewUnlock("Relics", id);
  const int diamonds = hub.GetCurResources(ResourcesType::Diamond);
  Rewards()->ListSwitch("Relics");
  Rewards()->DoubleClick();
  Rewards()->DoubleClick();
  Run(3);
  EXPECT_EQ(hub.GetCurResources(ResourcesType::Diamond), diamonds + 2 * steps[1]->rewardValue);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NowRewardRelics"), 2);
  Book()->HidePanel();
  EXPECT_FALSE(Book()->tip->activeSelf());
}

// A chest milestone opens its chest through the chest panel's event; a card milestone gives
// cards of a manager who can still take them, and is claimed without cards while no one can.
TEST_F(HandBookTest, ChestAndCardMilestones) {
  engine::PlayerPrefs::SetInt("Collction1", 1);
  engine::PlayerPrefs::SetInt("NewbieGuide1", 1);
  Load();
  CollectionRewards* card = G::dc.gd->collectionCustomerRewardsDict.at(1);
  card->rewardTypeStr = "RareCard";
  card->rewardValue = 3;
  Step();
  Listen({GameEventKey::ShowChestPanel});
  ASSERT_TRUE(Book());

  for (int id = 1; id <= 6; ++id) Book()->NewUnlock("Relics", id);
  Book()->ShowPanel();
  Panel()->RelicsClick();
  ASSERT_EQ(RewardCtrl::Milestones("Relics")[2]->rewardTypeStr, "RareChest");
  Rewards()->ClaimClick();
  Rewards()->ClaimClick();
  Step();
  EXPECT_TRUE(recorder_.Of(GameEventKey::ShowChestPanel).empty()) << "no chest before its milestone";
  Rewards()->ClaimClick();
  Step(2);
  EXPECT_EQ(recorder_.Of(GameEventKey::ShowChestPanel).size(), 1u);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NowRewardRelics"), 3);

  for (int id = 1; id <= card->conditionValue; ++id) Book()->NewUnlock("Customer", id);
  Panel()->CustomerClick();
  // The card milestone is claimed either way: its cards go to a rare manager who can take them,
  // and with no one to take them it is booked without cards and the log says why.
  DirectorManager* managers = DirectorManager::Instance();
  std::vector<Director*> rares;
  for (const auto& d : managers->directors())
    if (d->data->quality == DirectorQuality::Rare) rares.push_back(d.get());
  ASSERT_FALSE(rares.empty());
  struct Case {
    const char* what;
    bool oneCanTake;
  };
  for (const Case c : {Case{"no rare manager can take cards", false}, Case{"one rare manager can", true}}) {
    SCOPED_TRACE(c.what);
    engine::PlayerPrefs::SetInt("NowRewardCustomer", 0);
    Rewards()->ListSwitch("Customer");
    for (Director* d : rares) {
      d->level = d->RowCount();
      d->state = DirectorState::FullLevel;
    }
    Director* taker = rares.front();
    if (c.oneCanTake) {
      taker->level = 1;
      taker->state = DirectorState::Unlock;
    }
    const int cardsBefore = taker->exp;
    engine::LogCapture log;
    Rewards()->ClaimClick();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NowRewardCustomer"), 1) << "the milestone is claimed";
    EXPECT_FALSE(RewardCtrl::IsClaimable("Customer")) << "the track moves on";
    EXPECT_EQ(taker->exp, cardsBefore + (c.oneCanTake ? card->rewardValue : 0));
    EXPECT_EQ(log.Contains("claimed without cards"), !c.oneCanTake);
  }
}

// Flags live under their own keys: an entry named like a key of the game cannot write it, and
// flags of older saves are moved once, except where the old key cannot be told apart.
TEST_F(HandBookTest, FlagsCannotWriteOtherKeysAndOldOnesAreMoved) {
  engine::PlayerPrefs::SetInt("Collction1", 1);
  engine::PlayerPrefs::SetInt("NewbieGuide1", 1);
  engine::PlayerPrefs::SetInt("Wedding ring2", 1);  // an old save's flag of relic 2
  engine::PlayerPrefs::SetInt("Money1", 1);         // world 1's money
  Load();
  G::dc.gd->collectionRelicsDict.at(1)->Name = "Money";
  Step();
  ASSERT_TRUE(Book());
  EXPECT_TRUE(HandBookItem::IsCollected("Relics", 2));
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Wedding ring2"));
  EXPECT_FALSE(HandBookItem::IsCollected("Relics", 1)) << "world 1's money read as a flag";
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Money1"), 1) << "the money key was moved away";

  const int money = Hub()->curMoney;
  engine::PlayerPrefs::SetInt("Money1", money);
  Book()->NewUnlock("Relics", 1);
  EXPECT_TRUE(HandBookItem::IsCollected("Relics", 1));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Money1"), money);
  EXPECT_EQ(Hub()->curMoney, money);
}

// The bar reaches each milestone as its condition is met and stays full past the last; the strip
// glides to the claimed milestone.
TEST(RewardBar, FillsToItsMilestonesAndStaysFull) {
  const std::vector<int> c{5, 10, 15};
  struct Case {
    int n;
    float fill;
  };
  for (Case k : {Case{0, 0}, Case{3, 3.0f / 15}, Case{5, 1.0f / 3}, Case{7, 7.0f * 2 / 30}, Case{10, 2.0f / 3},
                 Case{15, 1}, Case{40, 1}})
    EXPECT_NEAR(RewardCtrl::Fill(k.n, c), k.fill, 1e-5) << k.n;
  EXPECT_EQ(RewardCtrl::Fill(3, {}), 0);
  struct Glide {
    float g, m, x;
  };
  for (Glide k : {Glide{0, 5, 0}, Glide{1, 5, 0}, Glide{2, 5, 0.2f}, Glide{4, 5, 0.2f + 2.0f / 3},
                  Glide{5, 5, 1.2f}, Glide{2, 2, 0.5f}})
    EXPECT_NEAR(RewardCtrl::GetScrollRectXValue(k.g, k.m), k.x, 1e-5) << k.g << " of " << k.m;
}

}  // namespace
