#include "engine/platform/Log.h"

#include <fcntl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {
namespace fs = std::filesystem;

// Pending text past this goes to the file at once, so a stalled frame can't hold a flood.
constexpr size_t kWriteThrough = 64 * 1024;
constexpr double kFlushEvery = 1.0;

// The log file, opened by the game itself without following a link. Lines wait in memory until a
// flush: a warning or error at once, the rest at least once a second.
class FileSink final : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
 public:
  explicit FileSink(int fd) : fd_(fd) {}
  ~FileSink() override {
    flush_();
    ::close(fd_);
  }
  size_t pending() const { return buffer_.size(); }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t formatted;
    formatter_->format(msg, formatted);
    buffer_.append(formatted.data(), formatted.size());
  }
  void flush_() override {
    size_t done = 0;
    while (done < buffer_.size()) {
      const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;  // a full disk drops the lines rather than growing without end
      done += static_cast<size_t>(n);
    }
    buffer_.clear();
  }

 private:
  int fd_;
  std::string buffer_;
};

struct LogState {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> console;
  std::shared_ptr<FileSink> file;
  spdlog::level::level_enum fileLevel = spdlog::level::info;
  std::vector<LogCapture*> captures;
  // The last line written and how often it came again since: a loop that logs the same line
  // writes it once and then a count.
  std::string last;
  LogLevel lastLevel = LogLevel::Info;
  uint64_t repeats = 0;
  double lastFlush = 0;
};

LogState& State() {
  static LogState s = [] {
    LogState st;
    st.console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    st.console->set_level(spdlog::level::info);
    st.logger = std::make_shared<spdlog::logger>("stillwater", st.console);
    st.logger->set_level(spdlog::level::debug);
    st.logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    st.logger->flush_on(spdlog::level::warn);
    return st;
  }();
  return s;
}

spdlog::level::level_enum ToSpd(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warn: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

void WriteRepeats(LogState& s) {
  if (s.repeats == 0) return;
  s.logger->log(ToSpd(s.lastLevel), "(the line above came {} more times)", s.repeats);
  s.repeats = 0;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
  LogState& s = State();
  for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(msg)});
  if (level == s.lastLevel && msg == s.last) {
    ++s.repeats;
    return;
  }
  WriteRepeats(s);
  s.last.assign(msg);
  s.lastLevel = level;
  s.logger->log(ToSpd(level), "{}", msg);
  if (s.file && s.file->pending() >= kWriteThrough) s.file->flush();
}

bool Log::OpenFile(const fs::path& dataDir) {
  LogState& s = State();
  CloseFile();
  const fs::path path = dataDir / "stillwater.log";
  const fs::path previous = dataDir / "stillwater.log.1";
  // The previous run's lines are kept beside this run's; a link in the folder is never followed.
  bool wasLink = false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      wasLink = ::unlink(path.c_str()) == 0;
    } else if (::rename(path.c_str(), previous.c_str()) != 0) {
      Warn("Cannot keep the previous log as {}: {}", previous.string(), std::strerror(errno));
    }
  }
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    Error("Cannot open the log file in {}: {}", dataDir.string(), std::strerror(errno));
    return false;
  }
  s.file = std::make_shared<FileSink>(fd);
  s.file->set_level(s.fileLevel);
  s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
  s.logger->sinks().push_back(s.file);
  if (wasLink) Warn("The log file {} was a symbolic link; the link was removed, not followed", path.string());
  return true;
}

void Log::CloseFile() {
  LogState& s = State();
  if (!s.file) return;
  WriteRepeats(s);
  s.file->flush();
  auto& sinks = s.logger->sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), s.file), sinks.end());
  s.file.reset();
}

void Log::SetConsoleLevel(LogLevel level) { State().console->set_level(ToSpd(level)); }

void Log::SetFileLevel(LogLevel level) {
  LogState& s = State();
  s.fileLevel = ToSpd(level);
  if (s.file) s.file->set_level(s.fileLevel);
}

void Log::Flush() {
  LogState& s = State();
  WriteRepeats(s);
  s.logger->flush();
}

void Log::FlushIfDue(double now) {
  LogState& s = State();
  if (now >= s.lastFlush && now - s.lastFlush < kFlushEvery) return;
  s.lastFlush = now;
  Flush();
}

LogCapture::LogCapture() { State().captures.push_back(this); }
LogCapture::~LogCapture() {
  auto& c = State().captures;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
bool LogCapture::Contains(std::string_view text, LogLevel level) const {
  return std::any_of(lines_.begin(), lines_.end(), [&](const Line& l) {
    return l.level == level && l.text.find(text) != std::string::npos;
  });
}
bool LogCapture::Contains(std::string_view text) const {
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const Line& l) { return l.text.find(text) != std::string::npos; });
}

}  // namespace engine
