/*
 * Runs the start-up screen, the world switch screen and the loading text frame by frame and
 * measures when scenes change. The start-up screen moves on only when its login gate, isload, is
 * open and the configured minimum time has passed; it then survives into the game scene until
 * CloseLoading fills the rest of its bar. The world switch screen has no gate: it fills its bar in
 * two stages and disappears with the old scene. The tests share the configuration in G::dc, so a
 * test that changes it has to leave it loaded and with its tips restored.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "StartupFixture.h"
#include "config/G.h"
#include "core/LoadWorldTip.h"
#include "hub/Prepareloading.h"
#include "hub/StartupComponents.h"
#include "hub/Switchmaploading.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace startuptest;
using engine::PlayerPrefs;

namespace {

class Loading : public StartupTest {
 protected:
  Loading() {
    StartupComponents::Register();
    EXPECT_TRUE(G::dc.Load(1));
    // A copy, since a test may empty the list in the shared configuration; the destructor puts it
    // back and IsATip compares against it.
    tips = G::dc.gd->loadingConfig.LoadingTipText;
  }
  ~Loading() override { G::dc.gd->loadingConfig.LoadingTipText = tips; }

  std::string ActiveScene() const {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }
  // Frames of 1/60 s until the active scene is `name`; the seconds that took, or -1.
  double SecondsUntilScene(const std::string& name, double limit = 30) {
    for (double t = 0; t < limit; t += 1.0 / 60) {
      // Looked at before stepping, so a scene that is already active gives 0.
      if (ActiveScene() == name) return t;
      Frames(1);
    }
    return -1;
  }
  // A start-up screen of its own, without the SDK: the test opens the gate.
  Prepareloading* Screen() {
    auto* go = engine::GameObject::Create("Prepareloading");
    auto* bar = engine::GameObject::Create("progress", go->transform());
    auto* img = bar->AddComponent<engine::Image>();
    img->SetType(engine::Image::Type::Filled);
    auto* tip = engine::GameObject::Create("TipText", go->transform())->AddComponent<engine::Text>();
    auto* p = go->AddComponent<Prepareloading>();
    // The fields are filled in only after AddComponent returns, so code that runs inside that call
    // can't count on them. They have to be set before the first frame, when the tip is written.
    p->progress = img;
    p->TipText = tip;
    return p;
  }
  bool IsATip(const std::string& text) const { return std::find(tips.begin(), tips.end(), text) != tips.end(); }

  std::vector<std::string> tips;
};

TEST_F(Loading, StartUpPassesTheLoginGateAndLoadsTheSavedWorld) {
  struct Case {
    int world;  // 0: none saved
    int failedLogins;
    const char* scene;
  };
  // World 7 has no scene of its own and falls back to PlayScene, the same as no save.
  const Case cases[] = {{0, 0, "PlayScene"}, {2, 0, "PlayScene_2"}, {1, 4, "PlayScene"}, {7, 2, "PlayScene"}};
  for (const Case& c : cases) {
    // Starts the case without the previous one's state; login_count is expected to be 1 in each
    // case, not to add up.
    NewProcess();
    if (c.world) PlayerPrefs::SetInt("World", c.world);
    DesktopZorvikSDK::getInstance().SetFailLogins(c.failedLogins);
    int toasts = 0;
    GameLinks::showToast = [&](const std::string& text, float) { toasts += text == "login fail"; };
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Loading"));
    Frames(1);
    auto* screen = Prepareloading::Instance();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(IsATip(screen->TipText->text()));
    // MinLoadtime is 2 s; the login answers within a few frames.
    const double t = SecondsUntilScene(c.scene);
    EXPECT_GT(t, 2.1) << c.scene;
    EXPECT_LT(t, 2.25) << c.scene;
    EXPECT_EQ(toasts, std::min(c.failedLogins, 4));
    // Attempts end at four. Two failures take three calls, the third succeeding; four failures
    // take four calls, not five, and the world loads all the same.
    EXPECT_EQ(DesktopZorvikSDK::getInstance().CountCalls("login"), std::min(c.failedLogins + 1, 4));
    // Loading fills the bar only to 0.9; the last tenth is left for CloseLoading.
    EXPECT_NEAR(screen->progress->fillAmount(), 0.9f, 1e-4);
    EXPECT_TRUE(Prepareloading::Instance());  // it lives on into the game scene
    EXPECT_EQ(PlayerPrefs::GetInt("login_count"), 1);
    EXPECT_TRUE(PlayerPrefs::HasKey("first_login_time"));
    // The game scene's hub closes it: the bar completes with the game frozen.
    screen->CloseLoading();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // With the time scale at 0 no fixed step may run, so this count must stand still while the
    // bar, which doesn't depend on scaled time, goes on filling.
    const int64_t steps = engine->time().fixedStepCount;
    // Closing takes about 3 s, or 180 frames. After 178 the screen must still be there; four more
    // pass the end with a margin for rounding, and the time scale is back at 1.
    Frames(60 * 3 - 2);
    EXPECT_EQ(engine->time().fixedStepCount, steps);
    EXPECT_TRUE(Prepareloading::Instance());
    Frames(4);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // One more frame lets the destroyed screen actually go away.
    Frames(1);
    EXPECT_FALSE(Prepareloading::Instance());
  }
}

TEST_F(Loading, TheGameSceneWaitsForTheGateAndTheMinimumTime) {
  struct Case {
    double gateOpensAt;
    double loadedAfter;
  };
  // Whichever comes last decides: a gate opened at 1 s still waits for the minimum time, about
  // 2.15 s, while one opened at 5 s, long past the minimum, lets the scene in at once.
  const Case cases[] = {{1, 2.15}, {5, 5}};
  for (const Case& c : cases) {
    // The loop below ends when PlayScene is active, so each case has to begin in the other scene;
    // otherwise the second would end at once with t = 0.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("PlayScene_2"));
    Prepareloading* screen = Screen();
    double t = 0;
    for (; t < 10 && ActiveScene() != "PlayScene"; t += 1.0 / 60) {
      if (t >= c.gateOpensAt) screen->isload = false;
      Frames(1);
    }
    EXPECT_NEAR(t, c.loadedAfter, 0.05) << c.gateOpensAt;
    // The game scene's hub began closing the screen (the game frozen until its bar is full);
    // gone before that, it leaves the time scale for the next case to set.
    engine::Destroy(screen->gameObject());
    Frames(1);
    engine::Time::SetTimeScale(1);
  }
}

TEST_F(Loading, AnEmptyTipListShowsNoTip) {
  G::dc.gd->loadingConfig.LoadingTipText.clear();
  Prepareloading* screen = Screen();
  // Old text shows that the screen blanks the label, rather than just leaving it untouched.
  screen->TipText->SetText("old");
  Frames(2);
  EXPECT_EQ(screen->TipText->text(), "");
  EXPECT_TRUE(screen->isload);
}

TEST_F(Loading, NoConfigurationStopsTheGameWithAnError) {
  // Both the loaded configuration and the files it comes from are taken away, so that the screen
  // can't load it again.
  G::dc.gd.reset();
  TempDir empty;
  engine->SetResourceRoot(empty.path());
  engine::LogCapture log;
  // No frame is run: creating the component is enough to make the game quit with status 1.
  Screen();
  EXPECT_EQ(App::exitStatus(), 1);
  EXPECT_TRUE(engine->quitRequested());
  EXPECT_TRUE(log.Contains("configuration could not be loaded"));
  // The root must be valid again before the load, and the load must succeed before the test ends,
  // because the fixture's destructor writes the tips back through G::dc.gd.
  engine->SetResourceRoot(STILLWATER_SOURCE_DATA_DIR);
  EXPECT_TRUE(G::dc.Load(1));
}

class WorldSwitch : public Loading {
 protected:
  Switchmaploading* Switcher() {
    auto* go = engine::GameObject::Create("Switchmaploading");
    auto* panel = engine::GameObject::Create("loading", go->transform());
    // Hidden to begin with, so that a visible panel after SwitchMap is that call's doing.
    panel->SetActive(false);
    auto* sw = go->AddComponent<Switchmaploading>();
    sw->loading = panel;
    sw->progress = engine::GameObject::Create("progress", panel->transform())->AddComponent<engine::Image>();
    sw->worldicon = engine::GameObject::Create("icon", panel->transform())->AddComponent<engine::Image>();
    sw->worldname = engine::GameObject::Create("name", panel->transform())->AddComponent<engine::Text>();
    sw->TipText = engine::GameObject::Create("tip", panel->transform())->AddComponent<engine::Text>();
    return sw;
  }
};

TEST_F(WorldSwitch, TheNewWorldActivatesAfterTwoFillsOfTheBar) {
  // The switcher is created in this scene and so is destroyed with it when the new world
  // activates.
  ASSERT_TRUE(engine::SceneManager::LoadSceneNow("PlayScene"));
  Switchmaploading* sw = Switcher();
  Frames(1);
  sw->SwitchMap("PlayScene_2");
  EXPECT_TRUE(sw->loading->activeSelf());
  EXPECT_EQ(sw->worldicon->spritePath(), "UI/world_card_2");
  EXPECT_EQ(sw->worldname->text(), G::dc.gd->loadingConfig.LoadingWorld_2NameText);
  EXPECT_TRUE(IsATip(sw->TipText->text()));
  std::vector<double> tipChanges;
  std::string lastTip = sw->TipText->text();
  // The switcher dies inside the loop when the scene changes. This reference then turns false,
  // whereas the plain pointer would dangle, so the loop reads the tip only through it.
  engine::Ref<Switchmaploading> alive(sw);
  double t = 0;
  for (; t < 10 && ActiveScene() != "PlayScene_2"; t += 1.0 / 60) {
    Frames(1);
    if (alive && alive->TipText->text() != lastTip) {
      lastTip = alive->TipText->text();
      tipChanges.push_back(t);
    }
  }
  // MinLoadtime 2: the bar fills to 0.9 in 2 s, then to 1 in 2 s more; only then the switch.
  EXPECT_GE(t, 4.0);
  EXPECT_LT(t, 4.2);
  EXPECT_FALSE(alive);  // gone with its scene
  // RefreshTime 3: a new tip drawn at about 3 s (it may draw the same text again).
  for (double c : tipChanges) EXPECT_NEAR(c, 3.0, 0.1);
}

TEST_F(WorldSwitch, OnlyTheTwoWorldScenesHaveACard) {
  Switchmaploading* sw = Switcher();
  sw->ChangeImgAndTxt("PlayScene");
  EXPECT_EQ(sw->worldicon->spritePath(), "UI/world_card_1");
  EXPECT_EQ(sw->worldname->text(), G::dc.gd->loadingConfig.LoadingWorld_1NameText);
  // An unknown scene name changes nothing: the card set by the call before stays.
  sw->ChangeImgAndTxt("ShopScene");
  EXPECT_EQ(sw->worldicon->spritePath(), "UI/world_card_1");
}

TEST_F(Loading, LoadingTextCyclesOneToFiveDots) {
  auto* go = engine::GameObject::Create("LoadWorldTip");
  auto* tip = go->AddComponent<LoadWorldTip>();
  tip->bgImage = go->AddComponent<engine::Image>();
  tip->loadText = engine::GameObject::Create("text", go->transform())->AddComponent<engine::Text>();
  tip->worldIcons = {"UI/world_card_1", "UI/world_card_2"};
  // Worlds count from 1, so world 2 takes the second icon in the list.
  tip->ShowLoad(2);
  EXPECT_EQ(tip->bgImage->spritePath(), "UI/world_card_2");
  EXPECT_EQ(tip->loadText->text(), "Loading");
  const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading....", "Loading.....", "Loading.",
                            "Loading.."};
  for (const char* e : expected) {
    // A dot is added every 0.3 s; after five dots the next step goes back to one, not to the bare
    // word.
    Run(0.3, 0.1);
    Frames(1, 0.001);  // past the step, whatever the rounding
    EXPECT_EQ(tip->loadText->text(), e);
  }
  tip->ShowLoad(3);  // no third world: the picture stays, the text starts again
  EXPECT_EQ(tip->bgImage->spritePath(), "UI/world_card_2");
  EXPECT_EQ(tip->loadText->text(), "Loading");
}

}  // namespace
