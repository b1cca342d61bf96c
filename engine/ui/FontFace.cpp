/*
 * Wraps one FreeType face and answers glyph lookups, advances, kerning, line metrics and coverage
 * bitmaps at a requested pixel size. A FreeType face has one active size and one glyph slot, so a
 * call that depends on size goes through Impl::Use first and then reads what FreeType left in the
 * face. An advance already in the cache is returned without touching the face. When the file
 * didn't open, the glyph queries give zero, false or default metrics instead of failing.
 */
#include "engine/ui/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H

#include <unordered_map>

#include "engine/platform/Log.h"

namespace engine {

struct FontFace::Impl {
  FT_Face face = nullptr;
  std::unordered_map<int, FT_Size> sizes;
  // The size Use last made current; -1 forces the next Use to activate one again.
  int activeSize = -1;
  std::unordered_map<uint64_t, int32_t> advances;

  // Makes `px` the face's current size (each size keeps its own FreeType size object).
  bool Use(int px) {
    if (!face || px <= 0) return false;
    if (px == activeSize) return true;
    auto it = sizes.find(px);
    if (it == sizes.end()) {
      FT_Size size = nullptr;
      if (FT_New_Size(face, &size) != 0) return false;
      // FT_Set_Pixel_Sizes changes the face's active size object, so the new one must be active
      // before it gets its pixel height.
      FT_Activate_Size(size);
      if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(px)) != 0) {
        FT_Done_Size(size);
        // The activation above already displaced the size that activeSize named. Without this
        // reset a later Use of that size would return early with the wrong size in force.
        activeSize = -1;
        return false;
      }
      sizes.emplace(px, size);
    } else {
      FT_Activate_Size(it->second);
    }
    activeSize = px;
    return true;
  }
};

FontFace::FontFace(FT_LibraryRec_* library, std::filesystem::path file, int faceIndex, int id)
    : impl_(std::make_unique<Impl>()), file_(std::move(file)), id_(id) {
  FT_Face face = nullptr;
  FT_Error err = FT_New_Face(library, file_.c_str(), faceIndex, &face);
  if (err != 0) {
    Log::Error("FreeType can't open font '{}' (error {})", file_.string(), err);
    // The object stays constructed with a null face, which valid() reports.
    return;
  }
  impl_->face = face;
}

FontFace::~FontFace() {
  // FT_Done_Face releases the face's size objects too.
  if (impl_->face) FT_Done_Face(impl_->face);
}

bool FontFace::valid() const { return impl_->face != nullptr; }

uint32_t FontFace::GlyphIndex(char32_t cp) const {
  return impl_->face ? FT_Get_Char_Index(impl_->face, static_cast<FT_ULong>(cp)) : 0;
}

int32_t FontFace::Advance(uint32_t glyph, int pixelSize) {
  // Pixel size in the high 32 bits, glyph in the low 32: size 16 and glyph 5 give 68719476741.
  const uint64_t key = (static_cast<uint64_t>(pixelSize) << 32) | glyph;
  if (auto it = impl_->advances.find(key); it != impl_->advances.end()) return it->second;
  int32_t adv = 0;
  if (impl_->Use(pixelSize) && FT_Load_Glyph(impl_->face, glyph, FT_LOAD_DEFAULT) == 0)
    adv = static_cast<int32_t>(impl_->face->glyph->advance.x);
  // Failures are cached as 0 too, so a glyph that can't load is not tried again at this size.
  impl_->advances.emplace(key, adv);
  return adv;
}

bool FontFace::hasKerning() const {
  return impl_->face && (impl_->face->face_flags & FT_FACE_FLAG_KERNING) != 0;
}

int32_t FontFace::Kerning(uint32_t left, uint32_t right, int pixelSize) {
  if (!hasKerning() || !impl_->Use(pixelSize)) return 0;
  FT_Vector k{0, 0};
  if (FT_Get_Kerning(impl_->face, left, right, FT_KERNING_DEFAULT, &k) != 0) return 0;
  return static_cast<int32_t>(k.x);
}

FontFace::LineMetrics FontFace::Line(int pixelSize) {
  LineMetrics m;
  if (!impl_->Use(pixelSize)) return m;
  const FT_Size_Metrics& sm = impl_->face->size->metrics;
  // FreeType's size metrics are in 1/64 pixel: 960 becomes 15.0.
  m.ascender = static_cast<float>(sm.ascender) / 64.0f;
  m.descender = static_cast<float>(sm.descender) / 64.0f;
  m.height = static_cast<float>(sm.height) / 64.0f;
  return m;
}

bool FontFace::Rasterize(uint32_t glyph, int pixelSize, Bitmap& out) {
  // Cleared first, so a failed call never leaves the previous glyph's pixels in `out`.
  out = Bitmap{};
  if (!impl_->Use(pixelSize)) return false;
  if (FT_Load_Glyph(impl_->face, glyph, FT_LOAD_DEFAULT) != 0) return false;
  FT_GlyphSlot slot = impl_->face->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bm = slot->bitmap;
  // The copy below reads one byte per pixel with rows running downward, which holds only for gray
  // bitmaps with a non-negative pitch.
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY || bm.pitch < 0) return false;
  out.width = static_cast<int>(bm.width);
  out.height = static_cast<int>(bm.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height));
  for (int row = 0; row < out.height; ++row) {
    // Source rows are `pitch` bytes apart, which can exceed the width, while the output is packed:
    // at width 5, row 2 and column 3 land at index 13.
    const unsigned char* src = bm.buffer + static_cast<std::ptrdiff_t>(row) * bm.pitch;
    for (int col = 0; col < out.width; ++col)
      out.pixels[static_cast<size_t>(row) * static_cast<size_t>(out.width) + static_cast<size_t>(col)] =
          src[col];
  }
  return true;
}

}  // namespace engine
