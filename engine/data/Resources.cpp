/*
 * Turns resource names into files below the root and reads them as text or JSON. Each load goes
 * through Resolve, which checks the name first and then where the found file really lies. Nothing
 * is cached here, so each call goes to the file system again.
 */
#include "engine/data/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

bool Resources::IsSafePath(std::string_view path) {
  // System calls end a name at a NUL, which would cut off the extension added later.
  if (path.empty() || path.find('\0') != std::string_view::npos) return false;
  fs::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  // Compared step by step: "a..b" passes, "a/../b" is refused although it stays inside.
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::string Resources::DisplayName(const fs::path& file) {
  std::error_code ec;
  fs::path rel = fs::relative(file, root(), ec);
  return ec || rel.empty() ? file.string() : rel.generic_string();
}

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           std::initializer_list<std::string_view> extensions) {
  if (!IsSafePath(path)) {
    Log::Warn("Resource path refused: '{}'", path);
    return std::nullopt;
  }
  const fs::path base = root();
  if (base.empty()) return std::nullopt;
  std::error_code ec;
  const fs::path canonicalRoot = fs::weakly_canonical(base, ec);
  auto inside = [&](const fs::path& candidate) {
    fs::path real = fs::weakly_canonical(candidate, ec);
    if (ec) return false;
    // Whole path steps are compared, since a text prefix test would take /game/database for a
    // child of /game/data.
    auto r = real.begin();
    for (auto it = canonicalRoot.begin(); it != canonicalRoot.end(); ++it, ++r)
      if (r == real.end() || *r != *it) return false;
    return true;
  };
  for (std::string_view ext : extensions) {
    // Appended rather than replaced, so "level.1" becomes "level.1.json", not "level.json".
    fs::path f = base / (std::string(path) + std::string(ext));
    if (!fs::is_regular_file(f, ec)) continue;
    if (!inside(f)) {
      Log::Warn("Resource path refused (it leads outside the resource root): '{}'", path);
      // A file outside ends the search; later extensions are not tried.
      return std::nullopt;
    }
    return f;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  // The bare name comes last: "notes.txt" is tried as notes.txt.json and notes.txt.txt first.
  auto file = Resolve(path, {".json", ".txt", ""});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::optional<Json> Resources::LoadJson(std::string_view path, std::string* error) {
  auto file = Resolve(path, {".json"});
  std::string err;
  std::optional<Json> out;
  if (!file) {
    err = std::string(path) + ".json: no such resource";
  } else {
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
      err = DisplayName(*file) + ": can't be read";
    } else {
      std::stringstream ss;
      ss << in.rdbuf();
      out = ParseJson(ss.str(), DisplayName(*file), err);
    }
  }
  // The caller's string is left alone on success.
  if (!out && error) *error = err;
  return out;
}

std::optional<fs::path> Resources::ResolveSprite(std::string_view path) {
  return Resolve(path, {".png", ".json"});
}
std::optional<fs::path> Resources::ResolveAudioClip(std::string_view path) {
  return Resolve(path, {".ogg", ".wav", ".mp3", ".json"});
}
std::optional<fs::path> Resources::ResolveFont(std::string_view path) {
  return Resolve(path, {".ttf", ".otf", ".ttc"});
}

}  // namespace engine
