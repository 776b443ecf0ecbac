/*
 * Decodes a PNG from bytes already in memory and encodes a bitmap straight to a file, turning a
 * failure of either into an exception that names the file.
 */
#include "engine/platform/sdl/Png.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "engine/platform/sdl/SdlPixels.h"

namespace odds::Png {

// Read as the saves are, and measured before it is unpacked: whatever took the file's place meanwhile.
Bitmap Load(const std::filesystem::path& file) {
  const std::string bytes = Files::Read(file);
  if (!Resources::PictureSize(bytes)) {
    throw std::runtime_error(fmt::format("Cannot read {}: it is no picture of at most {} pixels a side",
                                         file.string(), Resources::kLargestPicture));
  }
  // The stream reads from bytes without copying, so they must outlive the decoding; the 1 below
  // has the loader close the stream.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Bitmap bitmap = ToBitmap(SdlPixels(IMG_LoadTyped_RW(stream, 1, "PNG")));
  // A failed decoding arrives here as an empty bitmap.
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
