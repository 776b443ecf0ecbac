// The typefaces, and what laying out text needs to know of them.
#pragma once

namespace odds {

enum class Typeface { Print, Hand };

struct FontFace {
  Typeface Family = Typeface::Print;
  bool Bold = false;
  bool operator==(const FontFace&) const = default;
};

// All measures are in ems.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Advance(FontFace face, char32_t character) = 0;
  virtual float Kerning(FontFace face, char32_t left, char32_t right) = 0;
  virtual float CapHeight(FontFace face) = 0;
};

}  // namespace odds
