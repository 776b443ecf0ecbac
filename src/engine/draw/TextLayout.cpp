/*
 * Measures the glyphs once, along a single endless line, and then breaks that line as often as
 * asked. Breaking only picks ranges of glyphs, so trying another width needs no font calls. The
 * lines point into the glyph list, which must not change after construction.
 */
#include "engine/draw/TextLayout.h"

#include <algorithm>

#include "engine/draw/RichText.h"

namespace odds {

TextLayout::TextLayout(std::string_view text, FontFace face, FontMetrics& fonts) {
  float pen = 0;
  for (const RichText::Character& character : RichText::Parse(text)) {
    Glyph glyph{character.Code, {face.Family, face.Bold || character.Bold}, character.Tint};
    if (!_glyphs.empty() && !glyph.IsBlank()) {
      const Glyph& last = _glyphs.back();
      if (!last.IsBlank() && last.Face == glyph.Face) pen += fonts.Kerning(glyph.Face, last.Code, glyph.Code);
    }
    glyph.Left = pen;
    // A line break advances like a space, which does no harm: lines are trimmed at the end and
    // measured from their own first glyph.
    glyph.Right = pen += fonts.Advance(glyph.Face, glyph.IsBlank() ? U' ' : glyph.Code);
    _glyphs.push_back(glyph);
  }
  Break(std::nullopt);
}

void TextLayout::Break(std::optional<float> width) {
  _lines.clear();
  size_t lineStart = 0;
  size_t wordStart = 0;
  for (size_t i = 0; i < _glyphs.size(); ++i) {
    const Glyph& glyph = _glyphs[i];
    if (glyph.Code == U'\n') {
      AddLine(lineStart, i);
      lineStart = wordStart = i + 1;
    } else if (glyph.IsBlank()) {
      wordStart = i + 1;
    } else if (width && wordStart > lineStart && glyph.Right - _glyphs[lineStart].Left > *width) {
      // The whole word moves down. With glyphs of 0.5 em and a width of 2, the last letter of "aa
      // bb" ends at 2.5, so "bb" starts a new line.
      AddLine(lineStart, wordStart);
      lineStart = wordStart;
    }
  }
  // Text that ends in a line break gets an empty last line; empty text gets no lines.
  if (!_glyphs.empty()) AddLine(lineStart, _glyphs.size());
}

void TextLayout::AddLine(size_t begin, size_t end) {
  while (end > begin && _glyphs[end - 1].IsBlank()) --end;
  _lines.push_back(Line(_glyphs).subspan(begin, end - begin));
}

float TextLayout::Width() const {
  float widest = 0;
  for (const Line line : _lines) widest = std::max(widest, WidthOf(line));
  return widest;
}

}  // namespace odds
