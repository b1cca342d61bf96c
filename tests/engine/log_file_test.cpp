// The log file as a crash or a second start meets it: lines written through, the previous run's
// file kept, a repeating line counted, and a link in the file's place never followed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/TempDir.h"
#include "engine/platform/Log.h"

using engine::Log;
namespace fs = std::filesystem;

namespace {

// Counts overlapping matches too, since the search resumes one character past each hit: "aa"
// occurs twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Runs `run` in a child that is killed at its end, as a crash ends the game.
void KilledChild(const std::function<void()>& run) {
  // SIGKILL cannot be caught, so the child runs no destructors, exit handlers or stream flushes.
  // Only what had already reached the file is there to read.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    run();
    raise(SIGKILL);
    // Reached only if raise fails. The child then exits normally and the WIFSIGNALED check fails.
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status));
}
}  // namespace

TEST(LogFile, AKilledRunLeavesItsLines) {
  struct Case {
    const char* what;
    std::function<void()> run;
    const char* kept;
  };
  const Case cases[] = {
      {"a warning reaches the file at once, with the lines before it",
       [] {
         Log::Info("info before the warning");
         Log::Warn("the warning");
       },
       "info before the warning"},
      {"an error too", [] { Log::Error("the error"); }, "the error"},
      {"info lines reach it at the frame's due flush",
       [] {
         // The times are passed in, so a full second goes by from the first call to the last
         // without any waiting.
         Log::FlushIfDue(5000.0);
         Log::Info("an info line");
         Log::FlushIfDue(5000.5);
         Log::FlushIfDue(5001.0);
       },
       "an info line"},
      {"a flood goes through without a flush",
       [] {
         for (int i = 0; i < 5000; ++i) Log::Info("flood line {}", i);
       },
       "flood line 1000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    KilledChild([&] {
      // Set in the child's copy of the process, so the parent's console level stays as it was.
      Log::SetConsoleLevel(engine::LogLevel::Error);
      // A normal exit instead of a kill, which makes KilledChild report the failed open.
      if (!Log::OpenFile(dir.path())) _exit(3);
      c.run();
    });
    EXPECT_NE(ReadFile(dir / "stillwater.log").find(c.kept), std::string::npos);
  }
}

TEST(LogFile, TwoStartsKeepBothRunsLines) {
  TempDir dir;
  // The third start pushes the second run's file into the .1 place, and the first run's lines are
  // gone: one older file is kept, not a growing series.
  for (const char* line : {"the first run", "the second run", "the third run"}) {
    ASSERT_TRUE(Log::OpenFile(dir.path()));
    Log::Info(line);
    Log::CloseFile();
  }
  const std::string now = ReadFile(dir / "stillwater.log"), before = ReadFile(dir / "stillwater.log.1");
  EXPECT_NE(now.find("the third run"), std::string::npos);
  EXPECT_EQ(now.find("the second run"), std::string::npos);
  EXPECT_NE(before.find("the second run"), std::string::npos);
  EXPECT_EQ(before.find("the first run"), std::string::npos);
}

TEST(LogFile, ALineThatRepeatsIsWrittenOnceWithACount) {
  TempDir dir;
  ASSERT_TRUE(Log::OpenFile(dir.path()));
  // Quiets the console only; the info lines must still reach the file.
  Log::SetConsoleLevel(engine::LogLevel::Error);
  for (int i = 0; i < 200'000; ++i) Log::Info("the same line");
  // A different line ends the run of repeats, so the count is written before it: 200000 calls give
  // one line and 199999 repeats. The same text after that counts as new, which makes two copies in
  // the file.
  Log::Info("another line");
  Log::Info("the same line");
  Log::CloseFile();
  // The level outlives this test, so later tests in the process would otherwise run with it at
  // Error.
  Log::SetConsoleLevel(engine::LogLevel::Info);
  const std::string text = ReadFile(dir / "stillwater.log");
  EXPECT_EQ(Count(text, "the same line"), 2u);
  EXPECT_EQ(Count(text, "(the line above came 199999 more times)"), 1u);
  EXPECT_NE(text.find("another line"), std::string::npos);
  // Written out in full, the 200000 lines would take over 2 MB.
  EXPECT_LT(text.size(), 10'000u);
}

TEST(LogFile, ALinkInTheLogsPlaceIsNotFollowed) {
  TempDir dir, elsewhere;
  const fs::path target = elsewhere / "precious.txt";
  // The temporary stream closes at the end of the statement, so the text is on disk before the log
  // opens.
  std::ofstream(target) << "keep me\n";
  fs::create_symlink(target, dir / "stillwater.log");
  // Must exist before OpenFile, which is where the link is met and the warning given.
  engine::LogCapture log;
  ASSERT_TRUE(Log::OpenFile(dir.path()));
  Log::Info("a line of the game's");
  Log::CloseFile();
  EXPECT_EQ(ReadFile(target), "keep me\n");
  EXPECT_FALSE(fs::is_symlink(dir / "stillwater.log"));
  EXPECT_NE(ReadFile(dir / "stillwater.log").find("a line of the game's"), std::string::npos);
  EXPECT_TRUE(log.Contains("was a symbolic link", engine::LogLevel::Warn));
}
