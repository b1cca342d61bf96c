#include "engine/platform/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace engine {

namespace {
struct LogState {
  std::shared_ptr<spdlog::logger> logger;
  std::shared_ptr<spdlog::sinks::sink> console;
  std::shared_ptr<spdlog::sinks::sink> file;
  spdlog::level::level_enum fileLevel = spdlog::level::info;
  std::vector<LogCapture*> captures;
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
}  // namespace

void Log::Write(LogLevel level, std::string_view msg) {
  LogState& s = State();
  for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(msg)});
  s.logger->log(ToSpd(level), "{}", msg);
}

bool Log::OpenFile(const std::filesystem::path& dataDir) {
  LogState& s = State();
  CloseFile();
  try {
    s.file = std::make_shared<spdlog::sinks::basic_file_sink_st>((dataDir / "stillwater.log").string(),
                                                                 true);
    s.file->set_level(s.fileLevel);
    s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e %l %v");
    s.logger->sinks().push_back(s.file);
    return true;
  } catch (const spdlog::spdlog_ex& e) {
    s.file.reset();
    Error("Cannot open the log file in {}: {}", dataDir.string(), e.what());
    return false;
  }
}

void Log::CloseFile() {
  LogState& s = State();
  if (!s.file) return;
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

void Log::Flush() { State().logger->flush(); }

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
