#pragma once
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// The fonts of the process, found by file path and opened on first use. By default the
// family "DejaVuSans" (regular, bold, oblique, bold oblique from fonts-dejavu-core) with
// WenQuanYi Micro Hei (fonts-wqy-microhei) as the fallback for the glyphs it lacks (CJK). A
// missing file is logged once; text in that family then measures zero width.
class FontLibrary {
 public:
  static constexpr const char* kDefaultFamily = "DejaVuSans";

  static FontLibrary& Instance();

  // Where a family's style lives; a style without a file uses the family's Normal face.
  void SetFontFile(const std::string& family, FontStyle style, std::filesystem::path file,
                   int faceIndex = 0);
  // Faces searched, in order, for code points the family lacks.
  void SetFallbackFiles(std::vector<std::filesystem::path> files);
  // Back to the default files; closes every face and empties the glyph atlas.
  void ResetToDefaults();

  // The face for a family and style; an empty or unknown family is the default one. Null when
  // its file is missing.
  FontFace* Face(std::string_view family, FontStyle style);

  struct Resolved {
    FontFace* face = nullptr;
    uint32_t glyph = 0;
    bool missing = false;  // neither the face nor a fallback has it: draw the face's box
  };
  Resolved Resolve(char32_t cp, FontFace& primary);

  // Width in pixels of UTF-8 text in one line: the sum of FreeType advances plus kerning at
  // the pixel size (the widest line if it has line breaks). `missing` counts glyphs no face has.
  float MeasureWidth(std::string_view utf8, std::string_view family, int pixelSize,
                     FontStyle style = FontStyle::Normal, int* missing = nullptr);

  GlyphAtlas& atlas() { return atlas_; }

  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

 private:
  FontLibrary();
  struct Slot {
    std::filesystem::path file;
    int faceIndex = 0;
    std::unique_ptr<FontFace> face;
    bool tried = false;
  };
  FontFace* Open(Slot& slot, const std::string& what);
  std::vector<FontFace*>& Fallbacks();

  FT_LibraryRec_* library_ = nullptr;
  std::map<std::string, std::array<Slot, 4>, std::less<>> families_;
  std::vector<Slot> fallbacks_;
  std::vector<FontFace*> openFallbacks_;
  bool fallbacksOpened_ = false;
  std::unordered_set<std::string> reported_;
  GlyphAtlas atlas_;
  int nextFaceId_ = 1;
};

}  // namespace engine
