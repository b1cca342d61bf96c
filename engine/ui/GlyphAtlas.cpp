/*
 * Caches rendered glyphs by face, size and glyph index. On a miss Get rasterises the glyph, has
 * Place reserve a spot and copies the pixels there; failures are remembered so they aren't
 * rendered again. Place fills shelves from left to right and top to bottom, and only in the last
 * page.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/ui/FontFace.h"

namespace engine {

namespace {
constexpr int kPadding = 1;  // keeps neighbours from bleeding into each other when filtered
}

// Entry pointers handed out by Get die here. The version goes up rather than back to zero, so a
// reader comparing versions notices the change.
void GlyphAtlas::Clear() {
  pages_.clear();
  entries_.clear();
  failed_.clear();
  shelfX_ = shelfY_ = shelfHeight_ = 0;
  ++version_;
}

bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
  // The padding counts towards the limit, so the largest side that fits is 1023.
  if (w + kPadding > kPageSize || h + kPadding > kPageSize) return false;
  if (pages_.empty()) {
    pages_.push_back({std::vector<uint8_t>(static_cast<size_t>(kPageSize) * kPageSize, 0), true});
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  // A glyph 30 wide at shelfX_ 1000 needs 1031 pixels and starts a new shelf, below the tallest
  // glyph of the current one.
  if (shelfX_ + w + kPadding > kPageSize) {  // next shelf
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + h + kPadding > kPageSize) {  // next page
    pages_.push_back({std::vector<uint8_t>(static_cast<size_t>(kPageSize) * kPageSize, 0), true});
    shelfX_ = shelfY_ = shelfHeight_ = 0;
  }
  page = static_cast<int>(pages_.size()) - 1;
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + kPadding);
  return true;
}

const GlyphAtlas::Entry* GlyphAtlas::Get(FontFace& face, uint32_t glyph, int pixelSize) {
  // Face 2, size 16 and glyph 5 give 0x0002001000000005.
  const uint64_t key = (static_cast<uint64_t>(face.id() & 0xFFFF) << 48) |
                       (static_cast<uint64_t>(pixelSize & 0xFFFF) << 32) | glyph;
  if (auto it = entries_.find(key); it != entries_.end()) return &it->second;
  if (failed_.count(key)) return nullptr;
  FontFace::Bitmap bm;
  if (!face.Rasterize(glyph, pixelSize, bm)) {
    failed_.insert(key);
    return nullptr;
  }
  Entry e;
  e.left = bm.left;
  e.top = bm.top;
  e.width = bm.width;
  e.height = bm.height;
  // A glyph without pixels takes no space: it is cached with page -1 and leaves the version alone.
  if (bm.width > 0 && bm.height > 0) {
    if (!Place(bm.width, bm.height, e.page, e.x, e.y)) {
      failed_.insert(key);
      return nullptr;
    }
    Page& p = pages_[static_cast<size_t>(e.page)];
    for (int row = 0; row < bm.height; ++row)
      std::copy_n(bm.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bm.width, bm.width,
                  p.pixels.begin() + static_cast<std::ptrdiff_t>(e.y + row) * kPageSize + e.x);
    p.dirty = true;
    const float s = 1.0f / static_cast<float>(kPageSize);
    e.uv = Rect(static_cast<float>(e.x) * s, static_cast<float>(e.y) * s,
                static_cast<float>(e.width) * s, static_cast<float>(e.height) * s);
    ++version_;
  }
  // unordered_map keeps its elements in place when it grows, so the returned pointer stays good
  // until Clear.
  return &entries_.emplace(key, e).first->second;
}

}  // namespace engine
