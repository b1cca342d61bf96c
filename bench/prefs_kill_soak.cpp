// Kills a process that commits the preference store every frame, at random moments, again and
// again on the same save, and checks after each kill that the save opens clean, passes its
// integrity check and holds everything the killed process had committed.
//   prefs_kill_soak [kills=100] [seed]
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "engine/data/SqlitePrefsStore.h"
#include "engine/platform/Log.h"

namespace fs = std::filesystem;
using engine::SqlitePrefsStore;

namespace {
// Opens the file over a separate read-only connection and joins the first column of each result
// row. A sound database yields the single row "ok"; if the file can't be opened or the query
// fails, the text is something else or empty, which the caller counts as a failure too.
std::string Integrity(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string out;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void* o, int, char** v, char**) {
        *static_cast<std::string*>(o) += v[0] ? v[0] : "NULL";
        return 0;
      },
      &out, nullptr);
  sqlite3_close(db);
  return out;
}

// A missing key gives -1, so a fresh save starts writing at frame 0 and also satisfies the first
// comparison with lastAcked, which starts at -1.
int Frame(const SqlitePrefsStore& s) {
  const auto* v = s.Find("frame");
  return v ? std::get<int>(*v) : -1;
}
}  // namespace

int main(int argc, char** argv) {
  const int kills = argc > 1 ? std::atoi(argv[1]) : 100;
  // A given seed repeats the sequence of delays, though not the exact instruction at which each
  // kill lands.
  std::mt19937 rng(argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : std::random_device{}());
  std::string tmpl = (fs::temp_directory_path() / "stillwater-kill-XXXXXX").string();
  const fs::path dir = mkdtemp(tmpl.data());
  int failures = 0, lastAcked = -1;
  for (int k = 0; k < kills; ++k) {
    int pipefd[2];
    if (pipe(pipefd) != 0) return 2;
    pid_t child = fork();
    if (child == 0) {
      close(pipefd[0]);
      auto s = SqlitePrefsStore::Open(dir);
      // Resumes after the last stored frame: if 41 is stored, this child begins with 42.
      for (int f = Frame(*s) + 1;; ++f) {
        s->Set("frame", f);
        s->Set("key" + std::to_string(f), f);
        s->Set("money", static_cast<float>(f) * 0.5f);
        s->Set("note", std::string(static_cast<size_t>(f % 200), 'n'));
        if (!s->Commit()) _exit(3);
        // Reports a frame only after its commit succeeded. A kill between the two leaves the save
        // ahead of the pipe, so the parent tests for at least lastAcked, not equality.
        if (write(pipefd[1], &f, sizeof f) != sizeof f) _exit(4);
      }
    }
    // The parent must drop its copy of the write end, or the read loop below would never see end
    // of file.
    close(pipefd[1]);
    // Let the child run 1 to 60 ms (opening included), then kill it wherever it is.
    usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(1000, 60000)(rng)));
    kill(child, SIGKILL);
    int frame = 0;
    while (read(pipefd[0], &frame, sizeof frame) == sizeof frame) lastAcked = std::max(lastAcked, frame);
    close(pipefd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // The child's loop has no normal end, so anything but death by signal means a commit or a pipe
    // write failed, or the child crashed out on its own.
    if (!WIFSIGNALED(status)) {
      std::printf("kill %d: the writer ended by itself (status %d)\n", k, status);
      ++failures;
    }
    engine::LogCapture log;
    auto s = SqlitePrefsStore::Open(dir);
    bool ok = s->persistent() && s->movedAside().empty() && Frame(*s) >= lastAcked &&
              !log.Contains("Preference", engine::LogLevel::Error);
    // Keys pile up across kills on the same save, so this covers earlier children as well: with
    // lastAcked at 2 it looks for key0, key1 and key2.
    for (int f = 0; ok && f <= lastAcked; ++f) ok = s->Has("key" + std::to_string(f));
    // Lets go of the store before the file is checked and before the next fork.
    s.reset();
    const std::string integrity = Integrity(dir / SqlitePrefsStore::kFileName);
    if (!ok || integrity != "ok") {
      std::printf("kill %d: restart not clean (committed up to %d, integrity %s)\n", k, lastAcked, integrity.c_str());
      ++failures;
    }
  }
  std::printf("%d kills, last committed frame %d, %d failed restarts\n", kills, lastAcked, failures);
  std::printf("%d passed, %d failed\n", kills - failures, failures);
  fs::remove_all(dir);
  return failures == 0 ? 0 : 1;
}
