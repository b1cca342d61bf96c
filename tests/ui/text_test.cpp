/*
 * These tests hold the engine's text measuring against widths computed directly with FreeType,
 * then check wrapping, alignment, truncation, font fallback and UTF-8 decoding. A label made by
 * MakeText is changed through its setters and read back through its preferred size, layout or
 * glyph quads, with no frame run in between. Fonts and the glyph atlas are reached through the
 * shared FontLibrary instance, so a test that registers a font has to put the defaults back.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>

#include "engine/platform/Log.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "ui/UiTestUtil.h"

using namespace engine;
using uitest::MakeCanvas;
using uitest::MakeRect;

namespace {
// The expected widths hold only where this file exists and is the font the labels resolve to.
const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The width FreeType itself gives: advances plus kerning, at a pixel size, from the font file.
float FreeTypeWidth(const char* file, const std::u32string& text, int px) {
  FT_Library lib;
  EXPECT_EQ(FT_Init_FreeType(&lib), 0);
  FT_Face face;
  EXPECT_EQ(FT_New_Face(lib, file, 0, &face), 0);
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px));
  // Advances and kerning are in 64ths of a pixel. They are summed as integers and divided once at
  // the end, so no rounding builds up on the way.
  long pen = 0;
  FT_UInt prev = 0;
  for (char32_t c : text) {
    FT_UInt g = FT_Get_Char_Index(face, c);
    // Glyph index 0 stands for "no previous glyph", so the first character gets no kerning, and
    // neither does one that follows a character the font lacks.
    if (prev) {
      FT_Vector k;
      FT_Get_Kerning(face, prev, g, FT_KERNING_DEFAULT, &k);
      pen += k.x;
    }
    FT_Load_Glyph(face, g, FT_LOAD_DEFAULT);
    pen += face->glyph->advance.x;
    prev = g;
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  return static_cast<float>(pen) / 64.0f;
}

// The default rectangle is wide so that short labels fit on one line; the wrapping test passes a
// narrow one.
Text* MakeText(Transform* parent, const std::string& s, int size, Vector2 rectSize = {2000, 400}) {
  RectTransform* rt = MakeRect("label", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, rectSize);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetFontSize(size);
  t->SetText(s);
  return t;
}
}  // namespace

TEST(Text, WidthIsTheSumOfFreeTypeAdvancesPlusKerning) {
  Engine e;
  Text* label = MakeText(MakeCanvas()->transform(), "", 38);
  float previous = 0;
  for (const char* s : {"A", "AV", "AVA", "AVAW", "Total: 1,250"}) {
    label->SetText(s);
    const float want = FreeTypeWidth(kDejaVu, DecodeUtf8(s), 38);
    EXPECT_FLOAT_EQ(label->preferredWidth(), want) << s;
    EXPECT_FLOAT_EQ(label->MeasureWidth(s), want) << s;
    // The strings are listed from narrowest to widest, so a width left over from the previous text
    // would fail here.
    EXPECT_GT(label->preferredWidth(), previous) << s;
    previous = label->preferredWidth();
  }
  // Kerning counts: "AV" is narrower than "A" plus "V".
  EXPECT_LT(label->MeasureWidth("AV"), label->MeasureWidth("A") + label->MeasureWidth("V"));
  // Bold is wider, and the size scales the width.
  label->SetText("Funeral");
  const float regular = label->preferredWidth();
  label->SetFontStyle(FontStyle::Bold);
  EXPECT_GT(label->preferredWidth(), regular);
  EXPECT_FLOAT_EQ(FontLibrary::Instance().MeasureWidth("Funeral", "", 52), FreeTypeWidth(kDejaVu, U"Funeral", 52));
}

TEST(Text, ChineseMeasuresWithTheFallbackFont) {
  Engine e;
  const std::string chinese = "开始游戏\u3000设置";
  Text* label = MakeText(MakeCanvas()->transform(), chinese, 30);
  EXPECT_EQ(label->missingGlyphs(), 0);
  const float want = FreeTypeWidth("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", DecodeUtf8(chinese), 30);
  EXPECT_FLOAT_EQ(label->preferredWidth(), want);
  EXPECT_GT(want, 6 * 25.0f);  // six full-width characters
  // Mixed text: Latin from the main font, the rest from the fallback.
  int missing = -1;
  // missing starts at -1, so reading 0 afterwards proves that the call wrote it.
  const float mixed = FontLibrary::Instance().MeasureWidth("Level 3 等级", "", 30, FontStyle::Normal, &missing);
  EXPECT_EQ(missing, 0);
  // The two runs are measured apart and added, so no kerning is expected where the font changes.
  // The space after the 3 counts towards the main font.
  EXPECT_NEAR(mixed, FreeTypeWidth(kDejaVu, U"Level 3 ", 30) + FreeTypeWidth("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", U"等级", 30), 1e-3f);
  // Glyphs are rasterised into the atlas for drawing.
  auto quads = label->GetGlyphQuads();
  EXPECT_EQ(quads.size(), 6u);  // the ideographic space has no pixels
  GlyphAtlas& atlas = FontLibrary::Instance().atlas();
  ASSERT_GT(atlas.pageCount(), 0);
  EXPECT_TRUE(atlas.page(0).dirty);
  // Any non-zero pixel counts: this shows that something was drawn on the page, not what it looks
  // like.
  int covered = 0;
  for (uint8_t v : atlas.page(quads[0].page).pixels) covered += v > 0;
  EXPECT_GT(covered, 0);
}

TEST(Text, WrapsAtSpacesAlignsAndTruncates) {
  Engine e;
  Text* label = MakeText(MakeCanvas()->transform(), "Visitors arrive every morning", 40, {330, 400});
  const float lineHeight = FontLibrary::Instance().Face("", FontStyle::Normal)->Line(40).height;
  const TextLayout& lines = label->layout();
  ASSERT_GE(lines.lines.size(), 2u);
  for (const TextLine& l : lines.lines) EXPECT_LE(l.width, 330.0f);
  // The preferred height depends on the current width through the number of wrapped lines, whereas
  // the preferred width below ignores wrapping.
  EXPECT_FLOAT_EQ(label->preferredHeight(), lineHeight * static_cast<float>(lines.lines.size()));
  // Unwrapped, it is one line as wide as the whole text.
  EXPECT_FLOAT_EQ(label->preferredWidth(), label->MeasureWidth("Visitors arrive every morning"));
  label->SetHorizontalOverflow(Text::HorizontalWrapMode::Overflow);
  EXPECT_EQ(label->layout().lines.size(), 1u);

  // Right alignment puts the line's end at the rectangle's right edge.
  label->SetText("Rest");
  label->SetAlignment(TextAnchor::UpperRight);
  const TextLayout& right = label->layout();
  ASSERT_EQ(right.lines.size(), 1u);
  const TextGlyph& last = right.glyphs.back();
  // The rectangle is 330 wide around a central pivot, so its right edge is at 165. The line ends
  // where the last advance ends, not at the last inked pixel.
  EXPECT_NEAR(last.x + last.advance, 165, 1e-3f);

  // Truncation keeps the lines that fit the height.
  label->SetHorizontalOverflow(Text::HorizontalWrapMode::Wrap);
  label->SetText("one two three four five six seven eight nine ten");
  label->rectTransform()->SetSizeDelta({200, lineHeight * 2.5f});
  // Two and a half line heights hold two whole lines; a third would need three, so it is dropped
  // and the layout is marked truncated.
  EXPECT_EQ(label->layout().lines.size(), 2u);
  EXPECT_TRUE(label->layout().truncated);
  label->SetVerticalOverflow(Text::VerticalWrapMode::Overflow);
  EXPECT_GT(label->layout().lines.size(), 2u);
}

TEST(Text, AMissingFontFileMeasuresZeroAndSaysSo) {
  Engine e;
  LogCapture log;
  FontLibrary& lib = FontLibrary::Instance();
  lib.SetFontFile("Gone", FontStyle::Normal, "/nonexistent/gone.ttf");
  Text* label = MakeText(MakeCanvas()->transform(), "hello", 30);
  label->SetFont("Gone");
  EXPECT_EQ(label->preferredWidth(), 0);
  EXPECT_TRUE(label->GetGlyphQuads().empty());
  EXPECT_TRUE(log.Contains("/nonexistent/gone.ttf", LogLevel::Error));
  // An unknown family falls back to the default one with a warning.
  label->SetFont("NoSuchFamily");
  EXPECT_FLOAT_EQ(label->preferredWidth(), label->MeasureWidth("hello"));
  EXPECT_GT(label->preferredWidth(), 0);
  EXPECT_TRUE(log.Contains("NoSuchFamily", LogLevel::Warn));
  // The library is shared, so the "Gone" family would otherwise still be registered for tests that
  // run later.
  lib.ResetToDefaults();
}

TEST(Text, Utf8DecodingReplacesMalformedBytes) {
  // Covers two- and three-byte sequences: C3 A9 gives (3 << 6) | 0x29 = E9.
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE4\xB8\xAD"), std::u32string(U"a\u00E9\u4E2D"));
  // The literal is split because a hex escape takes in all hex digits that follow, and b is one.
  EXPECT_EQ(DecodeUtf8("\xFF" "b"), std::u32string(U"\uFFFDb"));
  // A sequence cut short yields one replacement character for each of its bytes, not one for the
  // whole.
  EXPECT_EQ(DecodeUtf8("\xE4\xB8"), std::u32string(U"\uFFFD\uFFFD"));
  EXPECT_EQ(DecodeUtf8("\xC0\x80"), std::u32string(U"\uFFFD\uFFFD"));  // overlong
}
