#include "engine/platform/sdl/Png.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/platform/sdl/SdlPixels.h"

namespace odds::Png {

Bitmap Load(const std::filesystem::path& file) {
  Bitmap bitmap = ToBitmap(SdlPixels(IMG_Load(file.c_str())));
  if (bitmap.IsEmpty())
    throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), SDL_GetError()));
  return bitmap;
}

void Save(const Bitmap& bitmap, const std::filesystem::path& file) {
  if (IMG_SavePNG(ViewOf(bitmap).get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

}  // namespace odds::Png
