#pragma once
// One stretch of a long run in a forked child, for the runs that are killed and restarted: the
// child plays and sends a record of fixed size now and then through a pipe; the parent hands
// each record to `onRecord`, which returns true to kill the child with SIGKILL right there.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/platform/Log.h"

namespace roadrun {

// `play(send, csv)` runs in the child (its csv opened for appending) and returns its exit code.
// The child's wait status, or -1 when no pipe could be made.
template <class Record, class Play, class OnRecord>
int KilledStretch(const std::string& csvPath, Play&& play, OnRecord&& onRecord) {
  static_assert(std::is_trivially_copyable_v<Record>);
  int fds[2];
  if (pipe(fds) != 0) return -1;
  std::fflush(stdout);  // or the child prints the parent's buffered lines again
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    std::ofstream csv(csvPath, std::ios::app);
    const std::function<void(const Record&)> send = [&](const Record& r) {
      if (write(fds[1], &r, sizeof r) != sizeof r) _exit(4);
    };
    _exit(play(send, csv));
  }
  close(fds[1]);
  Record r;
  while (read(fds[0], &r, sizeof r) == sizeof r)
    if (onRecord(r)) {
      kill(child, SIGKILL);
      break;
    }
  int status = 0;
  waitpid(child, &status, 0);
  close(fds[0]);
  return status;
}

}  // namespace roadrun
