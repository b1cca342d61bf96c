#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

struct FT_LibraryRec_;

namespace engine {

// One face of a font file, opened with FreeType. Sizes are pixel sizes; advances and kerning
// are in 26.6 fixed point (1/64 pixel), hinted as FreeType loads them by default.
class FontFace {
 public:
  struct LineMetrics {
    float ascender = 0;   // above the baseline
    float descender = 0;  // below it (negative)
    float height = 0;     // baseline to baseline
  };
  struct Bitmap {
    int width = 0, height = 0;
    int left = 0, top = 0;  // from the pen position to the bitmap's top-left corner, y up
    std::vector<uint8_t> pixels;  // width * height coverage values, top row first
  };

  // valid() tells whether the file opened.
  FontFace(FT_LibraryRec_* library, std::filesystem::path file, int faceIndex, int id);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  bool valid() const;
  int id() const { return id_; }
  const std::filesystem::path& file() const { return file_; }

  // 0 when the face has no glyph for the code point.
  uint32_t GlyphIndex(char32_t cp) const;
  int32_t Advance(uint32_t glyph, int pixelSize);
  int32_t Kerning(uint32_t left, uint32_t right, int pixelSize);
  bool hasKerning() const;
  LineMetrics Line(int pixelSize);
  // False when FreeType can't render the glyph.
  bool Rasterize(uint32_t glyph, int pixelSize, Bitmap& out);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::filesystem::path file_;
  int id_;
};

}  // namespace engine
