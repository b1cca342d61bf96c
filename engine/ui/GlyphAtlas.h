#pragma once
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {

class FontFace;

// Rasterised glyphs packed into square 8-bit coverage pages for the renderer to upload. A page
// that gains glyphs is marked dirty until the renderer marks it clean; a new page opens when
// the current ones are full.
class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;

  struct Entry {
    int page = -1;  // -1 for glyphs without pixels (spaces)
    int x = 0, y = 0, width = 0, height = 0;  // pixels in the page, top row first
    int left = 0, top = 0;                    // bitmap offset from the pen position, y up
    Rect uv;                                  // 0..1 in the page, y measured from its top row
  };
  struct Page {
    std::vector<uint8_t> pixels;  // kPageSize * kPageSize
    bool dirty = true;
  };

  // The glyph's place, rasterising it on first use; null when FreeType can't render it or it
  // is larger than a page.
  const Entry* Get(FontFace& face, uint32_t glyph, int pixelSize);

  int pageCount() const { return static_cast<int>(pages_.size()); }
  const Page& page(int i) const { return pages_.at(static_cast<size_t>(i)); }
  void MarkClean(int i) { pages_.at(static_cast<size_t>(i)).dirty = false; }
  size_t glyphCount() const { return entries_.size(); }
  // Bumps whenever pixels are added.
  uint64_t version() const { return version_; }
  void Clear();

 private:
  bool Place(int w, int h, int& page, int& x, int& y);

  std::vector<Page> pages_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  std::unordered_map<uint64_t, Entry> entries_;
  std::unordered_set<uint64_t> failed_;
  uint64_t version_ = 0;
};

}  // namespace engine
