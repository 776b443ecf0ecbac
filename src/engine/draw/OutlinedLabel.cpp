/*
 * Lets the plain label add its glyphs, appends a ring of tinted copies for each, and moves the
 * copies in front of the letters in the list, so that they are drawn first.
 */
#include "engine/draw/OutlinedLabel.h"

#include <algorithm>

#include "engine/draw/DrawList.h"

namespace odds {

// The rim is each letter again, stamped in a ring behind the text.
void OutlinedLabel::Emit(DrawList& list, const Affine& toScreen, float opacity) {
  constexpr int kStamps = 12;
  const auto first = std::ssize(list.Quads);
  Label::Emit(list, toScreen, opacity);
  const auto last = std::ssize(list.Quads);

  for (auto letter = first; letter < last; ++letter) {
    for (int i = 0; i < kStamps; ++i) {
      // A copy, because adding to the list may move its elements. The offset goes through the
      // glyph's own transform, so the rim scales and turns with the text.
      GlyphQuad stamp = std::get<GlyphQuad>(list.Quads[letter]);
      stamp.Place.Origin = stamp.Place * (RimWidth * Heading(360.f * static_cast<float>(i) / kStamps));
      stamp.Tint = RimTint.WithAlpha(RimTint.A * stamp.Tint.A);
      list.Quads.emplace_back(stamp);
    }
  }
  std::rotate(list.Quads.begin() + first, list.Quads.begin() + last, list.Quads.end());
}

}  // namespace odds
