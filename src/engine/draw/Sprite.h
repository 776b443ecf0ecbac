// A picture from the assets, and the materials that change how one looks.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "engine/Math.h"

namespace odds {

// Resources owns these for the life of the process. The pixels are the platform's business.
struct SpriteAsset {
  static constexpr float kPixelsPerUnit = 2;

  std::string Name;
  std::filesystem::path File;
  Vec2 Size{};  // in canvas units
};
using SpriteRef = const SpriteAsset*;

// Baked into a copy of the picture when the two are first drawn together. Materials are constants that last
// as long as the process.
struct Material {
  // The new colour of a pixel (not premultiplied), given its place from (0, 0) top left to (1, 1).
  std::function<Color(Color pixel, Vec2 place)> Shade;
  float Blur = 0;       // canvas units; makes soft shadows
  float HaloWidth = 0;  // canvas units of glow around the shape
  Color Halo;
};

}  // namespace odds
