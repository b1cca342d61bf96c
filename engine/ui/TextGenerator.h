#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/FontLibrary.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

struct TextSettings {
  std::string family;
  int fontSize = 14;
  FontStyle style = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  bool wrap = true;      // break lines at the rectangle's width
  bool truncate = true;  // drop lines that don't fit the rectangle's height
};

struct TextGlyph {
  FontFace* face;
  uint32_t glyph;
  char32_t codepoint;
  float x;         // pen position, local coordinates
  float baseline;  // local coordinates, y up
  float advance;
  bool missing;
};

struct TextLine {
  size_t first = 0;  // index into glyphs
  size_t count = 0;
  float width = 0;
  float baseline = 0;
};

struct GlyphQuad {
  Rect rect;  // local coordinates
  Rect uv;    // in the atlas page
  int page = 0;
};

struct TextLayout {
  std::vector<TextGlyph> glyphs;  // of the visible lines
  std::vector<TextLine> lines;
  float width = 0;   // widest visible line
  float height = 0;  // of the visible lines
  int missingGlyphs = 0;
  bool truncated = false;  // lines were dropped to fit the height
};

// Line breaking and placement of text with FreeType metrics: advances plus kerning, breaks at
// spaces (and around CJK characters) when wrapping, lines lineSpacing x the font's line
// height apart, aligned in the rectangle.
class TextGenerator {
 public:
  static TextLayout Layout(std::string_view text, const TextSettings& settings, const Rect& rect);
  // The width of the longest line without wrapping.
  static float PreferredWidth(std::string_view text, const TextSettings& settings);
  // The height of all lines when wrapped at `width` (if the settings wrap).
  static float PreferredHeight(std::string_view text, const TextSettings& settings, float width);
  // Atlas quads of a layout's glyphs (rasterising glyphs not yet in the atlas).
  static std::vector<GlyphQuad> BuildQuads(const TextLayout& layout, int fontSize, GlyphAtlas& atlas);
};

}  // namespace engine
