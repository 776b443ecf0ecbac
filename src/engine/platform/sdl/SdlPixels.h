// Between our bitmaps and SDL's.
#pragma once

#include <SDL.h>

#include "engine/platform/paint/Bitmap.h"
#include "engine/platform/sdl/Owned.h"

namespace odds {

using SdlPixels = Owned<SDL_Surface, SDL_FreeSurface>;

// Empty when there are no pixels, or none that SDL can convert.
inline Bitmap ToBitmap(SdlPixels pixels) {
  if (pixels && pixels->format->format != SDL_PIXELFORMAT_RGBA32) {
    pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!pixels) return {};
  return Bitmap::Generate({pixels->w, pixels->h}, [&](int x, int y) {
    return static_cast<const Pixel*>(pixels->pixels)[y * (pixels->pitch / sizeof(Pixel)) + x];
  });
}

// Shares the bitmap's memory, for reading only.
inline SdlPixels ViewOf(const Bitmap& bitmap) {
  return SdlPixels(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(&bitmap.At(0, 0)), bitmap.Size().x,
                                                      bitmap.Size().y, 32, bitmap.BytesPerRow(),
                                                      SDL_PIXELFORMAT_RGBA32));
}

}  // namespace odds
