#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

// A UTF-8 label drawn with the engine's fonts. Measurement uses the real font metrics, so
// preferredWidth is the unwrapped width in pixels and preferredHeight the height when wrapped
// at the rectangle's width.
class Text : public Graphic, public ILayoutElement {
 public:
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  Text();
  std::string typeName() const override { return "Text"; }

  const std::string& text() const { return text_; }
  void SetText(std::string_view t);
  // A font family of the FontLibrary; empty = the default family.
  const std::string& font() const { return font_; }
  void SetFont(std::string family);
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size);
  FontStyle fontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle s);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);
  float lineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float s);
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrapMode m);

  // Width in pixels of any text in this label's font, size and style, on one line.
  float MeasureWidth(std::string_view s) const;

  float preferredWidth() const override;
  float preferredHeight() const override;

  // The lines and glyphs as drawn in the current rectangle (cached until something changes).
  const TextLayout& layout() const;
  // Glyph quads for the renderer; glyphs not yet in the font atlas are rasterised into it.
  std::vector<GlyphQuad> GetGlyphQuads() const;
  // Characters no font has (drawn as the font's missing-glyph box).
  int missingGlyphs() const { return layout().missingGlyphs; }

  void OnAfterRead();
  static constexpr auto Fields() {
    return std::tuple_cat(GraphicFields<Text>(),
                          std::tuple{SW_UI_FIELD(Text, "text", text_), SW_UI_FIELD(Text, "font", font_),
                                     SW_UI_FIELD(Text, "fontSize", fontSize_),
                                     SW_UI_FIELD(Text, "fontStyle", fontStyle_),
                                     SW_UI_FIELD(Text, "alignment", alignment_),
                                     SW_UI_FIELD(Text, "lineSpacing", lineSpacing_),
                                     SW_UI_FIELD(Text, "horizontalOverflow", horizontalOverflow_),
                                     SW_UI_FIELD(Text, "verticalOverflow", verticalOverflow_)});
  }

 protected:
  void OnRectTransformDimensionsChange() override;

 private:
  TextSettings Settings() const;
  // Something that changes the measured size changed.
  void Changed();

  std::string text_;
  std::string font_;
  int fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  float lineSpacing_ = 1;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;

  mutable TextLayout layout_;
  mutable bool layoutValid_ = false;
  mutable Rect layoutRect_;
  mutable float preferredWidth_ = 0;
  mutable bool preferredWidthValid_ = false;
  mutable float preferredHeight_ = 0;
  mutable float preferredHeightFor_ = -1;  // the width the cached height was measured at
};

}  // namespace engine
