// The tutorial's dialogue and forced purchases on a bare engine: a guide with its panel and two
// buttons built by hand, no typewriter (lines stand whole at once), the bus heard by a recorder
// and the hub's answers recorded by a stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/G.h"
#include "core/GameEventKey.h"
#include "core/GameLinks.h"
#include "core/LogicNodeMgr.h"
#include "core/UIServices.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "goals/NewbieGuide.h"

namespace {

class Hub : public UIServices {
 public:
  bool tutorial = true;
  bool locked = false;
  std::vector<int> colliderGroups;
  int world = 1;
  int WorldID() const override { return world; }
  void LockSceneTaps(bool lock) override { locked = lock; }
  void EndTutorial() override { tutorial = locked = false; }
  void CloseBuildCollider(int group) override { colliderGroups.push_back(group); }
};

class Heard : public IEventListener {
 public:
  std::vector<uint32_t> keys;
  bool HandleEvent(uint32_t key, const ParamList*) override {
    keys.push_back(key);
    return true;
  }
  int GetListenerPriority(uint32_t) override { return 0; }
  int Count(uint32_t key) const { return static_cast<int>(std::count(keys.begin(), keys.end(), key)); }
};

Tall Line(int id, bool autoClose, float seconds) { return Tall{id, "", "line " + std::to_string(id), autoClose, seconds}; }

class GuideTest : public ::testing::Test {
 protected:
  engine::Engine e{engine::EngineConfig{}};
  Hub hub;
  Heard heard;
  NewbieGuide* guide = nullptr;

  void SetUp() override {
    engine::PlayerPrefs::DeleteAll();
    UIServices::Install(&hub);
    GameLinks::isNewbieGuide = [this] { return hub.tutorial; };
    G::dc.gd = std::make_unique<GameData>();
    G::dc.gd->guideTalls.talls = {Line(1, true, 0.5f), Line(2, false, 0), Line(3, true, 0.5f)};
    for (uint32_t key : {GameEventKey::UpgradeOnClick, GameEventKey::HideUpgradePanel, GameEventKey::NewbieGuideFinish,
                         GameEventKey::TaskPanelShowOpenBtn})
      LogicNodeMgr::Instance()->AttachListener(key, &heard);
    guide = MakeGuide();
    Frames(1);
    // The dialogue is driven by hand here: world one's script, started with it, stops.
    guide->StopAllRoutines();
    guide->HideTallPanel();
  }
  void TearDown() override {
    UIServices::Install(nullptr);
    GameLinks::isNewbieGuide = {};
    G::dc.gd.reset();
    engine::PlayerPrefs::DeleteAll();
  }
  NewbieGuide* MakeGuide() {
    engine::GameObject* go = engine::GameObject::Create("NewbieGuide");
    engine::GameObject* panel = engine::GameObject::Create("TallPanel", go->transform());
    auto* next = engine::GameObject::Create("Next", panel->transform())->AddComponent<engine::Button>();
    auto* close = engine::GameObject::Create("Close", panel->transform())->AddComponent<engine::Button>();
    engine::GameObject* hole = engine::GameObject::Create("BuyHole", go->transform());
    NewbieGuide* g = go->AddComponent<NewbieGuide>();
    g->tallPanel = panel;
    g->closeBtn = next;
    g->stipTallBtn = close;
    g->buyHole = hole;
    return g;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) e.Frame(0.02);
  }
  void Seconds(float s) { Frames(static_cast<int>(s / 0.02f) + 2); }
  static bool Shown(engine::Component* c) { return c && c->gameObject()->activeSelf(); }
  void Send(uint32_t key, ParamList params = {}) {
    LogicNodeMgr::Instance()->SendEvent(key, std::move(params));
    Frames(3);
  }
};

// A line that lets the script go on sets the step flag only when it closes: by itself after its
// duration, or by the next button; a close-only line never sets it.
TEST_F(GuideTest, AStepAdvancesOnItsTriggerAndNotBefore) {
  struct Case {
    int line;
    NewbieGuide::TallFinishStatus status;
    bool tapNext;    // the player taps the next button
    bool advances;
  };
  const Case cases[] = {
      {1, NewbieGuide::TallFinishStatus::AutoNextStep, false, true},
      {2, NewbieGuide::TallFinishStatus::AutoNextStep, true, true},
      {3, NewbieGuide::TallFinishStatus::CloseTall, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    guide->tallId = c.line;
    guide->tallFinishStatus = c.status;
    guide->m_bIsNextStep = false;
    guide->ShowTalls();
    EXPECT_TRUE(guide->tallPanel->activeSelf());
    Frames(5);
    EXPECT_FALSE(guide->m_bIsNextStep) << "advanced before its trigger";
    if (c.line == 2) {
      Seconds(2);
      EXPECT_FALSE(guide->m_bIsNextStep) << "a line closed by the player waits for the player";
      EXPECT_TRUE(Shown(guide->closeBtn.get()));
    }
    if (c.tapNext) guide->closeBtn->onClick.Invoke();
    Seconds(0.5f);
    EXPECT_EQ(guide->m_bIsNextStep, c.advances);
    EXPECT_FALSE(guide->tallPanel->activeSelf()) << "the line closed";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("World_1:NewbieGuide:" + std::to_string(c.line), 0), 1);
  }
  EXPECT_EQ(guide->tallId, 1) << "ids wrap after the last line";
}

// A forced purchase cannot be skipped: closing the panel without buying makes it buy anyway; a
// purchase closes the panel itself. Either way the script goes on and the scene is relocked.
TEST_F(GuideTest, AForcedPurchaseCannotBeSkipped) {
  for (bool bought : {false, true}) {
    SCOPED_TRACE(bought);
    heard.keys.clear();
    hub.colliderGroups.clear();
    guide->m_bIsNextStep = false;
    hub.locked = false;
    Send(GameEventKey::ShowUpgradePanel);
    EXPECT_TRUE(guide->m_bIsBuyShow);
    EXPECT_TRUE(guide->buyHole->activeSelf());
    if (bought) {
      Send(GameEventKey::UnitUpgrade, ParamList{13011, 0});
    } else {
      Send(GameEventKey::HideUpgradePanel, ParamList{true});
    }
    Frames(3);
    EXPECT_EQ(heard.Count(GameEventKey::HideUpgradePanel), 1) << "the panel closes once, by the purchase or by the player";
    EXPECT_EQ(heard.Count(GameEventKey::UpgradeOnClick), bought ? 0 : 1);
    EXPECT_TRUE(guide->m_bIsNextStep);
    EXPECT_FALSE(guide->m_bIsBuyShow);
    EXPECT_FALSE(guide->buyHole->activeSelf());
    EXPECT_TRUE(hub.locked);
    EXPECT_EQ(hub.colliderGroups, std::vector<int>{5});
  }
}

// Only the finish is saved: a guide made again mid-tutorial starts from its first line; the
// finish stores "NewbieGuide1" = 1, unlocks, announces itself once and then ignores the bus.
TEST_F(GuideTest, OnlyTheFinishIsSavedAndItEndsTheTutorial) {
  guide->ShowTalls();
  Seconds(1);
  ASSERT_EQ(guide->tallId, 2);
  engine::Destroy(guide->gameObject());
  Frames(2);
  guide = MakeGuide();
  Frames(2);
  EXPECT_EQ(guide->tallId, 1) << "a restart runs the script from its start";
  EXPECT_NE(engine::PlayerPrefs::GetInt("NewbieGuide1", 0), 1);

  Send(GameEventKey::TaskPanelClose);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("NewbieGuide1", 0), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Start_1", 0), 1);
  EXPECT_FALSE(hub.tutorial);
  EXPECT_FALSE(hub.locked);
  EXPECT_EQ(hub.colliderGroups, std::vector<int>{0});
  EXPECT_TRUE(guide->m_bIsFinish);
  EXPECT_EQ(heard.Count(GameEventKey::NewbieGuideFinish), 1);
  hub.tutorial = true;  // even were the flag back, a finished guide stays out of the way
  Send(GameEventKey::ShowUpgradePanel);
  EXPECT_FALSE(guide->m_bIsBuyShow);
}

// A later world's tutorial is two lines; when both have closed the world is handed over: the
// task button shows, its own flag and "Start_2" are stored and the finish is announced once; a
// second run (its flag cleared) goes the same way.
TEST_F(GuideTest, ALaterWorldHandsOverAfterItsTwoLines) {
  engine::Destroy(guide->gameObject());
  Frames(2);
  hub.world = 2;
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    engine::PlayerPrefs::DeleteKey("NewbieGuide2");
    hub.tutorial = true;
    heard.keys.clear();
    guide = MakeGuide();
    Frames(2);
    ASSERT_TRUE(guide->tallPanel->activeSelf()) << "line 1 shows at once";
    EXPECT_EQ(heard.Count(GameEventKey::NewbieGuideFinish), 0);
    guide->closeBtn->onClick.Invoke();  // line 1 closes the way a player closes it
    Frames(3);
    EXPECT_FALSE(guide->m_bIsFinish) << "line 2 still to come";
    EXPECT_TRUE(guide->tallPanel->activeSelf());
    Frames(5);
    ASSERT_TRUE(Shown(guide->closeBtn.get()));
    guide->closeBtn->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(guide->m_bIsFinish);
    EXPECT_FALSE(hub.tutorial);
    EXPECT_FALSE(hub.locked);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NewbieGuide2", 0), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("NewbieGuide1", 0), 0) << "each world has its own flag";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Start_2", 0), 1);
    EXPECT_EQ(heard.Count(GameEventKey::TaskPanelShowOpenBtn), 1);
    EXPECT_EQ(heard.Count(GameEventKey::NewbieGuideFinish), 1);
    engine::Destroy(guide->gameObject());
    Frames(2);
  }
  guide = MakeGuide();
}

}  // namespace
