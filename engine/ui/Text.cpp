/*
 * Holds a label's settings and caches what TextGenerator computes from them: the layout, the
 * preferred width and the preferred height. Setters return early on an unchanged value, and
 * otherwise drop the caches that the setting affects. The const getters rebuild a stale cache on
 * demand.
 */
#include "engine/ui/Text.h"

#include "engine/ui/RectTransform.h"

namespace engine {

// color_ is inherited, so it can't be set in an initialiser list.
Text::Text() { color_ = Color(50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f); }

TextSettings Text::Settings() const {
  TextSettings s;
  s.family = font_;
  s.fontSize = fontSize_;
  s.style = fontStyle_;
  s.alignment = alignment_;
  s.lineSpacing = lineSpacing_;
  s.wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  s.truncate = verticalOverflow_ == VerticalWrapMode::Truncate;
  return s;
}

void Text::Changed() {
  layoutValid_ = false;
  preferredWidthValid_ = false;
  // -1 marks that no height is cached.
  preferredHeightFor_ = -1;
  SetVerticesDirty();
  SetLayoutDirty();
}

void Text::SetText(std::string_view t) {
  if (t == text_) return;
  // The copy is finished before text_ changes, so t may view text_ itself.
  text_ = std::string(t);
  Changed();
}

void Text::SetFont(std::string family) {
  if (family == font_) return;
  font_ = std::move(family);
  Changed();
}

void Text::SetFontSize(int size) {
  // Clamping before comparing means that asking for 600 twice changes the label once, to 512.
  size = Mathf::Clamp(size, 0, 512);
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed();
}

void Text::SetFontStyle(FontStyle s) {
  if (s == fontStyle_) return;
  fontStyle_ = s;
  Changed();
}

void Text::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  // Alignment moves lines without changing the measured size, so both preferred sizes stay valid
  // and no new layout pass is asked for.
  layoutValid_ = false;
  SetVerticesDirty();
}

void Text::SetLineSpacing(float s) {
  if (s == lineSpacing_) return;
  lineSpacing_ = s;
  Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  if (m == horizontalOverflow_) return;
  horizontalOverflow_ = m;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrapMode m) {
  if (m == verticalOverflow_) return;
  verticalOverflow_ = m;
  // Truncation only drops lines from the drawn layout; preferredHeight counts them all.
  layoutValid_ = false;
  SetVerticesDirty();
}

float Text::MeasureWidth(std::string_view s) const {
  return FontLibrary::Instance().MeasureWidth(s, font_, fontSize_, fontStyle_);
}

float Text::preferredWidth() const {
  if (!preferredWidthValid_) {
    preferredWidth_ = TextGenerator::PreferredWidth(text_, Settings());
    preferredWidthValid_ = true;
  }
  return preferredWidth_;
}

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  const float width = rt ? rt->rect().width : 0.0f;
  // The cached height holds for one width only, so a resize is noticed here without a reset.
  if (preferredHeightFor_ != width) {
    preferredHeight_ = TextGenerator::PreferredHeight(text_, Settings(), width);
    preferredHeightFor_ = width;
  }
  return preferredHeight_;
}

const TextLayout& Text::layout() const {
  const RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  // Glyph positions include the rectangle's origin, so a move makes the layout stale as well as a
  // resize.
  if (!layoutValid_ || r != layoutRect_) {
    layout_ = TextGenerator::Layout(text_, Settings(), r);
    layoutRect_ = r;
    layoutValid_ = true;
  }
  return layout_;
}

std::vector<GlyphQuad> Text::GetGlyphQuads() const {
  return TextGenerator::BuildQuads(layout(), fontSize_, FontLibrary::Instance().atlas());
}

void Text::OnRectTransformDimensionsChange() {
  layoutValid_ = false;
  Graphic::OnRectTransformDimensionsChange();
}

void Text::OnAfterRead() {
  // Reading fields can bypass the setters, so the size limit and the cache reset are applied here.
  fontSize_ = Mathf::Clamp(fontSize_, 0, 512);
  Changed();
}

}  // namespace engine
