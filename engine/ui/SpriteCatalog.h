#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/ui/Sprite.h"

namespace engine {

// The sprites of one engine by path ("UI/world_card_1"), read from the resource "sprites"
// (data/sprites.json: a JSON object from path to {"size": [w, h], "color": "#RRGGBB[AA]",
// "shape": "rect|rounded|circle|icon", "label": "...", "border": [l, b, r, t]}) on first use.
// A path it doesn't know is logged once and answered with the default sprite; never null.
class SpriteCatalog {
 public:
  std::shared_ptr<const Sprite> Get(std::string_view path);
  bool Has(std::string_view path);
  size_t size();
  // Replaces the catalogue with the entries in `json`; bad entries are logged and skipped.
  // False when the text is not a JSON object of entries.
  bool Load(std::string_view json, const std::string& source);
  // Reads the "sprites" resource again on next use.
  void Reload();
  // White, 32 x 32, a plain rectangle.
  static std::shared_ptr<const Sprite> DefaultSprite();

 private:
  void EnsureLoaded();

  bool loaded_ = false;
  std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites_;
  std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
