/*
 * Parses a JSON object of sprites into shared immutable Sprite objects and serves them by path.
 * Lookups go through EnsureLoaded, which reads the resource the first time, while Load can supply
 * the text directly. Each entry is read into a SpriteEntry and then checked by MakeSprite, so one
 * bad entry costs only itself.
 */
#include "engine/ui/SpriteCatalog.h"

#include <vector>

#include "engine/core/ColorUtility.h"
#include "engine/data/Record.h"
#include "engine/data/Resources.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// The raw form of an entry. Its defaults pass the checks in MakeSprite except for the empty size,
// so an entry has to give one.
struct SpriteEntry {
  std::vector<float> size;
  std::string color = "#FFFFFF";
  std::string shape = "rect";
  std::string label;
  std::vector<float> border;
  static constexpr auto Fields() {
    return std::tuple{SW_FIELD(SpriteEntry, size), SW_FIELD(SpriteEntry, color),
                      SW_FIELD(SpriteEntry, shape), SW_FIELD(SpriteEntry, label),
                      SW_FIELD(SpriteEntry, border)};
  }
};

// Names must match exactly, case included; out is left alone when none does.
bool ParseShape(const std::string& s, SpriteShape& out) {
  static const std::pair<const char*, SpriteShape> kShapes[] = {
      {"rect", SpriteShape::Rect}, {"rounded", SpriteShape::Rounded},
      {"circle", SpriteShape::Circle}, {"icon", SpriteShape::Icon}};
  for (auto [name, shape] : kShapes)
    if (s == name) {
      out = shape;
      return true;
    }
  return false;
}

// Checks one entry; on a problem logs it and returns null.
std::shared_ptr<const Sprite> MakeSprite(const std::string& source, const std::string& path,
                                         const SpriteEntry& e) {
  // Returns nullptr so that a failed check can log and leave in one statement.
  auto bad = [&](std::string_view what) {
    Log::Error("{}: sprite '{}': {}; entry skipped", source, path, what);
    return nullptr;
  };
  auto s = std::make_shared<Sprite>();
  s->path = path;
  // The count is tested first, which keeps the two index reads in range. [32] fails on the count
  // and [0, 32] on the value.
  if (e.size.size() != 2 || e.size[0] <= 0 || e.size[1] <= 0) return bad("\"size\" must be [width, height] above zero");
  s->size = {e.size[0], e.size[1]};
  if (!ColorUtility::TryParseHtmlString(e.color, s->color)) return bad("\"color\" must be #RRGGBB or #RRGGBBAA");
  if (!ParseShape(e.shape, s->shape)) return bad("\"shape\" must be rect, rounded, circle or icon");
  s->label = e.label;
  if (!e.border.empty()) {
    if (e.border.size() != 4) return bad("\"border\" must be [left, bottom, right, top]");
    s->border = {e.border[0], e.border[1], e.border[2], e.border[3]};
  }
  return s;
}
}  // namespace

std::shared_ptr<const Sprite> SpriteCatalog::DefaultSprite() {
  // Built on the first call and then shared, so all misses get the same object.
  static const std::shared_ptr<const Sprite> kDefault = [] {
    auto s = std::make_shared<Sprite>();
    s->isDefault = true;
    return s;
  }();
  return kDefault;
}

void SpriteCatalog::EnsureLoaded() {
  if (loaded_) return;
  // Set before reading, so a missing resource is warned about once and not looked for again at
  // each lookup. Reload clears it.
  loaded_ = true;
  auto text = Resources::LoadText("sprites");
  if (!text) {
    Log::Warn("Sprite catalogue 'sprites' not found under the resource root; every sprite is the default");
    return;
  }
  Load(*text, "sprites.json");
}

bool SpriteCatalog::Load(std::string_view json, const std::string& source) {
  // Stops the next lookup from replacing this text with the resource. The old entries go before
  // parsing, so unreadable text leaves the catalogue empty.
  loaded_ = true;
  sprites_.clear();
  reportedMissing_.clear();
  // The last argument turns exceptions off; a syntax error gives a discarded value instead.
  Json doc = Json::parse(json.begin(), json.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::Error("Sprite catalogue {} unreadable: expected a JSON object of sprites", source);
    return false;
  }
  for (const auto& [path, value] : doc.items()) {
    SpriteEntry entry;
    try {
      value.get_to(entry);
    } catch (const RecordError& e) {
      Log::Error("{}: sprite '{}': {} at {}; entry skipped", source, path, e.what(),
                 e.pointer().empty() ? "/" : e.pointer());
      continue;
    } catch (const Json::exception& e) {
      Log::Error("{}: sprite '{}': {}; entry skipped", source, path, e.what());
      continue;
    }
    if (auto sprite = MakeSprite(source, path, entry)) sprites_.emplace(path, std::move(sprite));
  }
  return true;
}

void SpriteCatalog::Reload() {
  loaded_ = false;
  // Sprites already handed out stay alive through their holders' shared pointers.
  sprites_.clear();
  reportedMissing_.clear();
}

std::shared_ptr<const Sprite> SpriteCatalog::Get(std::string_view path) {
  EnsureLoaded();
  std::string key(path);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
  // insert reports true only for a path not yet in the set, which limits the warning to one per
  // path until a load or reload.
  if (reportedMissing_.insert(key).second) Log::Warn("Sprite '{}' is not in the catalogue; drawing the default sprite", key);
  return DefaultSprite();
}

bool SpriteCatalog::Has(std::string_view path) {
  EnsureLoaded();
  return sprites_.count(std::string(path)) != 0;
}

size_t SpriteCatalog::size() {
  EnsureLoaded();
  return sprites_.size();
}

}  // namespace engine
