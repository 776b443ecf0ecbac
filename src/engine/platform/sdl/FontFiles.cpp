/*
 * Measures glyphs from type opened at 1000 pixels, and draws them from a second copy of the same
 * file that changes size on demand. Every measure and picture goes through Open, which loads both
 * copies of a face at its first use. Advances and kernings are then worked out once and kept with
 * the face, while Rasterise sets and trims its picture anew on each call. Nothing here locks, so
 * one object must not serve two threads at once.
 */
#include "engine/platform/sdl/FontFiles.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

#include "engine/platform/sdl/SdlPixels.h"

namespace odds {
namespace {

// The order follows IndexOf, twice the family plus one for bold: index 3 is the second family's
// bold file.
constexpr const char* kFileNames[] = {"LeagueSpartan-Medium.otf", "LeagueSpartan-Bold.otf",
                                      "ComicNeue-Regular.otf", "ComicNeue-Bold.otf"};
// Measures come in whole pixels, so they are taken from very large type.
constexpr int kMeasuringSize = 1000;

using Font = Owned<TTF_Font, TTF_CloseFont>;

Font OpenFont(const std::filesystem::path& file, int hinting) {
  Font font(TTF_OpenFont(file.c_str(), kMeasuringSize));
  if (!font) throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));
  TTF_SetFontHinting(font.get(), hinting);
  return font;
}

struct Extent {
  int Left = 0;
  int Top = 0;
  int Advance = 0;
};

Extent ExtentOf(const Font& font, char32_t character) {
  Extent extent;
  TTF_GlyphMetrics32(font.get(), character, &extent.Left, nullptr, nullptr, &extent.Top, &extent.Advance);
  return extent;
}

float InEms(int pixels) { return static_cast<float>(pixels) / kMeasuringSize; }

// The bars keep overhanging ink out of the width, and are not kerned themselves.
int WidthBetweenBars(const Font& font, std::initializer_list<char32_t> characters) {
  std::vector<Uint16> text{'|'};
  text.insert(text.end(), characters.begin(), characters.end());
  text.insert(text.end(), {'|', 0});
  int width = 0;
  TTF_SizeUNICODE(font.get(), text.data(), &width, nullptr);
  return width;
}

// These fonts give up their kerning only when text is set. A ligature is no kerning: glyphs are drawn singly.
float MeasureKerning(const Font& font, char32_t left, char32_t right) {
  if (left == U'f' && std::u32string_view(U"fil").find(right) != std::u32string_view::npos) return 0;
  // Each single width counts two bars, so one pair is taken off again. If |A| is 900, |V| 880 and
  // || 200, apart is 1580; should |AV| measure 1500, the kerning is -80 pixels, or -0.08 em.
  const int apart =
      WidthBetweenBars(font, {left}) + WidthBetweenBars(font, {right}) - WidthBetweenBars(font, {});
  return InEms(WidthBetweenBars(font, {left, right}) - apart);
}

FontFiles::Glyph CutOutInk(const Bitmap& line, Vec2Int origin) {
  // Both corners start inside out, so the first inked pixel sets them; a line without ink leaves
  // last at -1.
  Vec2Int first = line.Size();
  Vec2Int last(-1);
  for (int y = 0; y < line.Size().y; ++y) {
    for (int x = 0; x < line.Size().x; ++x) {
      if (line.At(x, y).A == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {};
  const Bitmap ink =
      Bitmap::Generate(last - first + 1, [&](int x, int y) { return line.At(first.x + x, first.y + y); });
  Bitmap bordered(ink.Size() + 2);
  bordered.Paste(ink, {1, 1});
  // An origin of (0, 40) with ink from (3, 12) becomes (-2, 29): less what was trimmed, plus the
  // border.
  return {std::move(bordered), origin - first + 1};
}

}  // namespace

struct FontFiles::OpenFace {
  Font Measuring;
  Font Drawing;
  int DrawingSize = kMeasuringSize;
  // Reads Measuring, so it must stay declared after it.
  float CapHeight = InEms(ExtentOf(Measuring, U'H').Top);
  std::unordered_map<char32_t, float> Advances;
  std::unordered_map<uint64_t, float> Kernings;
};

FontFiles::FontFiles(const std::filesystem::path& assetFolder) : _folder(assetFolder / "Fonts") { TTF_Init(); }

FontFiles::~FontFiles() {
  // The fonts have to be closed before the library shuts down.
  _faces = {};
  TTF_Quit();
}

FontFiles::OpenFace& FontFiles::Open(FontFace face) {
  std::unique_ptr<OpenFace>& open = _faces[IndexOf(face)];
  if (!open) {
    const std::filesystem::path file = _folder / kFileNames[IndexOf(face)];
    // Stored once both copies are open: after a throw the slot is still empty, and the next use
    // tries again.
    open = std::make_unique<OpenFace>(
        OpenFace{OpenFont(file, TTF_HINTING_NONE), OpenFont(file, TTF_HINTING_LIGHT)});
  }
  return *open;
}

float FontFiles::Advance(FontFace face, char32_t character) {
  OpenFace& open = Open(face);
  const auto [entry, isNew] = open.Advances.try_emplace(character);
  if (isNew) entry->second = InEms(ExtentOf(open.Measuring, character).Advance);
  return entry->second;
}

float FontFiles::Kerning(FontFace face, char32_t left, char32_t right) {
  OpenFace& open = Open(face);
  // Left fills the upper half of the key, so that AV and VA are kept apart.
  const auto [entry, isNew] = open.Kernings.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) entry->second = MeasureKerning(open.Measuring, left, right);
  return entry->second;
}

float FontFiles::CapHeight(FontFace face) { return Open(face).CapHeight; }

FontFiles::Glyph FontFiles::Rasterise(FontFace face, char32_t character, int pixelSize) {
  OpenFace& open = Open(face);
  TTF_Font* font = open.Drawing.get();
  if (std::exchange(open.DrawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);
  const Bitmap line = ToBitmap(SdlPixels(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})));
  // The line is widened or heightened for a glyph that would stick out of it.
  const Extent extent = ExtentOf(open.Drawing, character);
  // A Left of -3 puts the origin 3 pixels in, and a Top of 44 over an ascent of 40 puts the
  // baseline at 44.
  return CutOutInk(line, {std::max(0, -extent.Left), std::max(TTF_FontAscent(font), extent.Top)});
}

}  // namespace odds
