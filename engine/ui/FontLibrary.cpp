/*
 * Maps a family and style to a font file, opens the file the first time its face is wanted, and
 * measures text with the result. Slots hold the paths, and Open makes at most one attempt per slot
 * on behalf of Face and Fallbacks. Resolve then picks a face for each code point, and MeasureWidth
 * adds up what those faces report. Replacing a slot or the fallback list destroys the faces it
 * owned, so a FontFace pointer must not be kept across SetFontFile, SetFallbackFiles or
 * ResetToDefaults.
 */
#include "engine/ui/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";
const char* kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
}  // namespace

FontLibrary& FontLibrary::Instance() {
  static FontLibrary library;
  return library;
}

FontLibrary::FontLibrary() {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    Log::Error("FreeType failed to start; every text measures zero width");
    // With a null library Open returns null for every slot, so callers need no separate check.
    lib = nullptr;
  }
  library_ = lib;
  ResetToDefaults();
}

FontLibrary::~FontLibrary() {
  // Faces first: FT_Done_FreeType would release them behind their owners' backs.
  families_.clear();
  fallbacks_.clear();
  openFallbacks_.clear();
  if (library_) FT_Done_FreeType(library_);
}

void FontLibrary::ResetToDefaults() {
  families_.clear();
  fallbacks_.clear();
  openFallbacks_.clear();
  fallbacksOpened_ = false;
  reported_.clear();
  // Atlas entries are keyed by face id, and the faces behind them are now closed. nextFaceId_
  // keeps counting, so reopened faces get new ids.
  atlas_.Clear();
  const std::string dir = kDejaVu;
  SetFontFile(kDefaultFamily, FontStyle::Normal, dir + "DejaVuSans.ttf");
  SetFontFile(kDefaultFamily, FontStyle::Bold, dir + "DejaVuSans-Bold.ttf");
  SetFontFile(kDefaultFamily, FontStyle::Italic, dir + "DejaVuSans-Oblique.ttf");
  SetFontFile(kDefaultFamily, FontStyle::BoldAndItalic, dir + "DejaVuSans-BoldOblique.ttf");
  SetFallbackFiles({kWenQuanYi});
}

void FontLibrary::SetFontFile(const std::string& family, FontStyle style, std::filesystem::path file,
                              int faceIndex) {
  Slot& slot = families_[family][static_cast<size_t>(style)];
  // Drops any open face and clears `tried`, so the new file is opened on the next request.
  slot = Slot{};
  slot.file = std::move(file);
  slot.faceIndex = faceIndex;
}

void FontLibrary::SetFallbackFiles(std::vector<std::filesystem::path> files) {
  // openFallbacks_ points at faces that fallbacks_ owns, so the two lists are emptied together.
  fallbacks_.clear();
  openFallbacks_.clear();
  fallbacksOpened_ = false;
  for (auto& f : files) {
    Slot s;
    s.file = std::move(f);
    fallbacks_.push_back(std::move(s));
  }
}

FontFace* FontLibrary::Open(Slot& slot, const std::string& what) {
  if (slot.tried) return slot.face.get();
  // Set before the checks, so a failure is remembered: the error is logged once and later calls
  // return null without going back to the disk.
  slot.tried = true;
  if (slot.file.empty()) return nullptr;
  std::error_code ec;
  // The error_code overload doesn't throw; a path that can't be examined counts as missing.
  if (!std::filesystem::is_regular_file(slot.file, ec)) {
    Log::Error("Font file '{}' for {} is missing; its texts measure zero width", slot.file.string(), what);
    return nullptr;
  }
  if (!library_) return nullptr;
  auto face = std::make_unique<FontFace>(library_, slot.file, slot.faceIndex, nextFaceId_++);
  if (!face->valid()) return nullptr;
  slot.face = std::move(face);
  return slot.face.get();
}

FontFace* FontLibrary::Face(std::string_view family, FontStyle style) {
  auto it = family.empty() ? families_.end() : families_.find(family);
  if (it == families_.end()) {
    // An empty family selects the default silently. An unknown name is warned about once, because
    // insert reports true only for its first appearance.
    if (!family.empty() && reported_.insert(std::string(family)).second)
      Log::Warn("Unknown font family '{}'; using {}", family, kDefaultFamily);
    it = families_.find(std::string_view(kDefaultFamily));
    if (it == families_.end()) return nullptr;
  }
  auto& slots = it->second;
  Slot& wanted = slots[static_cast<size_t>(style)];
  if (!wanted.file.empty()) {
    if (FontFace* f = Open(wanted, "font " + it->first)) return f;
  }
  // Reached when the style has no file or its file didn't open, so a broken Bold still yields the
  // Normal face. If Normal itself failed, the slot remembers that and gives null.
  return Open(slots[static_cast<size_t>(FontStyle::Normal)], "font " + it->first);
}

std::vector<FontFace*>& FontLibrary::Fallbacks() {
  if (!fallbacksOpened_) {
    // Only faces that opened are kept, in the order the files were given.
    fallbacksOpened_ = true;
    for (Slot& s : fallbacks_)
      if (FontFace* f = Open(s, "the fallback font")) openFallbacks_.push_back(f);
  }
  return openFallbacks_;
}

FontLibrary::Resolved FontLibrary::Resolve(char32_t cp, FontFace& primary) {
  // FreeType returns glyph index 0 when a face lacks the code point, so 0 moves the search on to
  // the fallbacks.
  if (uint32_t g = primary.GlyphIndex(cp)) return {&primary, g, false};
  for (FontFace* f : Fallbacks())
    if (uint32_t g = f->GlyphIndex(cp)) return {f, g, false};
  return {&primary, 0, true};
}

float FontLibrary::MeasureWidth(std::string_view utf8, std::string_view family, int pixelSize,
                                FontStyle style, int* missing) {
  if (missing) *missing = 0;
  FontFace* primary = Face(family, style);
  if (!primary || pixelSize <= 0) return 0;
  // Totals stay in 1/64 pixel until the return, so no rounding builds up per glyph: advances 600
  // and 640 with kerning -16 make 1224, or 19.125 pixels.
  int64_t widest = 0, pen = 0;
  FontFace* prevFace = nullptr;
  uint32_t prevGlyph = 0;
  for (char32_t cp : DecodeUtf8(utf8)) {
    if (cp == U'\n') {
      widest = std::max(widest, pen);
      pen = 0;
      // Stops kerning between the last glyph of one line and the first of the next.
      prevFace = nullptr;
      continue;
    }
    if (cp < 0x20) continue;
    Resolved r = Resolve(cp, *primary);
    if (r.missing && missing) ++*missing;
    // Glyph indices belong to one face, so a pair is kerned only when both glyphs come from the
    // same one.
    if (prevFace == r.face) pen += r.face->Kerning(prevGlyph, r.glyph, pixelSize);
    pen += r.face->Advance(r.glyph, pixelSize);
    prevFace = r.face;
    prevGlyph = r.glyph;
  }
  // The last line has no line break after it, so it is compared here.
  widest = std::max(widest, pen);
  return static_cast<float>(widest) / 64.0f;
}

}  // namespace engine
