/*
 * Hands an accepted web address to the desktop's opener, which runs as a detached grandchild
 * process. Open checks the address before anything else, so an installed launcher receives only
 * accepted ones. After that the launcher takes precedence, then the headless case, which logs the
 * request and reports success, and the spawn comes last.
 */
#include "ui/UrlOpener.h"

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/platform/Log.h"

namespace {
std::function<bool(const std::string&)>& Launcher() {
  static std::function<bool(const std::string&)> launcher;
  return launcher;
}

// Takes the first executable match in PATH order; an empty result means none was found. Empty
// entries, which a shell reads as the current directory, are skipped.
std::string FindOnPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  while (!dirs.empty()) {
    const size_t colon = dirs.find(':');
    std::string_view dir = dirs.substr(0, colon);
    dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
    if (dir.empty()) continue;
    std::filesystem::path candidate = std::filesystem::path(dir) / program;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}
}  // namespace

bool UrlOpener::IsAllowed(const std::string& url) {
  const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
  if (!web || url.size() > 2048) return false;
  // The unsigned type matters: bytes from 0x80 up would be negative as signed chars and fail the
  // test for spaces and control characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return false;
  return true;
}

void UrlOpener::SetLauncher(std::function<bool(const std::string&)> launcher) { Launcher() = std::move(launcher); }

bool UrlOpener::HasDesktop() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
  return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

bool UrlOpener::Spawn(const std::string& url) {
  const std::string opener = FindOnPath("xdg-open");
  if (opener.empty()) {
    engine::Log::Warn("UrlOpener: xdg-open not found; {} not opened", url);
    return false;
  }
  // Everything the child needs is made before the fork. The middle child exits at once so that
  // the opener is not left as our zombie.
  std::vector<char*> argv{const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
  const pid_t child = fork();
  if (child < 0) {
    engine::Log::Warn("UrlOpener: can't start the opener for {}", url);
    return false;
  }
  if (child == 0) {
    if (fork() == 0) {
      execv(argv[0], argv.data());
      // Reached when execv fails. _exit skips the exit handlers and buffered output copied from
      // the parent.
      _exit(127);
    }
    _exit(0);
  }
  int status = 0;
  // A signal can interrupt the wait, so it is repeated; it stays short because the middle child
  // exits at once.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return true;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsAllowed(url)) {
    engine::Log::Warn("UrlOpener: refused to open \"{}\" (only http and https pages)", url);
    return false;
  }
  if (auto& launcher = Launcher()) return launcher(url);
  if (!HasDesktop()) {
    engine::Log::Info("UrlOpener: would open {}", url);
    return true;
  }
  engine::Log::Info("UrlOpener: opening {}", url);
  return Spawn(url);
}
