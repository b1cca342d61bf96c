#include "engine/data/SqlitePrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <cmath>
#include <limits>
#include <vector>

#include <fmt/format.h>

#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";

const char* TypeName(const PrefsStore::Value& v) {
  switch (v.index()) {
    case 0: return "int";
    case 1: return "float";
    default: return "string";
  }
}

// The file's first problem as SQLite reports it.
std::string Why(sqlite3* db, const char* what) {
  return fmt::format("{} ({})", what, db ? sqlite3_errmsg(db) : "out of memory");
}

int PrimaryCode(sqlite3* db) { return db ? (sqlite3_extended_errcode(db) & 0xff) : SQLITE_NOMEM; }

// The file's own first four identity bytes (the header's application id), read past SQLite so
// that a journal can't change them; 0 if the file is too short or has none.
uint32_t HeaderIdentity(const fs::path& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return 0;
  unsigned char head[100];
  const size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (n < sizeof head || std::memcmp(head, "SQLite format 3", 16) != 0) return 0;
  return (uint32_t{head[68]} << 24) | (uint32_t{head[69]} << 16) | (uint32_t{head[70]} << 8) | head[71];
}

int64_t PragmaInt(sqlite3* db, const char* sql, bool* ok = nullptr) {
  sqlite3_stmt* st = nullptr;
  int64_t v = 0;
  bool got = false;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
    v = sqlite3_column_int64(st, 0);
    got = true;
  }
  sqlite3_finalize(st);
  if (ok) *ok = got;
  return v;
}

// A fresh identity for a new store: not game randomness, it only has to differ between files.
uint32_t NewIdentity() {
  std::random_device rd;
  uint32_t id = 0;
  while (id == 0) id = rd();
  return id;
}

// One statement stepped to its end; the first row's first column goes to `firstText`.
bool Query(sqlite3* db, const char* sql, std::vector<std::string>* firstColumn = nullptr) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) return false;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (firstColumn) {
      const unsigned char* t = sqlite3_column_text(st, 0);
      firstColumn->emplace_back(t ? reinterpret_cast<const char*>(t) : "");
    }
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}
}  // namespace

std::unique_ptr<SqlitePrefsStore> SqlitePrefsStore::Open(const fs::path& dataDir, const Clock* clock) {
  static const SystemClock systemClock;
  if (!clock) clock = &systemClock;
  std::unique_ptr<SqlitePrefsStore> s(new SqlitePrefsStore());
  s->file_ = dataDir / kFileName;
  // The store is the game's own file: a link in its place is neither followed nor removed (what it
  // points at may be a save the player keeps elsewhere).
  for (const char* suffix : {"", "-wal", "-shm"}) {
    std::error_code ec;
    const fs::path file = s->file_.string() + suffix;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) continue;
    Log::Error("Preference store {} is a symbolic link; it is not followed and this session keeps its values in "
               "memory only",
               file.string());
    return s;
  }
  s->SetAsideForeignJournal(*clock);
  std::string why;
  Failure f = s->OpenAndLoad(why, false);
  if (f == Failure::None) return s;
  s->Close();
  if (f == Failure::Busy) {
    // Another process holds the file: it is not broken, so leave it alone.
    Log::Error("Preference store {} is in use ({}); this session keeps its values in memory only",
               s->file_.string(), why);
    return s;
  }
  s->Forget();
  std::error_code ec;
  if (!fs::exists(s->file_, ec)) {
    Log::Error("Preference store {} can't be created ({}); this session keeps its values in memory only",
               s->file_.string(), why);
    return s;
  }
  if (f == Failure::Other) {
    // A full disk, a read-only file or folder: the save is intact, so read it and write nothing.
    std::string readWhy;
    Failure r = s->OpenAndLoad(readWhy, true);
    s->Close();
    if (r == Failure::None) {
      Log::Error("Preference store {} can't be written ({}); its {} values are used in memory and "
                 "this session's changes are not saved; the file is left as it is",
                 s->file_.string(), why, s->size());
      return s;
    }
    s->Forget();
    if (r != Failure::Corrupt) {
      Log::Error("Preference store {} can't be opened ({}; read-only: {}); the file is left as it is "
                 "and this session keeps its values in memory only",
                 s->file_.string(), why, readWhy);
      return s;
    }
    why = readWhy;
  }
  if (!s->MoveAside(*clock)) {
    Log::Error("Preference store {} is unusable ({}) and can't be moved aside; this session keeps "
               "its values in memory only",
               s->file_.string(), why);
    return s;
  }
  Log::Error("Preference store {} was unusable ({}); moved it to {} and started empty",
             s->file_.string(), why, s->movedAside_.string());
  std::string again;
  if (s->OpenAndLoad(again, false) != Failure::None) {
    s->Close();
    s->Forget();
    Log::Error("Preference store {} can't be created ({}); this session keeps its values in "
               "memory only",
               s->file_.string(), again);
  }
  return s;
}

void SqlitePrefsStore::SetAsideForeignJournal(const Clock& clock) {
  std::error_code ec;
  const fs::path wal = file_.string() + "-wal";
  if (!fs::exists(wal, ec) || fs::file_size(wal, ec) == 0) return;
  const uint32_t own = HeaderIdentity(file_);
  if (own == 0) return;  // a store from before identities: nothing to compare
  // The identity as the journal shows it: every commit rewrites the page that holds it.
  sqlite3* db = nullptr;
  bool ok = false;
  int64_t seen = 0;
  if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
    seen = PragmaInt(db, "PRAGMA application_id", &ok);
  sqlite3_close(db);
  if (!ok || static_cast<uint32_t>(seen) == own) return;
  CivilTime t = clock.LocalNow();
  const std::string target = fmt::format("{}-wal.foreign-{:04}{:02}{:02}-{:02}{:02}{:02}", file_.string(), t.year,
                                         t.month, t.day, t.hour, t.minute, t.second);
  fs::rename(wal, target, ec);
  if (ec) fs::remove(wal, ec);
  fs::remove(file_.string() + "-shm", ec);
  Log::Error("Preference store {}: its journal belongs to another store (identity {:08x}, the store's is "
             "{:08x}); moved it to {} and kept the store's own values",
             file_.string(), static_cast<uint32_t>(seen), own, target);
}

SqlitePrefsStore::~SqlitePrefsStore() { Close(); }

bool SqlitePrefsStore::Exec(const char* sql, std::string* why) {
  char* msg = nullptr;
  int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &msg);
  if (rc != SQLITE_OK && why) *why = fmt::format("{}: {}", sql, msg ? msg : sqlite3_errstr(rc));
  sqlite3_free(msg);
  return rc == SQLITE_OK;
}

SqlitePrefsStore::Failure SqlitePrefsStore::OpenAndLoad(std::string& why, bool readOnly) {
  // What SQLite says about the file decides: only a damaged file or one that is not a database
  // may be moved aside.
  auto failed = [&](const char* what) {
    why = Why(db_, what);
    const int rc = PrimaryCode(db_);
    if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) return Failure::Busy;
    if (rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB) return Failure::Corrupt;
    return Failure::Other;
  };
  int rc;
  if (!readOnly) {
    rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
  } else {
    rc = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW, nullptr);
    if (rc == SQLITE_OK && !Query(db_, "SELECT 1 FROM sqlite_master LIMIT 1")) {
      // A journal can't be used without writing beside the file: read the file as it stands.
      Close();
      const std::string uri = "file:" + file_.string() + "?immutable=1";
      rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    }
  }
  if (rc != SQLITE_OK) return failed("can't open");
  sqlite3_extended_result_codes(db_, 1);
  // SQLite quietly opens a file it may not write read-only.
  if (!readOnly && sqlite3_db_readonly(db_, "main") == 1) {
    why = "the file is read-only";
    return Failure::Other;
  }
  // A debugging session in the sqlite3 shell may hold the write lock for a moment.
  sqlite3_busy_timeout(db_, 20);

  std::vector<std::string> check;
  if (!Query(db_, "PRAGMA integrity_check", &check)) return failed("integrity check failed");
  if (check.empty() || check.front() != "ok") {
    why = "integrity check: " + (check.empty() ? std::string("no answer") : check.front());
    return Failure::Corrupt;
  }

  std::vector<std::string> tables;
  if (!Query(db_, "SELECT name FROM sqlite_master WHERE type = 'table'", &tables)) return failed("can't read the schema");
  bool hasPrefs = std::find(tables.begin(), tables.end(), "prefs") != tables.end();
  if (!hasPrefs && !tables.empty()) {
    why = "not a preference store (no table 'prefs')";
    return Failure::Corrupt;
  }
  if (hasPrefs) {
    std::vector<std::string> columns;
    if (!Query(db_, "SELECT name FROM pragma_table_info('prefs')", &columns)) return failed("can't read the table layout");
    if (columns != std::vector<std::string>{"key", "type", "value"}) {
      why = "table 'prefs' has the wrong columns";
      return Failure::Corrupt;
    }
  }
  if (readOnly && !hasPrefs) {
    why = "no table 'prefs' yet";
    return Failure::Other;
  }

  if (!readOnly) {
    std::vector<std::string> mode;
    if (!Query(db_, "PRAGMA journal_mode = WAL", &mode) || mode.empty() || mode.front() != "wal")
      return failed("can't switch to WAL");
    // In WAL mode NORMAL survives any crash of the game; only a power cut can lose the last frames.
    if (!Exec("PRAGMA synchronous = NORMAL", &why)) return failed("can't set synchronous");
    if (!hasPrefs && !Exec(kCreateTable, &why)) return failed("can't create its table");
    // Every store carries an identity in its header, so that a journal of another store is
    // recognised; it must reach the file itself, not only the journal.
    if (PragmaInt(db_, "PRAGMA application_id") == 0) {
      if (!Exec(fmt::format("PRAGMA application_id = {}", static_cast<int32_t>(NewIdentity())).c_str(), &why))
        return failed("can't write its identity");
    }
    if (HeaderIdentity(file_) == 0) Query(db_, "PRAGMA wal_checkpoint(TRUNCATE)");
    generation_ = PragmaInt(db_, "PRAGMA user_version");
  }

  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &st, nullptr) != SQLITE_OK)
    return failed("can't read the values");
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string key(k ? k : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
    const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
    std::string_view type = t ? t : "";
    int storage = sqlite3_column_type(st, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
      sqlite3_int64 i = sqlite3_column_int64(st, 2);
      if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
        Load(std::move(key), static_cast<int>(i));
        continue;
      }
    } else if (type == "float" && (storage == SQLITE_FLOAT || storage == SQLITE_INTEGER)) {
      Load(std::move(key), static_cast<float>(sqlite3_column_double(st, 2)));
      continue;
    } else if (type == "float" && storage == SQLITE_TEXT) {
      // NaN and infinities are kept as text: SQLite would turn them into NULL.
      std::string_view text(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                            static_cast<size_t>(sqlite3_column_bytes(st, 2)));
      float f = text == "nan" ? std::numeric_limits<float>::quiet_NaN()
                : text == "inf" ? std::numeric_limits<float>::infinity()
                : text == "-inf" ? -std::numeric_limits<float>::infinity()
                                 : 0.0f;
      if (text == "nan" || text == "inf" || text == "-inf") {
        Load(std::move(key), f);
        continue;
      }
    } else if (type == "string" && (storage == SQLITE_TEXT || storage == SQLITE_BLOB)) {
      const void* p = storage == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(st, 2))
                                             : sqlite3_column_blob(st, 2);
      int n = sqlite3_column_bytes(st, 2);
      Load(std::move(key), std::string(static_cast<const char*>(p ? p : ""), static_cast<size_t>(n)));
      continue;
    }
    // A row whose tag doesn't match its value (a save edited by hand) keeps the value as stored:
    // the reads take a number whatever its type.
    if (storage == SQLITE_INTEGER) {
      const sqlite3_int64 i = sqlite3_column_int64(st, 2);
      if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max()) {
        Log::Warn("Preference '{}' holds a whole number under type '{}'; read as the number {}", key, type, i);
        Load(std::move(key), static_cast<int>(i));
        continue;
      }
    } else if (storage == SQLITE_FLOAT) {
      const double d = sqlite3_column_double(st, 2);
      Log::Warn("Preference '{}' holds a number under type '{}'; read as the number {}", key, type, d);
      Load(std::move(key), static_cast<float>(d));
      continue;
    } else if (storage == SQLITE_TEXT) {
      std::string text(reinterpret_cast<const char*>(sqlite3_column_text(st, 2)),
                       static_cast<size_t>(sqlite3_column_bytes(st, 2)));
      Log::Warn("Preference '{}' holds text under type '{}'; read as text", key, type);
      Load(std::move(key), std::move(text));
      continue;
    }
    // A value the game can't read is left in the file and reads as missing.
    Log::Warn("Preference '{}' has an unreadable value (type '{}'); it reads as missing", key, type);
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return failed("can't read the values");
  if (readOnly) return Failure::None;
  return Prepare(why) ? Failure::None : failed("can't prepare its statements");
}

bool SqlitePrefsStore::Prepare(std::string& why) {
  struct {
    sqlite3_stmt** st;
    const char* sql;
  } statements[] = {
      {&upsert_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&remove_, "DELETE FROM prefs WHERE key = ?1"},
      {&removeAll_, "DELETE FROM prefs"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
      {&stamp_[0], "PRAGMA user_version = 2"},
      {&stamp_[1], "PRAGMA user_version = 1"},
  };
  for (auto& s : statements) {
    if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr) != SQLITE_OK) {
      why = Why(db_, "can't prepare its statements");
      return false;
    }
  }
  return true;
}

void SqlitePrefsStore::Close() {
  for (sqlite3_stmt** st : {&upsert_, &remove_, &removeAll_, &begin_, &commit_, &rollback_, &stamp_[0], &stamp_[1]}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool SqlitePrefsStore::MoveAside(const Clock& clock) {
  std::error_code ec;
  CivilTime t = clock.LocalNow();
  std::string stamp = fmt::format("{}.corrupt-{:04}{:02}{:02}-{:02}{:02}{:02}", file_.string(), t.year,
                                  t.month, t.day, t.hour, t.minute, t.second);
  fs::path target = stamp;
  for (int n = 2; fs::exists(target, ec) || fs::exists(target.string() + "-wal", ec); ++n)
    target = fmt::format("{}-{}", stamp, n);
  fs::rename(file_, target, ec);
  if (ec) return false;
  movedAside_ = target;
  // The journal files belong to the old database; a new one must not replay them.
  for (const char* suffix : {"-wal", "-shm"}) {
    fs::path side = file_.string() + suffix;
    if (fs::exists(side, ec)) {
      fs::rename(side, target.string() + suffix, ec);
      if (ec) fs::remove(side, ec);
    }
  }
  return true;
}

bool SqlitePrefsStore::Commit() {
  if (!dirty_) return true;
  if (!db_) return false;  // memory only: nothing reaches the file
  auto step = [&](sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE || rc == SQLITE_ROW;
  };
  bool ok = step(begin_);
  // The header page goes into every transaction, so the journal always shows whose it is; the
  // value differs from the last commit's (and from any value a store opened with above 2).
  if (ok) ok = step(stamp_[(generation_ + 1) & 1]);
  if (ok && cleared_) ok = step(removeAll_);
  for (auto it = changed_.begin(); ok && it != changed_.end(); ++it) {
    const std::string& key = *it;
    auto v = values().find(key);
    if (v == values().end()) {
      sqlite3_bind_text(remove_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      ok = step(remove_);
      continue;
    }
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(upsert_, 2, TypeName(v->second.value), -1, SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&v->second.value)) {
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (const float* f = std::get_if<float>(&v->second.value)) {
      if (std::isfinite(*f))
        sqlite3_bind_double(upsert_, 3, static_cast<double>(*f));
      else
        sqlite3_bind_text(upsert_, 3, std::isnan(*f) ? "nan" : (*f > 0 ? "inf" : "-inf"), -1, SQLITE_STATIC);
    } else {
      const std::string& s = std::get<std::string>(v->second.value);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    ok = step(upsert_);
  }
  if (ok) ok = step(commit_);
  if (!ok) {
    std::string why = sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) step(rollback_);
    // Logged on the first failure and then now and then; the changes stay pending.
    if (failedCommits_++ % 600 == 0)
      Log::Error("Preference store commit failed ({}); {} changed keys stay pending and are retried",
                 why, changed_.size() + (cleared_ ? 1 : 0));
    return false;
  }
  if (failedCommits_ > 0) {
    Log::Info("Preference store committed again after {} failed attempts", failedCommits_);
    failedCommits_ = 0;
  }
  ++generation_;
  ClearChanges();
  return true;
}

}  // namespace engine
