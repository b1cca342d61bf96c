#pragma once
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Record.h"

namespace engine {

class Prefab;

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
  // Parsed "<path>.json". A missing file or broken JSON gives nullopt; `error` (if given) then
  // names the resource and, for broken JSON, the byte offset.
  static std::optional<Json> LoadJson(std::string_view path, std::string* error = nullptr);
  // A record read from "<path>.json"; errors name the resource and the JSON pointer or offset.
  template <class T>
  static std::optional<T> LoadRecord(std::string_view path, std::string* error = nullptr);
  // A prefab ("Prefabs/FlyCoin", "UI/ShopPanel"), parsed once and shared; null if it is missing
  // or broken (the reason is logged). Defined with Prefab, in the scene layer.
  static std::shared_ptr<const Prefab> LoadPrefab(std::string_view path);
  // Files of other kinds; the loaders that read them live with their systems.
  static std::optional<std::filesystem::path> ResolveSprite(std::string_view path);
  static std::optional<std::filesystem::path> ResolveAudioClip(std::string_view path);
  static std::optional<std::filesystem::path> ResolveFont(std::string_view path);
  // Forgets cached prefabs that nothing holds any more (low-memory notice). Defined with Prefab.
  static void UnloadUnusedAssets();

  // True if `path` is relative and has no ".." step (links are checked when resolving).
  static bool IsSafePath(std::string_view path);
  // The current engine's; defined beside the engine.
  static std::filesystem::path root();
  // The file name of a resource as errors show it ("scenes/PlayScene.json").
  static std::string DisplayName(const std::filesystem::path& file);
};

template <class T>
std::optional<T> Resources::LoadRecord(std::string_view path, std::string* error) {
  std::string err;
  auto j = LoadJson(path, &err);
  std::optional<T> out;
  if (j) out = ReadRecord<T>(*j, std::string(path) + ".json", err);
  if (!out && error) *error = err;
  return out;
}

}  // namespace engine
