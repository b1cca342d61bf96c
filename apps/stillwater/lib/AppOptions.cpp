/*
 * Turns the command line into an AppOptions and works out the settings that may also come from the
 * environment or the place of the executable. ParseOptions checks each value as it reads it and
 * stops at the first bad one with a message for the user. The Resolve functions run on the parsed
 * result and try their sources in a fixed order. An empty string in the options means "not given"
 * to them, which is why the parser refuses empty values.
 */
#include "stillwater/lib/AppOptions.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>

namespace stillwater {

namespace fs = std::filesystem;

// The limits and defaults in this text are written by hand and must follow the code: 24301 is the
// 0x5EED of AppOptions, and 31 days is kMaxSeconds.
std::string Usage() {
  return "Usage: stillwater [options]\n"
         "\n"
         "  --headless          run without a window\n"
         "  --seconds N         simulate N seconds (at most 31 days), print a summary line and exit\n"
         "  --seed S            seed of the game's random source (default 24301)\n"
         "  --script FILE       scripted input (taps, drags, keys), headless or in a window\n"
         "  --speed X           pace a headless run at X simulated seconds per second (0.001 to 1e6)\n"
         "  --data-dir DIR      where saves and logs live\n"
         "                      (default $XDG_DATA_HOME/stillwater or ~/.local/share/stillwater)\n"
         "  --resources DIR     the game's data directory (default: data/ of the install)\n"
         "  --screenshot FILE   render --frames frames in a window, write a PNG, exit\n"
         "  --frames N          frames before the screenshot (default 1)\n"
         "  --sdk-fail-login N  the publisher SDK refuses the first N logins (default 0)\n"
         "  --debug-log         the log file keeps debug lines, whole SDK answers included\n"
         "                      (also STILLWATER_DEBUG_LOG=1)\n"
         "  --developer         the developer panel (the GM tab at the left edge) and the\n"
         "                      developer keys (A, S, M, P, W, E, 1 to 6) act\n"
         "  --help              this text\n"
         "  --version           the version\n";
}

namespace {
// A headless run longer than a month or paced past these speeds is a typing slip, not a plan:
// it would run for ever or, paced at almost nothing, never yield a frame.
constexpr double kMaxSeconds = 31 * 86400.0;
constexpr double kMinSpeed = 1e-3;
constexpr double kMaxSpeed = 1e6;

// The whole text must be a number: "5s" parses as 5 but leaves the "s" unread and is refused. The
// comparison of out with itself refuses "nan"; "inf" passes here and falls to the callers' range
// checks. After a false return out may already hold a value.
bool ToDouble(const std::string& s, double& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && out == out;
}
// Parsing into an unsigned type takes no minus sign, so "-1" is refused, as is a number too large
// for 64 bits.
bool ToU64(const std::string& s, uint64_t& out) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), out);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}
}  // namespace

// Options are taken from left to right, and when one is repeated the last value stands. Whether
// options fit together is left to RunApp.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string& error) {
  AppOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like and moves i past it: "--script --headless"
    // names a file called "--headless".
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--debug-log") {
      o.debugLog = true;
    } else if (a == "--developer") {
      o.developer = true;
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      // Negative numbers are refused because -1, the default, stands for a run without an end.
      if (!ToDouble(v, o.seconds) || o.seconds < 0 || o.seconds > kMaxSeconds) {
        error = fmt::format("--seconds needs a number from 0 to {}, not '{}'", kMaxSeconds, v);
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      if (!ToU64(v, o.seed)) {
        error = "--seed needs a whole number >= 0, not '" + v + "'";
        return std::nullopt;
      }
    } else if (a == "--speed") {
      if (!value(v)) return std::nullopt;
      // Zero cannot be typed: it is the default and means an unpaced run.
      if (!ToDouble(v, o.speed) || o.speed < kMinSpeed || o.speed > kMaxSpeed) {
        error = fmt::format("--speed needs a number from {} to {}, not '{}'", kMinSpeed, kMaxSpeed, v);
        return std::nullopt;
      }
    } else if (a == "--frames") {
      if (!value(v)) return std::nullopt;
      uint64_t n = 0;
      // The upper bound also keeps the cast to int below from overflowing.
      if (!ToU64(v, n) || n < 1 || n > 1000000) {
        error = "--frames needs a whole number from 1 to 1000000, not '" + v + "'";
        return std::nullopt;
      }
      o.frames = static_cast<int>(n);
    } else if (a == "--sdk-fail-login") {
      if (!value(v)) return std::nullopt;
      uint64_t n = 0;
      if (!ToU64(v, n) || n > 1000) {
        error = "--sdk-fail-login needs a whole number from 0 to 1000, not '" + v + "'";
        return std::nullopt;
      }
      o.sdkFailLogins = static_cast<int>(n);
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return std::nullopt;
    } else if (a == "--script") {
      if (!value(o.script)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return std::nullopt;
    } else if (a == "--resources") {
      if (!value(o.resources)) return std::nullopt;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

bool ResolveDebugLog(const AppOptions& o) {
  if (o.debugLog) return true;
  const char* e = std::getenv("STILLWATER_DEBUG_LOG");
  // Only "0" switches it off; a word such as "false" switches it on.
  return e && *e && std::string_view(e) != "0";
}

// A variable that is set but empty counts as unset. STILLWATER_DATA_DIR is used as it stands,
// while the XDG and HOME paths get the game's own subdirectory.
std::string ResolveDataDir(const AppOptions& o) {
  if (!o.dataDir.empty()) return o.dataDir;
  if (const char* e = std::getenv("STILLWATER_DATA_DIR"); e && *e) return e;
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return (fs::path(x) / "stillwater").string();
  if (const char* h = std::getenv("HOME"); h && *h)
    return (fs::path(h) / ".local" / "share" / "stillwater").string();
  return (fs::current_path() / "stillwater-data").string();
}

// Climbs from the directory of the executable: for /opt/sw/bin/stillwater it tries
// /opt/sw/bin/data, then /opt/sw/data, and so on. README.md must be there too, so that an
// unrelated directory named data is passed over.
std::string ResolveResourceRoot(const AppOptions& o, const std::string& exePath) {
  if (!o.resources.empty()) return o.resources;
  std::error_code ec;
  // Symbolic links are resolved first, so a link to the program elsewhere still leads to the data
  // of its install.
  fs::path exe = fs::weakly_canonical(fs::path(exePath), ec);
  for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    if (fs::is_directory(dir / "data", ec) && fs::exists(dir / "data" / "README.md", ec))
      return (dir / "data").string();
    // The root directory is its own parent; without this the climb would never end.
    if (dir == dir.parent_path()) break;
  }
  return STILLWATER_SOURCE_DATA;
}

}  // namespace stillwater
