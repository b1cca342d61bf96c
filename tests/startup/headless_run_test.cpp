#include <gtest/gtest.h>

#include "StartupFixture.h"
#include "core/G.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/platform/Log.h"
#include "stillwater/lib/App.h"

using namespace startuptest;

namespace {

struct GameRun {
  int status;
  nlohmann::json summary;
};

GameRun RunGame(const std::vector<std::string>& args) {
  ResetStartupServices();
  testing::internal::CaptureStdout();
  const int status = stillwater::RunApp(args, "stillwater");
  const std::string out = testing::internal::GetCapturedStdout();
  nlohmann::json summary = nlohmann::json::parse(out, nullptr, false);
  ResetStartupServices();
  return {status, summary};
}

// The saved values of a finished run.
std::unique_ptr<engine::SqlitePrefsStore> Saved(const std::filesystem::path& dir) {
  return engine::SqlitePrefsStore::Open(dir);
}

TEST(HeadlessRun, StartsAtTheLoadingSceneAndReachesTheSavedWorld) {
  struct Case {
    int world;  // 0: no save
    const char* failLogins;
    const char* scene;
    int toasts;
  };
  const Case cases[] = {{0, "0", "PlayScene", 0}, {2, "0", "PlayScene_2", 0}, {0, "4", "PlayScene", 4}};
  for (const Case& c : cases) {
    TempDir dir;
    if (c.world) {
      engine::Engine e;
      auto store = Saved(dir.path());
      store->Set("World", c.world);
      store->Commit();
    }
    engine::LogCapture log;
    const GameRun r = RunGame({"--headless", "--seconds", "20", "--data-dir", dir.path().string(), "--sdk-fail-login",
                           c.failLogins, "--resources", STILLWATER_SOURCE_DATA_DIR});
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.summary["scene"], c.scene);
    EXPECT_TRUE(log.Contains(std::string("Loading ") + c.scene));
    int toasts = 0;
    for (const auto& l : log.lines()) toasts += l.text.find("Toast: login fail") != std::string::npos;
    EXPECT_EQ(toasts, c.toasts);

    engine::Engine e;
    auto saved = Saved(dir.path());
    for (const char* key : {"first_login_time", "login_time", "day_login_time", "login_time_stamp"})
      EXPECT_TRUE(saved->Has(key)) << key;
    ASSERT_TRUE(saved->Find("login_count"));
    EXPECT_EQ(std::get<int>(*saved->Find("login_count")), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "notifications.json"));  // set on closing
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

}  // namespace
