#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/PrefsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Clock;

// The preference store on disk: "prefs.sqlite3" in the data directory, one table
// prefs(key, type, value) in WAL mode. Every value is loaded at open; writes change memory at
// once and Commit() writes the keys changed since the last commit in one transaction, so a
// crash or kill loses at most the changes of the frame in progress.
//
// A file that SQLite finds damaged or not a database, or that has a different layout, is renamed
// to "prefs.sqlite3.corrupt-YYYYMMDD-HHMMSS" (with its -wal and -shm files), the reason is
// logged and the store starts empty. An intact file that can't be written (a full disk, a
// read-only file or folder) is read and its values kept in memory; nothing is moved. Each store
// carries an identity in its header; a -wal journal that shows another identity is moved to
// "prefs.sqlite3-wal.foreign-YYYYMMDD-HHMMSS" before opening, keeping the file's own data.
class SqlitePrefsStore final : public PrefsStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens (or creates) the store in `dataDir`. `clock` stamps the name of a corrupt file moved
  // aside; null uses the system clock.
  static std::unique_ptr<SqlitePrefsStore> Open(const std::filesystem::path& dataDir,
                                                const Clock* clock = nullptr);
  ~SqlitePrefsStore() override;

  bool Commit() override;
  // True while values reach the file; false after it fell back to memory only.
  bool persistent() const { return db_ != nullptr; }
  const std::filesystem::path& file() const { return file_; }
  // The file a corrupt database was moved to when this store opened (empty if none).
  const std::filesystem::path& movedAside() const { return movedAside_; }
  int failedCommits() const { return failedCommits_; }

 private:
  SqlitePrefsStore() = default;
  enum class Failure { None, Busy, Corrupt, Other };
  // Opens file_, checks it and loads every row; on failure sets `why` and says what kind of
  // failure it was. Read-only loads the values and prepares nothing.
  Failure OpenAndLoad(std::string& why, bool readOnly);
  void SetAsideForeignJournal(const Clock& clock);
  bool Prepare(std::string& why);
  void Close();
  bool MoveAside(const Clock& clock);
  bool Exec(const char* sql, std::string* why = nullptr);

  std::filesystem::path file_;
  std::filesystem::path movedAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* removeAll_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  // Set the header's user version to 2 and to 1: commits alternate, so each one changes it.
  sqlite3_stmt* stamp_[2] = {nullptr, nullptr};
  int failedCommits_ = 0;
  int64_t generation_ = 0;  // the header's user version at open, then one more per commit
};

}  // namespace engine
