// Rich text measured and broken into lines. Everything is in ems, so one layout serves at any size.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/Font.h"

namespace odds {

class TextLayout {
 public:
  struct Glyph {
    char32_t Code = 0;
    FontFace Face;
    std::optional<Color> Tint;
    float Left = 0;  // as if the whole text were one line
    float Right = 0;

    bool IsBlank() const { return Code <= U' '; }
  };
  // Without the blanks at its end.
  using Line = std::span<const Glyph>;

  TextLayout(std::string_view text, FontFace face, FontMetrics& fonts);
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Breaks at line breaks and, given a width, between words. A word that is wider still is left whole.
  void Break(std::optional<float> width);
  const std::vector<Line>& Lines() const { return _lines; }
  float Width() const;
  static float WidthOf(Line line) { return line.empty() ? 0 : line.back().Right - line.front().Left; }

 private:
  void AddLine(size_t begin, size_t end);

  std::vector<Glyph> _glyphs;
  std::vector<Line> _lines;
};

}  // namespace odds
