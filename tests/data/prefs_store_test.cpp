/*
 * Tests the SQLite preference store against real files: values surviving a reopen, a killed
 * process, the engine's commit rhythm, damaged files, a locked database and an unusable folder.
 * The usual pattern is to write through a store, disturb the file from outside (through a separate
 * connection, as raw bytes or from a forked process), then open the folder again and check values,
 * file names and log. Where a test checks messages, the log capture starts before the step that
 * should produce them.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "data/TempDir.h"
#include "engine/core/Engine.h"
#include "engine/data/PlayerPrefs.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Runs SQL on the file through a connection of its own.
std::string Sql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // Creates the file if it is missing, which the damaged-file cases rely on to make their
  // databases.
  sqlite3_open(file.c_str(), &db);
  std::string out;
  char* err = nullptr;
  sqlite3_exec(
      db, sql.c_str(),
      [](void* o, int n, char** values, char**) {
        auto* s = static_cast<std::string*>(o);
        // Columns are joined with | and rows end in a line break, so a row of a, int and 5 reads
        // "a|int|5\n". An SQL null is written as NULL.
        for (int i = 0; i < n; ++i) *s += (values[i] ? values[i] : "NULL") + std::string(i + 1 < n ? "|" : "\n");
        return 0;
      },
      &out, &err);
  // A failed statement shows up in the result, so a comparison with the expected text fails and
  // prints the reason.
  if (err) out += std::string("error: ") + err;
  sqlite3_free(err);
  sqlite3_close(db);
  return out;
}

// Gives moved files a known suffix: 20261227-161500.
const ManualClock kCorruptionTime = [] {
  ManualClock c;
  c.SetLocal({2026, 12, 27, 16, 15, 0, 0});
  return c;
}();
}  // namespace

TEST(PrefsStore, EveryValueTypeSurvivesReopening) {
  TempDir dir;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Holds quotes, SQL, a line break, bytes outside ASCII and a zero byte. The zero is added as a
  // char because a literal would end there; the tail is lost if the length is ever taken from a C
  // string.
  const std::string awkward = std::string("it's \"quoted\"; DROP TABLE prefs; --\n\xE5\xA2\x93 ") + '\0' + "tail";
  {
    auto s = SqlitePrefsStore::Open(dir.path());
    ASSERT_TRUE(s->persistent());
    s->Set("int.zero", 0);
    s->Set("int.min", std::numeric_limits<int>::min());
    s->Set("int.max", std::numeric_limits<int>::max());
    s->Set("float.small", 0.1f);
    s->Set("float.big", -3.5e20f);
    s->Set("float.denormal", std::numeric_limits<float>::denorm_min());
    s->Set("float.inf", inf);
    s->Set("float.minusinf", -inf);
    // SQLite turns a NaN bound as a double into NULL, so this value can't come back by plain
    // storage alone.
    s->Set("float.nan", nan);
    s->Set("string.empty", std::string());
    s->Set("string.awkward", awkward);
    s->Set("key with spaces/and'quotes", 7);
    s->Set("retyped", 5);
    s->Set("deleted", 1);
    ASSERT_TRUE(s->Commit());
    // Both keys are in the file by now, so this commit has to change the type of an existing row
    // and remove another, not just drop pending writes.
    s->Set("retyped", std::string("now text"));
    s->Delete("deleted");
    ASSERT_TRUE(s->Commit());
    EXPECT_FALSE(s->dirty());
  }
  auto s = SqlitePrefsStore::Open(dir.path());
  auto get = [&](const char* k) { return s->Find(k); };
  ASSERT_TRUE(get("int.min"));
  EXPECT_EQ(std::get<int>(*get("int.zero")), 0);
  EXPECT_EQ(std::get<int>(*get("int.min")), std::numeric_limits<int>::min());
  EXPECT_EQ(std::get<int>(*get("int.max")), std::numeric_limits<int>::max());
  // Exact comparison is right here: a float fits in SQLite's 8-byte real without loss.
  EXPECT_EQ(std::get<float>(*get("float.small")), 0.1f);
  EXPECT_EQ(std::get<float>(*get("float.big")), -3.5e20f);
  EXPECT_EQ(std::get<float>(*get("float.denormal")), std::numeric_limits<float>::denorm_min());
  EXPECT_EQ(std::get<float>(*get("float.inf")), inf);
  EXPECT_EQ(std::get<float>(*get("float.minusinf")), -inf);
  EXPECT_TRUE(std::isnan(std::get<float>(*get("float.nan"))));
  EXPECT_EQ(std::get<std::string>(*get("string.empty")), "");
  EXPECT_EQ(std::get<std::string>(*get("string.awkward")), awkward);
  EXPECT_EQ(std::get<int>(*get("key with spaces/and'quotes")), 7);
  EXPECT_EQ(std::get<std::string>(*get("retyped")), "now text");
  EXPECT_EQ(get("deleted"), nullptr);
  // 14 keys were set and one was deleted.
  EXPECT_EQ(s->size(), 13u);

  // Through the game's API a wrong type reads as the default.
  Engine e;
  e.SetPrefsStore(std::move(s));
  EXPECT_EQ(PlayerPrefs::GetInt("retyped", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("int.max", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetFloat("float.small"), 0.1f);
  // The clear and the new value go out in one commit, so the clear has to come first or "only"
  // would be lost with the rest.
  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("only", 1);
  PlayerPrefs::Save();
  e.SetPrefsStore(SqlitePrefsStore::Open(dir.path()));
  EXPECT_EQ(e.prefs().size(), 1u);
  EXPECT_EQ(PlayerPrefs::GetInt("only"), 1);
}

TEST(PrefsStore, CommitWritesOnlyWhatChanged) {
  TempDir dir;
  auto s = SqlitePrefsStore::Open(dir.path());
  s->Set("a", 1);
  ASSERT_TRUE(s->Commit());
  // Changed behind the store's back: a commit that rewrote every key would undo this.
  Sql(s->file(), "UPDATE prefs SET value = 5 WHERE key = 'a'");
  // In memory `a` is still 1 and unchanged, so only `b` is due to be written.
  s->Set("b", 2);
  ASSERT_TRUE(s->Commit());
  EXPECT_EQ(Sql(s->file(), "SELECT key, type, value FROM prefs ORDER BY key"), "a|int|5\nb|int|2\n");
  // WAL mode is recorded in the file, so this separate connection sees it as well.
  EXPECT_EQ(Sql(s->file(), "PRAGMA journal_mode"), "wal\n");
}

// A child process commits frame after frame and reports each one through a pipe. The parent kills
// it after about 300 reports, then checks that whatever was reported is in the file.
TEST(PrefsStore, AKilledGameLosesNothingItCommitted) {
  TempDir dir;
  int pipefd[2];
  ASSERT_EQ(pipe(pipefd), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipefd[0]);
    EngineConfig config;
    config.prefsCommitInterval = 0;  // every frame: each acknowledged frame is committed
    Engine e(config);
    e.SetPrefsStore(SqlitePrefsStore::Open(dir.path()));
    for (int frame = 0; frame < 1000000; ++frame) {
      PlayerPrefs::SetInt("frame", frame);
      PlayerPrefs::SetString("key" + std::to_string(frame), std::string(40, static_cast<char>('a' + frame % 26)));
      PlayerPrefs::SetFloat("money", static_cast<float>(frame) * 0.5f);
      e.Frame(1.0 / 60.0);  // commits at the end of the frame
      // Sent only after Frame() has returned, so a number the parent reads stands for a frame
      // already committed.
      if (write(pipefd[1], &frame, sizeof frame) != sizeof frame) _exit(1);
    }
    // Leaves without running destructors or the rest of the test program, which the child
    // inherited from the fork.
    _exit(0);
  }
  // With its own write end still open, the parent would wait in read() forever if the child died
  // early.
  close(pipefd[1]);
  int acked = -1, frame = 0;
  while (acked < 300 && read(pipefd[0], &frame, sizeof frame) == sizeof frame) acked = frame;
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  close(pipefd[0]);
  // Makes sure the signal ended the child; an exit of its own, with 0 or 1, would not test a kill.
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GE(acked, 300);

  LogCapture log;
  auto s = SqlitePrefsStore::Open(dir.path());
  ASSERT_TRUE(s->persistent());
  EXPECT_TRUE(s->movedAside().empty());
  EXPECT_EQ(Sql(s->file(), "PRAGMA integrity_check"), "ok\n");
  const auto* last = s->Find("frame");
  ASSERT_TRUE(last);
  // The child may have committed more frames between the last report read and the kill, so the
  // stored frame can be higher.
  EXPECT_GE(std::get<int>(*last), acked);
  for (int f = 0; f <= acked; ++f) ASSERT_TRUE(s->Has("key" + std::to_string(f))) << f;
  // Both values are set in the same frame, so they must match: frame 310 goes with 155.0. A
  // mismatch would mean that half a commit was kept.
  EXPECT_EQ(std::get<float>(*s->Find("money")), static_cast<float>(std::get<int>(*last)) * 0.5f);
  EXPECT_FALSE(log.Contains("Preference", LogLevel::Error));
}

namespace {
struct CountingStore : PrefsStore {
  // The count belongs to the test, because the engine owns the store and destroys it before the
  // last check.
  explicit CountingStore(int& n) : commits(n) {}
  int& commits;
  bool Commit() override {
    ++commits;
    return PrefsStore::Commit();
  }
};
}  // namespace

TEST(PrefsStore, TheEngineCommitsAStreamOfChangesTwiceASecondAndALoneChangeAtOnce) {
  int commits = 0;
  {
    Engine e;
    e.SetPrefsStore(std::make_unique<CountingStore>(commits));
    // A value set every frame, as a countdown is: two seconds of frames.
    for (int frame = 0; frame < 120; ++frame) {
      PlayerPrefs::SetFloat("timer", static_cast<float>(frame));
      e.Frame(1.0 / 60.0);
    }
    // 120 frames at 60 a second are 2 seconds, which at two commits a second makes 4.
    EXPECT_EQ(commits, 4);
    EXPECT_TRUE(e.prefs().dirty());  // the last frames wait for the next interval
    // The stream's tail is written, then after a quiet spell one change is written at the end
    // of its own frame.
    for (int frame = 0; frame < 40; ++frame) e.Frame(1.0 / 60.0);
    // 40 frames are about 0.67 seconds, longer than the half-second interval. The tail goes out
    // once, and the idle frames after it add no commits.
    EXPECT_EQ(commits, 5);
    PlayerPrefs::SetInt("level", 3);
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(commits, 6);
    // A change in the next frame waits; the engine's end writes it.
    PlayerPrefs::SetInt("level", 4);
    e.Frame(1.0 / 60.0);
    EXPECT_EQ(commits, 6);
    EXPECT_TRUE(e.prefs().dirty());
  }
  // Leaving the scope destroyed the engine, which wrote the pending level.
  EXPECT_EQ(commits, 7);
}

TEST(PrefsStore, AnUnusableFileIsMovedAsideAndTheStoreStartsEmpty) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
  };
  auto makeDb = [](const fs::path& f, const char* sql) {
    Sql(f, sql);
    ASSERT_TRUE(fs::exists(f));
  };
  const std::vector<Case> cases = {
      {"not a database", [](const fs::path& f) { WriteFile(f, "this is a text file, not a database\n"); }},
      {"another program's database",
       [&](const fs::path& f) { makeDb(f, "CREATE TABLE scores (name TEXT, points INTEGER)"); }},
      {"wrong columns", [&](const fs::path& f) { makeDb(f, "CREATE TABLE prefs (k TEXT, v)"); }},
      {"damaged pages",
       [&](const fs::path& f) {
         // With pages of 1024 bytes, 400 rows of more than 60 characters take well over the 8192
         // bytes checked below.
         std::string sql = "PRAGMA page_size = 1024; CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;";
         for (int i = 0; i < 400; ++i) sql += "INSERT INTO prefs VALUES ('key" + std::to_string(i) + "', 'string', '" + std::string(60, 'x') + "');";
         makeDb(f, sql.c_str());
         std::string bytes = ReadFile(f);
         ASSERT_GT(bytes.size(), 8192u);
         // Overwrites pages 3 to 6. Page 1, with the header and the table definition, stays
         // intact, so the damage isn't visible from the start of the file.
         for (size_t i = 2048; i < 6144; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 7));
         WriteFile(f, bytes);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const fs::path file = dir / SqlitePrefsStore::kFileName;
    c.make(file);
    // Taken before the store sees the file, to show that moving it aside keeps its bytes.
    const std::string original = ReadFile(file);
    LogCapture log;
    auto s = SqlitePrefsStore::Open(dir.path(), &kCorruptionTime);
    EXPECT_TRUE(s->persistent());
    EXPECT_EQ(s->size(), 0u);
    EXPECT_EQ(s->movedAside(), dir / "prefs.sqlite3.corrupt-20261227-161500");
    EXPECT_EQ(ReadFile(s->movedAside()), original);
    EXPECT_TRUE(log.Contains("moved it to", LogLevel::Error));
    s->Set("fresh", 1);
    EXPECT_TRUE(s->Commit());
    s.reset();
    // The temporary store lives until the end of the whole expression, so the pointer from Find()
    // is still valid when it is read.
    EXPECT_EQ(std::get<int>(*SqlitePrefsStore::Open(dir.path())->Find("fresh")), 1);
  }
}

TEST(PrefsStore, ASecondCorruptionInTheSameSecondKeepsBothFiles) {
  TempDir dir;
  const fs::path file = dir / SqlitePrefsStore::kFileName;
  WriteFile(file, "first broken file");
  auto a = SqlitePrefsStore::Open(dir.path(), &kCorruptionTime);
  // Closes the fresh database the store made, so that the next write can replace that file with a
  // second broken one.
  a.reset();
  WriteFile(file, "second broken file");
  auto b = SqlitePrefsStore::Open(dir.path(), &kCorruptionTime);
  EXPECT_EQ(ReadFile(dir / "prefs.sqlite3.corrupt-20261227-161500"), "first broken file");
  // The name with this time stamp is already taken, so a -2 is added instead of overwriting the
  // first file.
  EXPECT_EQ(b->movedAside(), dir / "prefs.sqlite3.corrupt-20261227-161500-2");
  EXPECT_EQ(ReadFile(b->movedAside()), "second broken file");
}

TEST(PrefsStore, AFailedCommitIsReportedAndRetried) {
  TempDir dir;
  auto s = SqlitePrefsStore::Open(dir.path());
  s->Set("coins", 10);
  ASSERT_TRUE(s->Commit());

  // Another connection holds the write lock.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(s->file().c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, without waiting for a first write, so the store's
  // commits can't get it.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  LogCapture log;
  s->Set("coins", 20);
  s->Delete("missing");  // nothing to delete: stays clean
  EXPECT_FALSE(s->Commit());
  EXPECT_TRUE(s->dirty());
  // The change is still pending after the first failure, so this is a real second attempt and is
  // counted as one.
  EXPECT_FALSE(s->Commit());
  EXPECT_EQ(s->failedCommits(), 2);
  EXPECT_TRUE(log.Contains("commit failed", LogLevel::Error));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // Nothing is set again: the value 20 kept from the failed attempts is what gets written.
  EXPECT_TRUE(s->Commit());
  EXPECT_FALSE(s->dirty());
  EXPECT_TRUE(log.Contains("committed again", LogLevel::Info));
  s.reset();
  EXPECT_EQ(std::get<int>(*SqlitePrefsStore::Open(dir.path())->Find("coins")), 20);
}

TEST(PrefsStore, ADataDirectoryThatCantHoldTheFileKeepsValuesInMemory) {
  TempDir dir;
  WriteFile(dir / "not-a-dir", "x");
  LogCapture log;
  // The path names a regular file, so no database can be created beneath it.
  auto s = SqlitePrefsStore::Open(dir / "not-a-dir");
  EXPECT_FALSE(s->persistent());
  EXPECT_TRUE(log.Contains("memory only", LogLevel::Error));
  s->Set("k", 1);
  EXPECT_FALSE(s->Commit());  // never reported as written
  EXPECT_EQ(std::get<int>(*s->Find("k")), 1);
  EXPECT_EQ(ReadFile(dir / "not-a-dir"), "x");
}
