#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace stillwater {

struct AppOptions {
  bool headless = false;
  double seconds = -1;  // < 0: until quit
  uint64_t seed = 0x5EED;
  std::string script;
  std::string dataDir;
  std::string resources;
  double speed = 0;     // 0 = as fast as possible (headless with --seconds)
  std::string screenshot;  // window mode: write a PNG after --frames frames and quit
  int frames = 1;
  int sdkFailLogins = 0;   // the desktop SDK fails the first N logins
  bool developer = false;  // the developer panel and keys exist; without it neither does
  bool debugLog = false;   // the log file keeps debug lines (whole SDK answers, event payloads)
  bool help = false;
  bool version = false;
};

// Parses argv. On a bad option returns nullopt and sets `error`.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error);
std::string Usage();

// --data-dir, then STILLWATER_DATA_DIR, then $XDG_DATA_HOME/stillwater, then
// ~/.local/share/stillwater.
std::string ResolveDataDir(const AppOptions& o);
// --debug-log, or STILLWATER_DEBUG_LOG set to anything but empty or "0".
bool ResolveDebugLog(const AppOptions& o);
// --resources, then data/ beside the executable, then the source tree's data/.
std::string ResolveResourceRoot(const AppOptions& o, const std::string& exePath);

}  // namespace stillwater
