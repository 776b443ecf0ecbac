/*
 * Defines four pixel shaders, each bound with a halo to one shared Material. A shader maps a
 * pixel's lightness onto its own colour ramp through Recolour, then lays a pattern over it with
 * Paint. The pattern depends on the place within the drawing, where (0.5, 0.5) is the middle.
 * Three of the shaders weaken their pattern with Fill, measured on the original pixel, so dark
 * outlines survive. The shaders share no changing state, and equal inputs give equal colours.
 */
#include "scenes/EditionMaterials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/Sprite.h"

namespace odds {
namespace {

using Ramp = std::array<Color, 4>;

// The three weights add up to 1, so white gives 1 and black gives 0.
float Lightness(const Color& pixel) { return 0.3f * pixel.R + 0.55f * pixel.G + 0.15f * pixel.B; }

// The colour of the ramp that is as light as the pixel.
Color Recolour(const Color& pixel, const Ramp& ramp) {
  // Lightness from 0.1 to 1 spreads over the ramp's three intervals. A lightness of 0.55 gives
  // 1.5, which is halfway between ramp[1] and ramp[2].
  const float along = Clamp01((Lightness(pixel) - 0.1f) / 0.9f) * 3;
  // Full lightness gives exactly 3. The cap keeps the step at 2, so ramp[step + 1] stays inside
  // the array and the blend reaches ramp[3].
  const size_t step = std::min<size_t>(static_cast<size_t>(along), 2);
  return Lerp(ramp[step], ramp[step + 1], along - static_cast<float>(step)).WithAlpha(pixel.A);
}

// The paint borrows the pixel's alpha, so painting changes the colour but not the silhouette, even
// at full amount.
Color Paint(const Color& pixel, const Color& paint, float amount) {
  return Lerp(pixel, paint.WithAlpha(pixel.A), Clamp01(amount));
}

// 0 on the ink outline, which patterns leave alone so that the item stays recognisable, and 1 on its fills.
float Fill(const Color& pixel) { return glm::smoothstep(0.13f, 0.24f, Lightness(pixel)); }

// 1 within `reach`, 0 beyond it, with a soft edge.
float Within(float distance, float reach) { return 1 - glm::smoothstep(reach * 0.7f, reach * 1.3f, distance); }

Color Radioactive(Color pixel, Vec2 place) {
  constexpr Ramp kGreens{Color::Hex(0x06260A), Color::Hex(0x2DB80E), Color::Hex(0x9CFF1F),
                         Color::Hex(0xF6FFB8)};
  const Vec2 ray = place - 0.5f;
  // The sine of three times the angle is positive in three sectors of 60 degrees, with equal gaps
  // between them. The narrow smoothstep around zero softens their sides.
  const float blade = glm::smoothstep(-0.06f, 0.06f, std::sin(3 * std::atan2(ray.y, ray.x)));
  const float hub = Within(glm::length(ray), 0.055f);
  // The blades start only outside a radius of about 0.09, which leaves a ring between them and the
  // hub.
  const float trefoil = std::max(hub, blade * (1 - Within(glm::length(ray), 0.09f)));
  return Paint(Recolour(pixel, kGreens), Color::Hex(0x0B5A10), 0.42f * trefoil * Fill(pixel));
}

// How far a point is from the nearest border between irregular cells, as in an old glaze.
float DistanceToCrack(Vec2 point) {
  float nearest = 9;
  float second = 9;
  for (int neighbour = 0; neighbour < 9; ++neighbour) {
    // The nine steps visit the point's own cell and its eight neighbours: step 5 gives the offset
    // (1, 0). The neighbours are needed because the nearest centre may lie across a cell border.
    const Vec2 cell = glm::floor(point) + Vec2(neighbour % 3 - 1, neighbour / 3 - 1);
    // A repeatable scatter computed from the cell alone. Pixels that look at the same cell find
    // the same centre, so the cracks join up from cell to cell.
    const Vec2 stray =
        glm::fract(glm::sin(Vec2(cell.x * 12.7f + cell.y * 31.1f, cell.x * 26.9f + cell.y * 18.3f)) * 437.5f);
    const float distance = glm::distance(point, cell + stray);
    // Has to run before nearest changes, so that a displaced nearest becomes the second. With 0.3
    // and 0.8 held, a distance of 0.2 makes second 0.3 and then nearest 0.2.
    second = std::min(second, std::max(nearest, distance));
    nearest = std::min(nearest, distance);
  }
  // Zero where two centres are equally near, which is where the crack runs.
  return second - nearest;
}

Color Antique(Color pixel, Vec2 place) {
  constexpr Ramp kSepia{Color::Hex(0x2B1606), Color::Hex(0xC98B3F), Color::Hex(0xEBC47C), Color::Hex(0xFFF1CC)};
  const float crack = Within(DistanceToCrack(place * 5.f), 0.04f);
  // Verdigris tells an antique from something that is merely brown.
  const float blotch =
      std::sin(17 * place.x + 2 * std::sin(23 * place.y)) * std::sin(15 * place.y + 2 * std::sin(19 * place.x));
  const float verdigris = glm::smoothstep(0.55f, 0.75f, blotch);
  const Color aged = Paint(Recolour(pixel, kSepia), Color::Hex(0x74C9AC), 0.7f * verdigris * Fill(pixel));
  // The cracks go on after the verdigris, so they stay visible across its patches.
  return Paint(aged, Color::Hex(0x3F220B), 0.6f * crack * Fill(pixel));
}

Color Digital(Color pixel, Vec2 place) {
  constexpr Ramp kNeon{Color::Hex(0x150536), Color::Hex(0xE93BF5), Color::Hex(0xFFA3E4), Color::Hex(0xB8FAFF)};
  const Vec2 inDot = glm::fract(place * 22.f);
  // The lines across run at full strength and those down at half, so the horizontal scan
  // dominates.
  const float gap =
      std::max(Within(std::abs(inDot.y - 0.5f), 0.17f), 0.5f * Within(std::abs(inDot.x - 0.5f), 0.12f));
  // No Fill is needed: the outline is recoloured to nearly this same darkest ramp colour, so the
  // lines hardly show there.
  return Paint(Recolour(pixel, kNeon), kNeon[0], 0.42f * gap);
}

// Each channel swings between 0.36 and 1, a third of a turn apart, and a whole turn repeats the
// colours. Turn 0 gives a light red: 1, 0.52, 0.52.
Color Rainbow(float turn) {
  const auto channel = [turn](float lag) {
    return 0.68f + 0.32f * std::cos(2 * std::numbers::pi_v<float> * (turn - lag));
  };
  return {channel(0), channel(1 / 3.f), channel(2 / 3.f)};
}

// A four-pointed star.
float Glint(Vec2 place, Vec2 centre, float size) {
  // Offsets are in units of the star's size. Adding square roots pulls the sides inward: a tip
  // reaches about 1 along an axis, but the diagonal only about 0.25 each way.
  const Vec2 away = glm::abs(place - centre) / size;
  return 1 - glm::smoothstep(0.9f, 1.05f, std::sqrt(away.x) + std::sqrt(away.y));
}

Color Shiny(Color pixel, Vec2 place) {
  const float diagonal = place.x + place.y;
  const Color hue = Rainbow(diagonal * 1.5f);
  // Built for each pixel because the hue changes along the diagonal. The dark end is fixed, so
  // outlines stay dark while the fills run through the rainbow.
  const Ramp foil{Color::Hex(0x1E1440), Lerp(hue, kBlack, 0.15f), hue, Lerp(hue, kWhite, 0.55f)};
  const float streak =
      std::max(Within(std::abs(diagonal - 0.82f), 0.05f), Within(std::abs(diagonal - 0.94f), 0.015f));
  const Color shaded = Paint(Recolour(pixel, foil), kWhite, 0.7f * streak * Fill(pixel));
  // The glints also stand in the air beside a thin item.
  const float glint = std::max({Glint(place, {0.8f, 0.2f}, 0.17f), Glint(place, {0.18f, 0.74f}, 0.13f),
                                Glint(place, {0.7f, 0.82f}, 0.09f)});
  // Where the item is mostly transparent, ceil turns any glint fully white and leaves its softness
  // to the alpha. A glint of 0.3 on an empty pixel becomes white at alpha 0.3, with no tint from
  // the hidden colour.
  return Paint(shaded, kWhite, pixel.A > 0.5f ? glint : std::ceil(glint)).WithAlpha(std::max(pixel.A, glint));
}

}  // namespace

const Material& RadioactiveMaterial() {
  // Built on the first call and kept until the program ends, so the address that BuildEditions
  // stores stays valid.
  static const Material material{.Shade = Radioactive, .HaloWidth = 22, .Halo = Color::Hex(0xA6FF2E)};
  return material;
}

const Material& AntiqueMaterial() {
  static const Material material{.Shade = Antique, .HaloWidth = 18, .Halo = Color::Hex(0xFFC45C)};
  return material;
}

const Material& DigitalMaterial() {
  static const Material material{.Shade = Digital, .HaloWidth = 16, .Halo = Color::Hex(0xFF3CC0)};
  return material;
}

const Material& ShinyMaterial() {
  static const Material material{.Shade = Shiny, .HaloWidth = 16, .Halo = kWhite};
  return material;
}

}  // namespace odds
