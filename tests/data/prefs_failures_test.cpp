// The preference store under disk failures it must not mistake for corruption (a full disk, a
// read-only save, a read-only folder) and with a journal that belongs to another store.
// Failures are made by a small SQLite file layer over the real one, since root ignores file modes.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "data/TempDir.h"
#include "engine/data/SqlitePrefsStore.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// DiskFull fails writes, deletes and shared-memory mapping. ReadOnlyFile downgrades only the main
// database to read-only. ReadOnlyFolder downgrades whatever exists, refuses to open what doesn't,
// and fails deletes.
enum class Fault { None, DiskFull, ReadOnlyFile, ReadOnlyFolder };

// Wraps the default file layer and injects one kind of fault while installed.
class FaultyFiles {
 public:
  // Copies the default layer and replaces only open and delete, so paths, time and the rest still
  // come from the real one. Registering with 1 makes the copy the default, which catches
  // connections that name no layer of their own.
  explicit FaultyFiles(Fault f) {
    fault_ = f;
    real_ = sqlite3_vfs_find(nullptr);
    vfs_ = *real_;
    vfs_.zName = "faulty";
    // SQLite allocates this many bytes for a file it opens: the wrapper first, then room for the
    // real layer's own file right behind it.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = Open;
    vfs_.xDelete = Delete;
    sqlite3_vfs_register(&vfs_, 1);
  }
  // Makes the real layer the default again. A connection opened through this object points at
  // vfs_, so it must be closed before this runs.
  ~FaultyFiles() {
    sqlite3_vfs_unregister(&vfs_);
    sqlite3_vfs_register(real_, 1);
  }

 private:
  // `base` must stay the first member: SQLite passes around a sqlite3_file pointer, which is cast
  // back to File.
  struct File {
    sqlite3_file base;
    sqlite3_io_methods methods;
    sqlite3_file* real;
  };
  static sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    File* f = reinterpret_cast<File*>(file);
    f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(File));
    // SQLite may pass no outFlags, so the real layer gets a place to write in either case.
    int dummy = 0;
    if (!outFlags) outFlags = &dummy;
    // SQLite opens temporary files with a null name. They count as missing here, so a read-only
    // folder refuses them too.
    const bool exists = name && fs::exists(name);
    if (fault_ == Fault::ReadOnlyFolder && !exists) return SQLITE_CANTOPEN;
    const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    if ((fault_ == Fault::ReadOnlyFile && mainDb) || fault_ == Fault::ReadOnlyFolder) {
      // The open is downgraded rather than refused, and SQLite learns from outFlags that it got
      // read-only access. CREATE has to go along with READWRITE, since SQLite allows it only
      // together with that flag.
      if (flags & SQLITE_OPEN_READWRITE) flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    int rc = real_->xOpen(real_, name, f->real, flags, outFlags);
    if (rc != SQLITE_OK || !f->real->pMethods) {
      // Null methods tell SQLite that there is no open file to call xClose on.
      file->pMethods = nullptr;
      return rc;
    }
    // Copying the real table keeps its version number, which tells SQLite which of the later
    // methods exist. The entries are then replaced because the real ones expect their own file,
    // not the wrapper: each forwards with R(x).
    f->methods = *f->real->pMethods;
    f->methods.xClose = [](sqlite3_file* x) { return R(x)->pMethods->xClose(R(x)); };
    f->methods.xRead = [](sqlite3_file* x, void* b, int n, sqlite3_int64 o) { return R(x)->pMethods->xRead(R(x), b, n, o); };
    f->methods.xWrite = [](sqlite3_file* x, const void* b, int n, sqlite3_int64 o) {
      // Applies to whatever file is written through this layer, so the database and its journals
      // fail alike.
      return fault_ == Fault::DiskFull ? SQLITE_FULL : R(x)->pMethods->xWrite(R(x), b, n, o);
    };
    f->methods.xTruncate = [](sqlite3_file* x, sqlite3_int64 n) { return R(x)->pMethods->xTruncate(R(x), n); };
    f->methods.xSync = [](sqlite3_file* x, int fl) { return R(x)->pMethods->xSync(R(x), fl); };
    f->methods.xFileSize = [](sqlite3_file* x, sqlite3_int64* n) { return R(x)->pMethods->xFileSize(R(x), n); };
    f->methods.xLock = [](sqlite3_file* x, int l) { return R(x)->pMethods->xLock(R(x), l); };
    f->methods.xUnlock = [](sqlite3_file* x, int l) { return R(x)->pMethods->xUnlock(R(x), l); };
    f->methods.xCheckReservedLock = [](sqlite3_file* x, int* o) { return R(x)->pMethods->xCheckReservedLock(R(x), o); };
    f->methods.xFileControl = [](sqlite3_file* x, int op, void* a) { return R(x)->pMethods->xFileControl(R(x), op, a); };
    f->methods.xSectorSize = [](sqlite3_file* x) { return R(x)->pMethods->xSectorSize(R(x)); };
    f->methods.xDeviceCharacteristics = [](sqlite3_file* x) { return R(x)->pMethods->xDeviceCharacteristics(R(x)); };
    f->methods.xShmMap = [](sqlite3_file* x, int pg, int sz, int ext, void volatile** p) {
      // A full disk can't grow the shared-memory file either.
      if (fault_ == Fault::DiskFull) return SQLITE_IOERR_SHMSIZE;
      return R(x)->pMethods->xShmMap(R(x), pg, sz, ext, p);
    };
    f->methods.xShmLock = [](sqlite3_file* x, int o, int n, int fl) { return R(x)->pMethods->xShmLock(R(x), o, n, fl); };
    f->methods.xShmBarrier = [](sqlite3_file* x) { R(x)->pMethods->xShmBarrier(R(x)); };
    f->methods.xShmUnmap = [](sqlite3_file* x, int d) { return R(x)->pMethods->xShmUnmap(R(x), d); };
    f->methods.xFetch = [](sqlite3_file* x, sqlite3_int64 o, int n, void** p) { return R(x)->pMethods->xFetch(R(x), o, n, p); };
    f->methods.xUnfetch = [](sqlite3_file* x, sqlite3_int64 o, void* p) { return R(x)->pMethods->xUnfetch(R(x), o, p); };
    file->pMethods = &f->methods;
    return SQLITE_OK;
  }
  static int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    // SQLite deletes a rollback journal to end a transaction in DELETE mode, and the -wal file
    // when the last connection closes. Both steps fail under these two faults.
    if (fault_ == Fault::ReadOnlyFolder || fault_ == Fault::DiskFull) return SQLITE_IOERR_DELETE;
    return real_->xDelete(real_, name, syncDir);
  }

  // Static because SQLite takes plain function pointers, so the lambdas can't capture an instance.
  // Two FaultyFiles at once would therefore share one fault.
  static inline Fault fault_ = Fault::None;
  static inline sqlite3_vfs* real_ = nullptr;
  sqlite3_vfs vfs_{};
};

// A save with a few values, closed cleanly; `rollback` leaves it in rollback-journal mode as an
// older or hand-edited save would be.
void MakeSave(const fs::path& dir, bool rollback) {
  {
    auto s = SqlitePrefsStore::Open(dir);
    ASSERT_TRUE(s->persistent());
    s->Set("Level", 7);
    s->Set("Money", 1234.5f);
    s->Set("Name", std::string("Ada"));
    ASSERT_TRUE(s->Commit());
  }
  // The store has been closed by the scope above. That matters because SQLite can leave WAL mode
  // only while no other connection has the database open.
  if (rollback) {
    sqlite3* db = nullptr;
    sqlite3_open(( dir / SqlitePrefsStore::kFileName).c_str(), &db);
    sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
}

// Fixes the time stamp used in the names of moved files: 09:30:00 on 28 December 2026 becomes
// 20261228-093000.
const ManualClock kTime = [] {
  ManualClock c;
  c.SetLocal({2026, 12, 28, 9, 30, 0, 0});
  return c;
}();
}  // namespace

// Each case makes a clean save, then opens it with the fault installed. The values must still be
// readable, the commit must fail, and the file must keep its bytes. Opening once more without the
// fault has to give the old level.
TEST(PrefsStoreFailures, AnIntactSaveThatCantBeWrittenIsReadAndNothingIsMoved) {
  struct Case {
    const char* what;
    Fault fault;
    bool rollback;
  };
  const Case cases[] = {
      {"a full disk", Fault::DiskFull, false},
      {"a read-only save in rollback-journal mode", Fault::ReadOnlyFile, true},
      {"a read-only save in WAL mode", Fault::ReadOnlyFile, false},
      {"a read-only data folder", Fault::ReadOnlyFolder, false},
      {"a read-only data folder, rollback-journal save", Fault::ReadOnlyFolder, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    MakeSave(dir.path(), c.rollback);
    const fs::path file = dir / SqlitePrefsStore::kFileName;
    const std::string before = ReadFile(file);
    std::vector<fs::path> listing;
    {
      // Declared before the store so that it is destroyed after it: the store then closes while
      // this layer still exists.
      FaultyFiles faulty(c.fault);
      LogCapture log;
      auto s = SqlitePrefsStore::Open(dir.path(), &kTime);
      EXPECT_FALSE(s->persistent());
      EXPECT_TRUE(s->movedAside().empty());
      ASSERT_TRUE(s->Find("Level"));
      EXPECT_EQ(std::get<int>(*s->Find("Level")), 7);
      EXPECT_EQ(std::get<float>(*s->Find("Money")), 1234.5f);
      EXPECT_EQ(std::get<std::string>(*s->Find("Name")), "Ada");
      EXPECT_TRUE(log.Contains("can't be written", LogLevel::Error));
      EXPECT_FALSE(log.Contains("moved it to", LogLevel::Error));
      // The new level may live in memory only. The 7 read at the end of the case, not 8, shows
      // that it never reached the file.
      s->Set("Level", 8);
      EXPECT_FALSE(s->Commit());
    }
    EXPECT_EQ(ReadFile(file), before);
    for (const auto& entry : fs::directory_iterator(dir.path()))
      EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    auto again = SqlitePrefsStore::Open(dir.path());
    EXPECT_TRUE(again->persistent());
    EXPECT_EQ(std::get<int>(*again->Find("Level")), 7);
  }
}

TEST(PrefsStoreFailures, AJournalOfAnotherStoreIsMovedAsideAndTheStoreKeepsItsOwnData) {
  struct Case {
    const char* what;
    int otherCommits;  // commits in the other store after its journal was last emptied
  };
  const Case cases[] = {{"a fresh store's journal", 1}, {"a long-lived store's journal", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir mine, other;
    MakeSave(mine.path(), false);
    // The other store's journal, left behind by a kill: copy it while the store is open.
    auto o = SqlitePrefsStore::Open(other.path());
    o->Set("Level", 99);
    ASSERT_TRUE(o->Commit());
    sqlite3* db = nullptr;
    sqlite3_open((other / SqlitePrefsStore::kFileName).c_str(), &db);
    // Moves the first commit (level 99) into the other database and empties its journal, so the
    // journal copied below holds just the 1 or 40 commits of the loop.
    sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    for (int i = 0; i < c.otherCommits; ++i) {
      o->Set("Level", 100 + i);
      o->Set("Other" + std::to_string(i), i);
      ASSERT_TRUE(o->Commit());
    }
    const fs::path wal = mine / (std::string(SqlitePrefsStore::kFileName) + "-wal");
    // Closing the other store first would fold its journal into its database and delete it. The
    // target name must be free, as copy_file fails on an existing file; it is, because MakeSave
    // closed its store and SQLite then removed the -wal.
    fs::copy_file(other / (std::string(SqlitePrefsStore::kFileName) + "-wal"), wal);
    const std::string foreign = ReadFile(wal);
    LogCapture log;
    auto s = SqlitePrefsStore::Open(mine.path(), &kTime);
    EXPECT_TRUE(s->persistent());
    // movedAside() stays empty here: the save itself was kept and only the journal was renamed.
    EXPECT_TRUE(s->movedAside().empty());
    ASSERT_TRUE(s->Find("Level"));
    EXPECT_EQ(std::get<int>(*s->Find("Level")), 7);
    // Other0 is written by the first loop pass, so it is in both journals. Finding it, or a level
    // of 100 or more, would mean foreign commits were replayed.
    EXPECT_FALSE(s->Has("Other0"));
    EXPECT_TRUE(log.Contains("belongs to another store", LogLevel::Error));
    EXPECT_EQ(ReadFile(mine / "prefs.sqlite3-wal.foreign-20261228-093000"), foreign);
  }
  // Its own journal, left by a kill, is replayed without a word.
  TempDir dir;
  MakeSave(dir.path(), false);
  auto a = SqlitePrefsStore::Open(dir.path());
  a->Set("Level", 8);
  ASSERT_TRUE(a->Commit());
  const fs::path copy = dir / "copy";
  fs::create_directories(copy);
  // Copied while the store is open, so the commit of level 8 is still in the -wal. The
  // shared-memory file can be left out, since SQLite rebuilds it from the -wal.
  for (const char* f : {"prefs.sqlite3", "prefs.sqlite3-wal"}) fs::copy_file(dir / f, copy / f);
  LogCapture log;
  auto b = SqlitePrefsStore::Open(copy);
  EXPECT_EQ(std::get<int>(*b->Find("Level")), 8);
  EXPECT_FALSE(log.Contains("Preference", LogLevel::Error));
}
