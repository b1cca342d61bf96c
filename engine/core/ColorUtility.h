#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Colours written as text: "#RRGGBB" or "#RRGGBBAA" (the '#' is optional). The one parser of
// colour text; data fields and models read through it too, insisting on the '#'.
class ColorUtility {
 public:
  // False (and `out` untouched) when the text is not such a colour.
  static bool TryParseHtmlString(std::string_view text, Color& out);
  static std::string ToHtmlStringRGB(const Color& c);
  static std::string ToHtmlStringRGBA(const Color& c);
};

}  // namespace engine
