// The game's own files in its data folder are never written through a symbolic link planted in
// their place, and the log says when one was found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/platform/Log.h"
#include "services/AnalyticsJournal.h"
#include "services/LocalNotifications.h"

namespace fs = std::filesystem;

TEST(OwnFiles, ALinkInAFilesPlaceIsRemovedNotWrittenThrough) {
  struct Case {
    const char* link;     // planted in the data folder
    const char* written;  // the file the game writes
    void (*write)();
  };
  // Registering a channel saves notifications.json by way of a .tmp file, so the cases plant a
  // link at either name.
  auto reminders = [] {
    LocalNotifications::Channel channel;
    channel.id = "reminders";
    LocalNotifications::RegisterChannel(channel);
  };
  const Case cases[] = {
      {"notifications.json.tmp", "notifications.json", reminders},
      {"notifications.json", "notifications.json", reminders},
      {"analytics.jsonl", "analytics.jsonl", [] { AnalyticsJournal::Append({{"event", "start"}}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    TempDir dir, elsewhere;
    const fs::path target = elsewhere / "precious.txt";
    std::ofstream(target) << "keep me\n";
    fs::create_symlink(target, dir / c.link);
    engine::EngineConfig config;
    config.dataDir = dir.path();
    // Created after the link is planted, so the game finds it already in its data folder.
    engine::Engine e(config);
    LocalNotifications::Reset();
    engine::LogCapture log;
    c.write();
    EXPECT_EQ(ReadFile(target), "keep me\n");
    EXPECT_FALSE(fs::is_symlink(dir / c.written));
    // The temporary name must be gone as well, whichever of the two names held the link.
    EXPECT_FALSE(fs::exists(dir / "notifications.json.tmp"));
    EXPECT_FALSE(ReadFile(dir / c.written).empty());
    EXPECT_TRUE(log.Contains("was a symbolic link", engine::LogLevel::Warn));
    LocalNotifications::Reset();
  }
}

TEST(OwnFiles, ALinkedPreferenceStoreIsNotUsed) {
  for (const char* linked : {"prefs.sqlite3", "prefs.sqlite3-wal"}) {
    SCOPED_TRACE(linked);
    TempDir dir, elsewhere;
    {
      auto other = engine::SqlitePrefsStore::Open(elsewhere.path());
      other->Set("Money1", 99);
      ASSERT_TRUE(other->Commit());
    }
    const fs::path target = elsewhere / linked;
    // The -wal file may not exist once the store has closed, so an empty one gives the link
    // something to point to.
    if (!fs::exists(target)) std::ofstream(target) << "";
    fs::create_symlink(target, dir / linked);
    const std::string before = ReadFile(target);
    engine::LogCapture log;
    auto s = engine::SqlitePrefsStore::Open(dir.path());
    // The store still opens and takes values, but only in memory: Commit reports false, so 5 never
    // replaces the 99 behind the link.
    EXPECT_FALSE(s->persistent());
    s->Set("Money1", 5);
    EXPECT_FALSE(s->Commit());
    EXPECT_TRUE(log.Contains("is a symbolic link", engine::LogLevel::Error));
    EXPECT_EQ(ReadFile(target), before);
    // Unlike the files above, a linked store is left as found; the link is not removed.
    EXPECT_TRUE(fs::is_symlink(dir / linked));
  }
}
