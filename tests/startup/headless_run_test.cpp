#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <limits>

#include "StartupFixture.h"
#include "config/G.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/platform/Log.h"
#include "stillwater/lib/App.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "services/DesktopReviewManager.h"
#include "services/ReviewUI.h"
#include "ui/PanelStatus.h"
#include "ui/Toast.h"

using namespace startuptest;

namespace {

struct GameRun {
  int status;
  nlohmann::json summary;
};

GameRun RunGame(const std::vector<std::string>& args, const stillwater::AppHooks& hooks = {}) {
  ResetStartupServices();
  testing::internal::CaptureStdout();
  const int status = stillwater::RunApp(args, "stillwater", hooks);
  const std::string out = testing::internal::GetCapturedStdout();
  nlohmann::json summary = nlohmann::json::parse(out, nullptr, false);
  ResetStartupServices();
  return {status, summary};
}

// The saved values of a finished run.
std::unique_ptr<engine::SqlitePrefsStore> Saved(const std::filesystem::path& dir) {
  return engine::SqlitePrefsStore::Open(dir);
}

// Every time the loading screen's toast comes up, with its message.
struct ToastWatch {
  std::vector<std::string> shown;
  bool wasActive = false;
  void operator()(engine::Engine&) {
    engine::GameObject* canvas = engine::GameObject::Find("PrepareLoadingCanvas");
    engine::Transform* node = canvas ? canvas->transform()->Find("Toast") : nullptr;
    Toast* toast = node ? node->gameObject()->GetComponent<Toast>() : nullptr;
    const bool active = toast && toast->gameObject()->activeSelf();
    if (active && !wasActive) shown.push_back(toast->toastText ? toast->toastText->text() : "");
    wasActive = active;
  }
};

TEST(HeadlessRun, StartsAtTheLoadingSceneAndReachesTheSavedWorld) {
  struct Case {
    int world;  // 0: no save
    const char* failLogins;
    const char* scene;
    // The failed logins retry a frame apart, so the first toast still shows when the others
    // come: one toast at a time, the rest dropped.
    int toasts;
  };
  const Case cases[] = {{0, "0", "PlayScene", 0}, {2, "0", "PlayScene_2", 0}, {0, "4", "PlayScene", 1}};
  for (const Case& c : cases) {
    TempDir dir;
    if (c.world) {
      engine::Engine e;
      auto store = Saved(dir.path());
      store->Set("World", c.world);
      store->Commit();
    }
    engine::LogCapture log;
    ToastWatch watch;
    const GameRun r = RunGame({"--headless", "--seconds", "20", "--data-dir", dir.path().string(), "--sdk-fail-login",
                               c.failLogins, "--resources", STILLWATER_SOURCE_DATA_DIR},
                              {[&watch](engine::Engine& e) { watch(e); }});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.summary["scene"], c.scene);
    EXPECT_TRUE(log.Contains(std::string("Loading ") + c.scene));
    // The login toasts show on the loading screen's toast, never only in the log.
    EXPECT_EQ(watch.shown, std::vector<std::string>(static_cast<size_t>(c.toasts), "login fail"));
    for (const auto& l : log.lines()) {
      EXPECT_LT(l.level, engine::LogLevel::Warn) << l.text;
      EXPECT_EQ(l.text.find("Toast: "), std::string::npos) << l.text;
    }

    engine::Engine e;
    auto saved = Saved(dir.path());
    for (const char* key : {"first_login_time", "login_time", "day_login_time", "login_time_stamp"})
      EXPECT_TRUE(saved->Has(key)) << key;
    ASSERT_TRUE(saved->Find("login_count"));
    EXPECT_EQ(std::get<int>(*saved->Find("login_count")), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "notifications.json"));  // set on closing
  }
}

TEST(HeadlessRun, TheLogFileKeepsWholeSdkAnswersOnlyWithTheDebugSwitch) {
  struct Case {
    const char* option;  // empty: none
    const char* env;     // nullptr: unset
    bool whole;
  };
  const Case cases[] = {
      {"", nullptr, false}, {"--debug-log", nullptr, true}, {"", "1", true}, {"", "0", false}};
  for (const Case& c : cases) {
    TempDir dir;
    if (c.env) {
      setenv("STILLWATER_DEBUG_LOG", c.env, 1);
    } else {
      unsetenv("STILLWATER_DEBUG_LOG");
    }
    std::vector<std::string> args = {"--headless", "--seconds", "3", "--data-dir", dir.path().string(), "--resources",
                                      STILLWATER_SOURCE_DATA_DIR};
    if (*c.option) args.push_back(c.option);
    ASSERT_EQ(RunGame(args).status, 0);
    unsetenv("STILLWATER_DEBUG_LOG");
    std::ifstream in(dir.path() / "stillwater.log");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The answer's code and result are always there; the answer itself only when asked for.
    EXPECT_NE(text.find("Zorvik:: answer 1, ret 1"), std::string::npos) << c.option << c.env;
    EXPECT_EQ(text.find("Zorvik::{") != std::string::npos, c.whole) << c.option << c.env;
    EXPECT_EQ(text.find(" debug ") != std::string::npos, c.whole) << c.option << c.env;
  }
}

// The world scene's rating prompt, opened as the hub opens it, and what a scripted tap on its
// button does.
struct ReviewPromptWatch {
  static constexpr int kOpenAt = 14 * 60;  // frames: the first world is up
  int frame = 0;
  std::string problem, question;
  bool buttonUnderTap = false, closed = false, popUpAfter = true;
  glm::vec2 tap{270, 405};  // the button's centre on the 540x960 screen, as the generator lays it out

  void operator()(engine::Engine&) {
    ++frame;
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* node = canvas ? canvas->transform()->Find("Additional/ReviewUI") : nullptr;
    if (frame == kOpenAt) {
      ReviewUI* prompt = node ? node->gameObject()->GetComponent<ReviewUI>() : nullptr;
      if (!prompt) {
        problem = "no rating prompt in the world scene";
        return;
      }
      prompt->ShowPanel();
      if (engine::Transform* t = node->Find("Dialog/Text"))
        if (auto* text = t->gameObject()->GetComponent<engine::Text>()) question = text->text();
      auto* button = dynamic_cast<engine::RectTransform*>(node->Find("Dialog/ReviewButton"));
      if (!button || !button->gameObject()->GetComponent<engine::Button>()) {
        problem = "the rating prompt has no button";
        return;
      }
      const auto c = button->GetWorldCorners();
      buttonUnderTap = tap.x >= c[0].x && tap.x <= c[3].x && tap.y >= c[0].y && tap.y <= c[1].y;
    }
    if (node && frame > kOpenAt) {
      closed = !node->gameObject()->activeSelf();
      popUpAfter = PanelStatus::IsPopUpShow();
    }
  }
};

TEST(HeadlessRun, ATapOnTheRatingPromptsButtonAnswersIt) {
  struct Case {
    bool tap;
    int launches;
  };
  for (const Case c : {Case{true, 1}, Case{false, 0}}) {
    TempDir dir;
    DesktopReviewManager::launches = 0;
    ReviewPromptWatch watch;
    std::vector<std::string> args = {"--headless", "--seconds", "17", "--data-dir", dir.path().string(), "--resources",
                                      STILLWATER_SOURCE_DATA_DIR};
    const std::filesystem::path script = dir.path() / "tap.txt";
    if (c.tap) {
      std::ofstream(script) << "15.0 tap " << watch.tap.x << " " << watch.tap.y << "\n";
      args.insert(args.end(), {"--script", script.string()});
    }
    ASSERT_EQ(RunGame(args, {[&watch](engine::Engine& e) { watch(e); }}).status, 0);
    ASSERT_TRUE(watch.problem.empty()) << watch.problem;
    EXPECT_FALSE(watch.question.empty());
    EXPECT_TRUE(watch.buttonUnderTap);
    EXPECT_EQ(DesktopReviewManager::launches, c.launches) << c.tap;
    EXPECT_EQ(watch.closed, c.tap);
    EXPECT_EQ(watch.popUpAfter, !c.tap);
  }
}

TEST(HeadlessRun, WithoutItsConfigurationTheGameDoesNotStart) {
  TempDir data, resources;
  testing::internal::CaptureStderr();
  const GameRun r = RunGame({"--headless", "--seconds", "5", "--data-dir", data.path().string(), "--resources",
                         resources.path().string()});
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(err.find("configuration could not be loaded"), std::string::npos) << err;
  EXPECT_TRUE(r.summary.is_discarded());  // no run, no summary
}

// A save is a file the player can edit: counts, levels and indices out of range, and counters
// at their limits, must neither crash the game nor overflow; they are clamped or saturate.
TEST(HeadlessRun, HostileSavedValuesAreClampedAndCountersSaturate) {
  using Value = engine::PrefsStore::Value;
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, Value>> saved;
    std::vector<std::pair<std::string, Value>> after;  // what the save holds after the run
  };
  const std::vector<Case> cases = {
      {"a star count below 0", {{"Scene_Star1", -1}}, {{"Scene_Star1", 0}}},
      {"a star count past the bar", {{"Scene_Star1", kMax}}, {{"Scene_Star1", 5}}},
      {"a level of INT_MIN", {{"Level", kMin}}, {{"Level", 1}}},
      // Any world but 2 is world 1, as it always was.
      {"a world that does not exist", {{"World", 7}}, {{"World", 7}}},
      {"login counters at INT_MAX", {{"LoginCount", kMax}, {"login_count", kMax}}, {{"LoginCount", kMax}, {"login_count", kMax}}},
      {"play time near the 64-bit limit",
       {{"login_time_stamp", std::string("9223372036854775000")}, {"sum_all_time", std::string("9223372036854775807")},
        {"sum_day_time", std::string("-9223372036854775807")}},
       {}},
      // The start of a new game resets building levels, so only the run itself is checked here.
      {"building levels out of range", {{"1_10", kMin}, {"1_11", kMax}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    {
      auto store = Saved(dir.path());
      for (const auto& [key, value] : c.saved) store->Set(key, value);
      ASSERT_TRUE(store->Commit());
    }
    const GameRun r = RunGame({"--headless", "--seconds", "3", "--data-dir", dir.path().string(), "--resources",
                               STILLWATER_SOURCE_DATA_DIR});
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.summary.is_discarded());
    auto saved = Saved(dir.path());
    for (const auto& [key, value] : c.after) {
      ASSERT_TRUE(saved->Find(key)) << key;
      EXPECT_EQ(*saved->Find(key), value) << key;
    }
    if (const auto* all = saved->Find("sum_all_time"); all && std::holds_alternative<std::string>(*all)) {
      const long long ms = std::stoll(std::get<std::string>(*all));
      EXPECT_GE(ms, 0);
      EXPECT_LE(ms, 1'000'000'000'000'001LL);
    }
  }
}

// Without its world the game can't go on: it says so and a headless run fails, rather than
// sitting on the loading screen and reporting success. A minimum loading time too long to
// wait is bounded.
TEST(HeadlessRun, AWorldSceneThatCantLoadStopsTheGameWithAnError) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> spoil;
    int status;
    const char* error;
  };
  auto setMinLoad = [](const std::filesystem::path& root, double seconds) {
    std::ifstream in(root / "game_data.json");
    nlohmann::json j = nlohmann::json::parse(in);
    j["loadingConfig"]["MinLoadtime"] = seconds;
    std::ofstream(root / "game_data.json", std::ios::trunc) << j.dump();
  };
  const std::vector<Case> cases = {
      {"a missing world scene", [](const std::filesystem::path& root) { std::filesystem::remove(root / "scenes/PlayScene.json"); },
       1, "The world scene 'PlayScene' could not be loaded (scenes/PlayScene.json: no such resource)"},
      {"a broken world scene",
       [](const std::filesystem::path& root) { std::ofstream(root / "scenes/PlayScene.json", std::ios::trunc) << "{\"roots\": [{]}"; },
       1, "The world scene 'PlayScene' could not be loaded (scenes/PlayScene.json: JSON parse error"},
      {"a minimum loading time of 1e308", [&](const std::filesystem::path& root) { setMinLoad(root, 1e308); }, 0,
       "Minimum loading time"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir data, resources;
    std::filesystem::copy(STILLWATER_SOURCE_DATA_DIR, resources.path(), std::filesystem::copy_options::recursive);
    c.spoil(resources.path());
    testing::internal::CaptureStderr();
    const GameRun r = RunGame({"--headless", "--seconds", "20", "--data-dir", data.path().string(), "--resources",
                               resources.path().string()});
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.status, c.status);
    EXPECT_NE(err.find(c.error), std::string::npos) << err.substr(0, 2000);
    if (c.status == 0) {
      EXPECT_EQ(r.summary.value("scene", ""), "PlayScene");
    }
  }
}

// A fresh save plays world one's tutorial: with the taps a new player is shown it finishes, its
// flag is saved and customers then come by themselves; without them it waits at the first forced
// purchase, with only the guided customer on the road, and nothing of it is saved.
TEST(HeadlessRun, TheShownTapsFinishWorldOnesTutorial) {
  struct Case {
    const char* script;  // empty: no taps
    bool done;
  };
  const Case cases[] = {{STILLWATER_TEST_FIXTURES "/tutorial_world_one.script", true}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    TempDir dir;
    std::vector<std::string> args = {"--headless", "--seconds", "200", "--seed", "1", "--data-dir", dir.path().string(),
                                      "--resources", STILLWATER_SOURCE_DATA_DIR};
    if (*c.script) {
      args.push_back("--script");
      args.push_back(c.script);
    }
    const GameRun r = RunGame(args);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.summary.value("tutorial_done", !c.done), c.done);
    if (c.done) {
      EXPECT_GT(r.summary.value("spawned", 0), 2) << "customers come by themselves after the tutorial";
      EXPECT_GE(r.summary.value("buried", 0), 1);
    } else {
      EXPECT_EQ(r.summary.value("spawned", 0), 1) << "only the guided customer while the tutorial waits";
    }
    engine::Engine e;
    auto saved = Saved(dir.path());
    const auto flag = saved->Find("NewbieGuide1");
    EXPECT_EQ(flag && std::get<int>(*flag) == 1, c.done);
  }
}

}  // namespace
