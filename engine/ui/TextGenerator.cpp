/*
 * Breaks text into lines, places them in a rectangle and turns the glyphs into textured quads.
 * Shape does the breaking for both drawing and measuring, which keeps preferred sizes in step with
 * what Layout draws. It works in 1/64 pixel integers with each line starting at x = 0, and Layout
 * then adds alignment and baselines in float pixels. BuildQuads takes a finished layout and looks
 * up each glyph in the atlas.
 */
#include "engine/ui/TextGenerator.h"

#include <cmath>
#include <limits>

#include "engine/ui/Utf8.h"

namespace engine {

namespace {
bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

// Scripts written without spaces between words: a line may break before or after any of them.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

struct ResolvedGlyph {
  FontFace* face = nullptr;  // null for control characters
  uint32_t glyph = 0;
  int32_t advance = 0;
  bool missing = false;
};

// Each line names a range in glyphs by first and count. Characters without a face add no glyph, so
// these are not character indices.
struct Shaped {
  std::vector<TextGlyph> glyphs;
  std::vector<TextLine> lines;
  float lineHeight = 0;
  float ascender = 0;
  int missing = 0;
};

// Breaks the text into lines with pen positions from x = 0 (baselines not set yet).
Shaped Shape(std::string_view text, const TextSettings& s, float maxWidth, bool wrap) {
  Shaped out;
  FontLibrary& lib = FontLibrary::Instance();
  FontFace* primary = lib.Face(s.family, s.style);
  const std::u32string cps = DecodeUtf8(text);
  // No lines and a zero line height come back, so empty text measures 0 by 0. A text of just a
  // newline gives two empty lines.
  if (!primary || s.fontSize <= 0 || cps.empty()) return out;
  const int px = s.fontSize;
  const FontFace::LineMetrics lm = primary->Line(px);
  out.lineHeight = lm.height;
  out.ascender = lm.ascender;

  const size_t n = cps.size();
  std::vector<ResolvedGlyph> rg(n);
  for (size_t i = 0; i < n; ++i) {
    // Control characters keep a null face and zero advance. A tab is therefore neither drawn nor
    // given width, yet still allows a break.
    if (cps[i] < 0x20) continue;
    FontLibrary::Resolved r = lib.Resolve(cps[i], *primary);
    rg[i] = {r.face, r.glyph, r.face->Advance(r.glyph, px), r.missing};
    out.missing += r.missing;
  }

  // 100 pixels become 6400 units, and a negative width counts as 0. Without wrapping the limit is
  // too large to reach.
  const int64_t limit = wrap ? static_cast<int64_t>(std::llround(std::max(0.0f, maxWidth) * 64.0f))
                             : std::numeric_limits<int64_t>::max();
  constexpr size_t kNone = std::numeric_limits<size_t>::max();
  std::vector<int64_t> xs;
  size_t lineStart = 0;
  for (;;) {
    xs.clear();
    int64_t pen = 0;
    size_t lastBreak = kNone;
    FontFace* prevFace = nullptr;
    uint32_t prevGlyph = 0;
    size_t j = lineStart;
    bool hardBreak = false;
    for (; j < n; ++j) {
      const char32_t c = cps[j];
      if (c == U'\n') {
        hardBreak = true;
        break;
      }
      const ResolvedGlyph& g = rg[j];
      // Kerning applies only between glyphs of the same face, as glyph numbers mean nothing across
      // faces.
      const int64_t kern = (g.face && g.face == prevFace) ? g.face->Kerning(prevGlyph, g.glyph, px) : 0;
      const int64_t x = pen + kern;
      // A space may hang over the edge instead of wrapping. The lineStart test puts at least one
      // character on each line, so the loop advances even at width 0.
      if (x + g.advance > limit && j > lineStart && !IsSpace(c)) break;
      xs.push_back(x);
      pen = x + g.advance;
      if (g.face) {
        prevFace = g.face;
        prevGlyph = g.glyph;
      }
      // lastBreak is the index where the next line would start: after a space, or on either side
      // of a CJK character.
      if (IsSpace(c) || IsCjk(c) || (j + 1 < n && IsCjk(cps[j + 1]))) lastBreak = j + 1;
    }
    const bool soft = j < n && !hardBreak;
    size_t lineEnd = j, next = hardBreak ? j + 1 : j;
    int64_t width = pen;
    if (soft) {
      // If "ab cd" has room for four characters, j stops at the d and lastBreak is 3, so "cd"
      // moves down whole. A word with no break chance is split at j.
      if (lastBreak != kNone && lastBreak > lineStart) lineEnd = lastBreak;
      next = lineEnd;
      while (next < n && IsSpace(cps[next])) ++next;  // the spaces at a wrap are not drawn
      // pen also covers characters that moved to the next line, so the width is taken again up to
      // the last non-space. Lines ended by a newline or the end of the text keep their trailing
      // spaces in the width.
      width = 0;
      for (size_t k = lineStart; k < lineEnd; ++k)
        if (!IsSpace(cps[k])) width = xs[k - lineStart] + rg[k].advance;
    }
    TextLine line;
    line.first = out.glyphs.size();
    for (size_t k = lineStart; k < lineEnd; ++k) {
      if (!rg[k].face) continue;
      out.glyphs.push_back({rg[k].face, rg[k].glyph, cps[k], static_cast<float>(xs[k - lineStart]) / 64.0f,
                            0.0f, static_cast<float>(rg[k].advance) / 64.0f, rg[k].missing});
    }
    line.count = out.glyphs.size() - line.first;
    line.width = static_cast<float>(width) / 64.0f;
    out.lines.push_back(line);
    // A newline at the very end still leads to one more, empty line.
    if (!soft && !hardBreak) break;
    lineStart = next;
    if (soft && lineStart >= n) break;  // only spaces were left after the wrap
  }
  return out;
}

float BlockHeight(const Shaped& s, size_t lines, float lineSpacing) {
  // Spacing applies from the second line on: three lines of height 20 at spacing 1.5 give 20 + 2 *
  // 30 = 80.
  return lines == 0 ? 0.0f : s.lineHeight + static_cast<float>(lines - 1) * s.lineHeight * lineSpacing;
}
}  // namespace

TextLayout TextGenerator::Layout(std::string_view text, const TextSettings& settings, const Rect& rect) {
  Shaped sh = Shape(text, settings, rect.width, settings.wrap);
  TextLayout out;
  out.missingGlyphs = sh.missing;
  size_t count = sh.lines.size();
  // Whole lines are dropped from the end, possibly all of them; the 0.01 absorbs float rounding.
  // At line height 20 and spacing 1, a height of 50 keeps two lines of three.
  if (settings.truncate)
    while (count > 0 && BlockHeight(sh, count, settings.lineSpacing) > rect.height + 0.01f) --count;
  out.truncated = count < sh.lines.size();
  out.height = BlockHeight(sh, count, settings.lineSpacing);
  const float step = sh.lineHeight * settings.lineSpacing;
  // y grows upwards, and the factor shares out the free space. For height 100, a block of 40 and
  // factor 0.5, the block starts 30 below the top edge. A block that is too tall makes the space
  // negative and sticks out at both ends.
  const float top = rect.yMax() - (rect.height - out.height) * VerticalAlignment(settings.alignment);
  const float hAlign = HorizontalAlignment(settings.alignment);
  for (size_t i = 0; i < count; ++i) {
    TextLine line = sh.lines[i];
    const float baseline = top - sh.ascender - static_cast<float>(i) * step;
    const float x0 = rect.xMin() + (rect.width - line.width) * hAlign;
    const size_t first = out.glyphs.size();
    for (size_t k = 0; k < line.count; ++k) {
      TextGlyph g = sh.glyphs[line.first + k];
      g.x += x0;
      g.baseline = baseline;
      out.glyphs.push_back(g);
    }
    line.first = first;
    line.baseline = baseline;
    out.width = std::max(out.width, line.width);
    out.lines.push_back(line);
  }
  return out;
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings) {
  // Wrapping is off, so the width of 0 has no effect. Newlines still split the text, and the
  // widest line counts.
  Shaped sh = Shape(text, settings, 0, false);
  float w = 0;
  for (const TextLine& l : sh.lines) w = std::max(w, l.width);
  return w;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings, float width) {
  Shaped sh = Shape(text, settings, width, settings.wrap);
  // The truncate setting is ignored, so this is the room the whole text needs.
  return BlockHeight(sh, sh.lines.size(), settings.lineSpacing);
}

std::vector<GlyphQuad> TextGenerator::BuildQuads(const TextLayout& layout, int fontSize, GlyphAtlas& atlas) {
  std::vector<GlyphQuad> quads;
  quads.reserve(layout.glyphs.size());
  for (const TextGlyph& g : layout.glyphs) {
    const GlyphAtlas::Entry* e = atlas.Get(*g.face, g.glyph, fontSize);
    // Skipped glyphs make the result shorter than layout.glyphs, so the two can't be matched by
    // index.
    if (!e || e->page < 0) continue;
    // top is measured upwards from the baseline to the bitmap's upper edge: with top 10 and height
    // 12, the quad begins 2 below the baseline.
    const Rect r(g.x + static_cast<float>(e->left),
                 g.baseline + static_cast<float>(e->top) - static_cast<float>(e->height),
                 static_cast<float>(e->width), static_cast<float>(e->height));
    quads.push_back({r, e->uv, e->page});
  }
  return quads;
}

}  // namespace engine
