#pragma once
#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warn, Error };

// Logging to stderr and, once a data directory is known, to stillwater.log in it (the previous
// run's file kept as stillwater.log.1). Both leave out debug lines unless asked: those may carry
// whole SDK answers and event payloads. A line that comes again at once is written once and then
// counted. Warnings and errors reach the file at once, other lines at the next due flush.
class Log {
 public:
  static void Debug(std::string_view msg) { Write(LogLevel::Debug, msg); }
  static void Info(std::string_view msg) { Write(LogLevel::Info, msg); }
  static void Warn(std::string_view msg) { Write(LogLevel::Warn, msg); }
  static void Error(std::string_view msg) { Write(LogLevel::Error, msg); }
  template <class A0, class... A>
  static void Debug(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
    Write(LogLevel::Debug, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
  }
  template <class A0, class... A>
  static void Info(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
    Write(LogLevel::Info, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
  }
  template <class A0, class... A>
  static void Warn(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
    Write(LogLevel::Warn, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
  }
  template <class A0, class... A>
  static void Error(fmt::format_string<A0, A...> f, A0&& a0, A&&... a) {
    Write(LogLevel::Error, fmt::format(f, std::forward<A0>(a0), std::forward<A>(a)...));
  }

  static void Write(LogLevel level, std::string_view msg);
  // Adds the log file in `dataDir`; returns false (and keeps logging to stderr) if it can't.
  static bool OpenFile(const std::filesystem::path& dataDir);
  static void CloseFile();
  static void SetConsoleLevel(LogLevel level);
  // The lowest level the log file keeps (Info unless set); applies to the file open now and later.
  static void SetFileLevel(LogLevel level);
  static void Flush();
  // Flushes if a second has passed since the last flush by `now` (seconds; the engine calls it
  // every frame with its real time). A clock that went back flushes and starts again.
  static void FlushIfDue(double now);
};

// Collects log lines while alive (for tests that check what was logged).
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(std::string_view text, LogLevel level) const;
  bool Contains(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend class Log;
  std::vector<Line> lines_;
};

}  // namespace engine
