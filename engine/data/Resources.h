#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Loads the game's files by path without extension below the resource root (data/):
// "game_data" reads data/game_data.json, "GameData/game_scene_data_1" reads
// data/GameData/game_scene_data_1.json. Paths that would leave the root (absolute paths, "..",
// links pointing outside) are refused with a warning, as is anything missing: the result is
// empty and the caller decides what to do.
class Resources {
 public:
  // The file for `path` with one of `extensions` (tried in order), or nullopt.
  static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                      std::initializer_list<std::string_view> extensions);
  // Text of "<path>.json" or "<path>.txt" (or the exact file name if it has an extension).
  static std::optional<std::string> LoadText(std::string_view path);
  // True if `path` stays inside the root once links are followed.
  static bool IsSafePath(std::string_view path);
  static std::filesystem::path root();
};

}  // namespace engine
