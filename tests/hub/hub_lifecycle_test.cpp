// The hub brought up in a world scene: creation and start, the once-a-second tick, the daily
// refresh and the saves on focus loss.
#include <tuple>

#include "HubFixture.h"
#include "config/G.h"
#include "config/GameData.h"
#include "core/GameEventKey.h"
#include "core/ObjectPoolManager.h"
#include "core/SpeedManager.h"

using engine::PlayerPrefs;

// The store is filled before Start because the hub copies its counters out of PlayerPrefs as it
// comes up. Keys ending in 1 belong to world 1, while Diamond, Coin, Level and the ticket count
// carry no world number. Each seeded number is different, so a field filled from the wrong key
// fails its check.
TEST_F(HubFixture, CreationAndStartReadTheStoreAndSetTheSceneUp) {
  PlayerPrefs::SetInt("Money1", 1234);
  PlayerPrefs::SetInt("Diamond", 55);
  PlayerPrefs::SetInt("Coin", 7);
  PlayerPrefs::SetInt("product_ad_tickets_count", 3);
  PlayerPrefs::SetInt("OfflineTime1", 90);
  PlayerPrefs::SetInt("Level", 2);
  PlayerPrefs::SetInt("sumofallunits1", 41);
  Start();
  GameManager* hub = Hub();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->WorldID(), 1);
  EXPECT_EQ(hub->gp, GamePhase::Play);
  EXPECT_FALSE(hub->m_bIsNewbieGuide);
  EXPECT_EQ(hub->curMoney, 1234);
  EXPECT_EQ(hub->curDiamonds, 55);
  EXPECT_EQ(hub->curCoin, 7);
  EXPECT_EQ(hub->curTickets, 3);
  EXPECT_EQ(hub->curTime, 90);
  EXPECT_EQ(hub->curLevel, 2);
  EXPECT_FLOAT_EQ(hub->SumOfAllUnits, 41.0f);
  ASSERT_NE(hub->CurrentLevelData(), nullptr);
  EXPECT_EQ(G::dc.gameDataId, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("LoginCount"), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("Start_0"), 1);
  EXPECT_TRUE(hub->gameSceneManager && hub->factory);
  EXPECT_TRUE(hub->userInput && hub->m_upgradeCtrl);
  // The flying-icon pools, under a holder below the HUD's root.
  for (const char* pool : {G::FLY_MONEY_POOL, G::FLY_COIN_POOL, G::FLY_STAR_POOL, G::FLY_DIAMOND_POOL,
                           G::FLY_TICKET_POOL, G::FLY_TIME_POOL, G::FLY_MUNICIPAL_POOL, G::MUNICIPAL_POOL})
    EXPECT_TRUE(ObjectPoolManager::instance().IsContainsPool(pool)) << pool;
  EXPECT_NE(engine::GameObject::Find("Canvas/UIFlyParent"), nullptr);

  // A world switch in the same process counts no second login.
  Load("PlayScene_2");
  Step();
  EXPECT_EQ(Hub()->WorldID(), 2);
  EXPECT_EQ(PlayerPrefs::GetInt("LoginCount"), 1);
}

// While the tutorial is unfinished, the saved 5000 is replaced by the table's originMoney both in
// the hub and in the store. The parking level is deleted rather than set to zero, which is why the
// check uses HasKey and not GetInt.
TEST_F(HubFixture, DuringTheTutorialEveryStartResetsTheWorldsMoney) {
  PlayerPrefs::SetInt("Money1", 5000);
  PlayerPrefs::SetInt("1_10", 3);  // a saved parking level, forgotten while the tutorial runs
  Start("PlayScene", /*tutorialDone=*/false);
  GameManager* hub = Hub();
  EXPECT_TRUE(hub->m_bIsNewbieGuide);
  const int origin = G::dc.gd->originBuildData.originMoney;
  EXPECT_EQ(hub->curMoney, origin);
  EXPECT_EQ(PlayerPrefs::GetInt("Money1"), origin);
  EXPECT_FALSE(PlayerPrefs::HasKey("1_10"));
}

// The clamp applies to the hub's fields only: -5 reads as 0, yet the store keeps -5. Writing the
// clamped value back at start would break this. Money2 is world 2's key, hence the second scene.
TEST_F(HubFixture, AStoredNegativeMoneyShowsAsZeroAndStaysStored) {
  PlayerPrefs::SetInt("Money2", -5);
  PlayerPrefs::SetInt("Diamond", -3);
  Start("PlayScene_2");
  EXPECT_EQ(Hub()->curMoney, 0);
  EXPECT_EQ(Hub()->curDiamonds, 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Money2"), -5);
  EXPECT_EQ(PlayerPrefs::GetInt("Diamond"), -3);
}

TEST_F(HubFixture, TheTickFiresOnTheThirdPhysicsStepThenEveryFiftyFirst) {
  Load();
  std::vector<int64_t> ticks;
  // The handler has to be added after Load, since a new hub drops the handlers registered before
  // it. Step counts are taken relative to the load: 3, then 3 + 51 = 54, then 54 + 51 = 105. The
  // next would be 156, so 110 steps give exactly three.
  GameManager::perSecondUpdataAction.Add([&] { ticks.push_back(engine_.time().fixedStepCount); });
  const int64_t created = engine_.time().fixedStepCount;
  Step(110);
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[0] - created, 3);
  EXPECT_EQ(ticks[1] - created, 54);
  EXPECT_EQ(ticks[2] - created, 105);

  // No physics steps at time scale 0, so no tick.
  engine::Time::SetTimeScale(0);
  // At normal speed these 200 steps would take the count from 110 to 310 and pass four more ticks,
  // at 156, 207, 258 and 309.
  Step(200);
  EXPECT_EQ(ticks.size(), 3u);
  engine::Time::SetTimeScale(1);
}

TEST_F(HubFixture, ANewHubDropsTheTickHandlersOfTheLastScene) {
  int calls = 0;
  // Registered before the load on purpose: the action is static and outlives a scene. The 60 steps
  // cover the ticks at 3 and 54, so zero calls means the handler was dropped, not that no tick
  // came.
  GameManager::perSecondUpdataAction.Add([&] { ++calls; });
  Load();
  Step(60);
  EXPECT_EQ(calls, 0);
}

TEST_F(HubFixture, TheDailyRefreshWaitsForTheNextTick) {
  Start();
  Step(60);  // past the first tick
  // DailyRefresh only raises the flag here; the tick does the work and lowers it. Ticks are 51
  // steps apart, so the 51 steps below contain one wherever the count stands.
  GameManager::DailyRefresh();
  EXPECT_TRUE(GameManager::isDailyRefresh);
  Step(51);
  EXPECT_FALSE(GameManager::isDailyRefresh);
}

TEST_F(HubFixture, FocusLossStampsOnlyThisWorldsOfflineTime) {
  for (const auto& [scene, own, other] : {std::tuple{"PlayScene", "offline_timestamp_1", "offline_timestamp_2"},
                                          std::tuple{"PlayScene_2", "offline_timestamp_2", "offline_timestamp_1"}}) {
    // Without the wipe, the stamp left by world 1 in the first pass would fail the HasKey check in
    // the second, where that key is the other world's.
    PlayerPrefs::DeleteAll();
    Start(scene);
    clock_->AdvanceSeconds(61);
    engine_.SetFocus(false);
    EXPECT_EQ(PlayerPrefs::GetString(own), std::to_string(clock_->UtcNowMs())) << scene;
    EXPECT_FALSE(PlayerPrefs::HasKey(other)) << scene;
    // Focus is given back so that the next SetFocus(false) is a real change again.
    engine_.SetFocus(true);
  }
  // Focus back: event 111 goes out on the bus (after the daily login's own at start).
  Step(5);
  Listen({GameEventKey::OnlineFocus});
  engine_.SetFocus(false);
  engine_.SetFocus(true);
  Step(2);
  EXPECT_EQ(recorder_.Of(GameEventKey::OnlineFocus).size(), 1u);
}

TEST_F(HubFixture, QuitStampsTheOfflineTimeToo) {
  Start();
  clock_->AdvanceSeconds(30);
  // No focus loss comes first, so the stamp checked below has to come from the quit itself.
  engine_.Quit();
  EXPECT_EQ(PlayerPrefs::GetString("offline_timestamp_1"), std::to_string(clock_->UtcNowMs()));
}

TEST_F(HubFixture, AddLevelStoresTheNextLevelWithoutChangingTheCurrentOne) {
  PlayerPrefs::SetInt("Level", 4);
  Start();
  // The stored level is the current one plus one, and curLevel does not move during the run. Two
  // calls therefore both store 4 + 1 = 5, not 6.
  Hub()->AddLevel();
  Hub()->AddLevel();
  EXPECT_EQ(PlayerPrefs::GetInt("Level"), 5);
  EXPECT_EQ(Hub()->curLevel, 4);
}

TEST_F(HubFixture, DelayedActionsWaitScaledTimeAndServiceSpeedReachesTheStaff) {
  Start();
  int calls = 0;
  // The delay runs out between 20 and 30 unpaused steps. The 30 steps at time scale 0 would be
  // more than enough if they counted, so a call there would mean the delay ran on unscaled time.
  Hub()->DelayAction(0.5f, [&] { ++calls; });
  Step(20);
  EXPECT_EQ(calls, 0);
  engine::Time::SetTimeScale(0);
  Step(30);
  EXPECT_EQ(calls, 0) << "paused game time";
  engine::Time::SetTimeScale(1);
  Step(10);
  EXPECT_EQ(calls, 1);

  Hub()->gameSceneManager->SetServiceSpeed(1.5f);
  EXPECT_FLOAT_EQ(SpeedManager::serviceSpeed, 1.5f);
  Hub()->gameSceneManager->ResetServiceSpeed();
  EXPECT_FLOAT_EQ(SpeedManager::serviceSpeed, 1.0f);

  int rewards = 0;
  // The reward runs inside the call: no step lies between PlayAd and the check.
  Hub()->PlayAd("1:offer", [&] { ++rewards; });
  EXPECT_EQ(rewards, 1);
}

TEST_F(HubFixture, AWorldSwitchSavesTheWorldAndLoadsItBehindTheSwitchScreen) {
  Start();
  Listen({GameEventKey::SceneLoadTip});
  auto switchTo = [](int world) {
    LogicNodeMgr::Instance()->SendEvent(GameEventKey::ChangeWorld, ParamList{world});
  };
  switchTo(1);  // this scene's own world: nothing
  // The steps give the event time to be delivered, so the missing key and tip show that the
  // request was ignored, not that it was still queued.
  Step(3);
  EXPECT_FALSE(PlayerPrefs::HasKey("World"));
  EXPECT_TRUE(recorder_.Of(GameEventKey::SceneLoadTip).empty());

  PlayerPrefs::SetInt("Money1", 77);
  switchTo(2);
  Step(2);
  // The target world is stored before the scene changes: PlayScene is still the active scene a few
  // lines below.
  EXPECT_EQ(PlayerPrefs::GetInt("World"), 2);
  ASSERT_EQ(recorder_.Of(GameEventKey::SceneLoadTip).size(), 1u);
  EXPECT_EQ(std::any_cast<int>(recorder_.Of(GameEventKey::SceneLoadTip)[0].params.at(0)), 2);
  engine::GameObject* screen = engine::GameObject::Find("Switchmaploading/loading");
  ASSERT_NE(screen, nullptr) << "the switch screen shows while the other world loads";
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "PlayScene");

  double seconds = 0;
  // Simulated time, one frame length per step. The ten-second cap turns a load that never ends
  // into a failed assertion below instead of an endless loop.
  while (engine::SceneManager::GetActiveScene()->name() != "PlayScene_2" && seconds < 10) {
    Step();
    seconds += kStep;
  }
  ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "PlayScene_2");
  EXPECT_GT(seconds, 2.0) << "held behind the screen until its bar has filled";
  Step();
  ASSERT_NE(Hub(), nullptr);
  EXPECT_EQ(Hub()->WorldID(), 2);
  EXPECT_EQ(engine::GameObject::Find("Switchmaploading/loading"), nullptr) << "the new scene's screen is hidden";
}

TEST_F(HubFixture, TheRatingPromptOpensOnceAskedFor) {
  Start();
  Hub()->canShowEvaluate = true;
  Hub()->ShowEvaluate();
  // The flag is a permission that ShowEvaluate uses up, so it must be set again before another
  // request.
  EXPECT_FALSE(Hub()->canShowEvaluate);
  engine::GameObject* prompt = engine::GameObject::Find("Canvas/Additional/ReviewUI");
  ASSERT_NE(prompt, nullptr);
  EXPECT_TRUE(prompt->activeSelf());
}
