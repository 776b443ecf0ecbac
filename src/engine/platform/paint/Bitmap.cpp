#include "engine/platform/paint/Bitmap.h"

#include <algorithm>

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
    const auto mean = [this](int sum) { return static_cast<uint8_t>((sum + _alpha / 2) / _alpha); };
    return {mean(_red), mean(_green), mean(_blue), static_cast<uint8_t>(alpha)};
  }

 private:
  int _red = 0;
  int _green = 0;
  int _blue = 0;
  int _alpha = 0;
};

Blend BlendSquare(const Bitmap& bitmap, int left, int top, int side) {
  Blend blend;
  for (int y = top; y < top + side; ++y) {
    for (int x = left; x < left + side; ++x) blend.Add(bitmap.Nearest(x, y));
  }
  return blend;
}

}  // namespace

void Bitmap::Paste(const Bitmap& piece, Vec2Int at) {
  for (int y = 0; y < piece._size.y; ++y) std::copy_n(&piece.At(0, y), piece._size.x, &At(at.x, at.y + y));
}

Bitmap Bitmap::Halved() const {
  return Generate((_size + 1) / 2, [this](int x, int y) {
    const Blend blend = BlendSquare(*this, 2 * x, 2 * y, 2);
    return blend.WithAlpha((blend.TotalAlpha() + 2) / 4);
  });
}

Bitmap Bitmap::WithGutter() const {
  const Vec2Int last = _size + 2 * kGutter - 1;
  return Generate(last + 1, [&](int x, int y) {
    const Pixel pixel = Nearest(x - kGutter, y - kGutter);
    const bool isOutermost = x == 0 || y == 0 || x == last.x || y == last.y;
    if (pixel.A > 0 && !isOutermost) return pixel;
    return BlendSquare(*this, x - kGutter - 1, y - kGutter - 1, 3).WithAlpha(0);
  });
}

}  // namespace odds
