/*
 * Copies, shrinks and pads pictures without letting the colour of clear pixels show. Halved and
 * WithGutter look at a small square around each result pixel, take a shortcut when it is flat, and
 * otherwise average it with Blend.
 */
#include "engine/platform/paint/Bitmap.h"

#include <algorithm>
#include <bit>

namespace odds {
namespace {

// Averages pixels, each counting for as much as it is opaque.
class Blend {
 public:
  void Add(Pixel pixel) {
    _red += pixel.R * pixel.A;
    _green += pixel.G * pixel.A;
    _blue += pixel.B * pixel.A;
    _alpha += pixel.A;
  }
  int TotalAlpha() const { return _alpha; }
  Pixel WithAlpha(int alpha) const {
    if (_alpha == 0) return {};
    // Half the divisor is added so that the mean rounds to the nearest value.
    const auto mean = [this](int sum) { return static_cast<uint8_t>((sum + _alpha / 2) / _alpha); };
    return {mean(_red), mean(_green), mean(_blue), static_cast<uint8_t>(alpha)};
  }

 private:
  int _red = 0;
  int _green = 0;
  int _blue = 0;
  int _alpha = 0;
};

// Most of a drawing is one flat colour or nothing, where there is no need to blend.
inline bool IsFlatSquare(const Bitmap& bitmap, int left, int top, int side) {
  // A square that reaches over the edge counts as not flat and is left to BlendSquare, which reads
  // through Nearest.
  if (left < 0 || top < 0 || left + side > bitmap.Size().x || top + side > bitmap.Size().y) return false;
  const auto bitsAt = [&](int x, int y) { return std::bit_cast<uint32_t>(bitmap.At(left + x, top + y)); };
  // Collects every bit in which a pixel differs from the first one, opacity included, so 0 means
  // that all are the same.
  uint32_t differences = 0;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) differences |= bitsAt(x, y) ^ bitsAt(0, 0);
  }
  return differences == 0;
}

Blend BlendSquare(const Bitmap& bitmap, int left, int top, int side) {
  Blend blend;
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) blend.Add(bitmap.Nearest(x, y));
  }
  return blend;
}

}  // namespace

void Bitmap::Paste(const Bitmap& piece, Vec2Int at) {
  // Nothing is clipped: the piece must lie wholly inside this picture.
  for (int y = 0; y < piece._size.y; ++y) std::copy_n(&piece.At(0, y), piece._size.x, &At(at.x, at.y + y));
}

Bitmap Bitmap::Halved() const {
  // Odd sizes round up, so 5 becomes 3 and a side of 1 stays 1.
  return Generate((_size + 1) / 2, [this](int x, int y) {
    if (IsFlatSquare(*this, 2 * x, 2 * y, 2)) return At(2 * x, 2 * y);
    const Blend blend = BlendSquare(*this, 2 * x, 2 * y, 2);
    // The opacity is averaged over all four pixels, but the colour only by weight: one opaque red
    // pixel among three clear ones gives the same red at (255 + 2) / 4 = 64.
    return blend.WithAlpha((blend.TotalAlpha() + 2) / 4);
  });
}

Bitmap Bitmap::WithGutter() const {
  if (IsEmpty()) return {};
  const Vec2Int last = _size + 2 * kGutter - 1;
  return Generate(last + 1, [&](int x, int y) {
    const Pixel pixel = Nearest(x - kGutter, y - kGutter);
    const bool isOutermost = x == 0 || y == 0 || x == last.x || y == last.y;
    // Visible pixels are kept, and the gutter repeats them outwards, except for the outermost
    // ring, which is always clear.
    if (pixel.A > 0 && !isOutermost) return pixel;
    if (IsFlatSquare(*this, x - kGutter - 1, y - kGutter - 1, 3)) return pixel;
    // A clear pixel takes the colour of its visible neighbours while staying clear, so that
    // smoothing between the two does not draw a dark fringe.
    return BlendSquare(*this, x - kGutter - 1, y - kGutter - 1, 3).WithAlpha(0);
  });
}

}  // namespace odds
