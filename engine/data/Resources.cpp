#include "engine/data/Resources.h"

#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"

namespace engine {

namespace fs = std::filesystem;

fs::path Resources::root() {
  Engine* e = Engine::TryGet();
  return e ? e->resourceRoot() : fs::path();
}

bool Resources::IsSafePath(std::string_view path) {
  if (path.empty()) return false;
  fs::path p(path);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::optional<fs::path> Resources::Resolve(std::string_view path,
                                           std::initializer_list<std::string_view> extensions) {
  // Callers sometimes write a leading "/" for "from the root" (e.g. "/UI/Panel").
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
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
    auto r = real.begin();
    for (auto it = canonicalRoot.begin(); it != canonicalRoot.end(); ++it, ++r)
      if (r == real.end() || *r != *it) return false;
    return true;
  };
  auto tryFile = [&](const fs::path& f) -> std::optional<fs::path> {
    if (!fs::is_regular_file(f, ec)) return std::nullopt;
    if (!inside(f)) {
      Log::Warn("Resource path refused (it leads outside the resource root): '{}'", path);
      return fs::path();  // found but refused
    }
    return f;
  };
  for (std::string_view ext : extensions) {
    fs::path f = base / (std::string(path) + std::string(ext));
    if (auto hit = tryFile(f)) {
      if (hit->empty()) return std::nullopt;
      return hit;
    }
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Resolve(path, {".json", ".txt", ""});
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace engine
