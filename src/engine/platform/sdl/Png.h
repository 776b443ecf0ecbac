// Reads and writes PNG files.
#pragma once

#include <filesystem>

#include "engine/platform/paint/Bitmap.h"

namespace odds::Png {

// Both throw std::runtime_error when they cannot. Only a regular file of a picture that the game could draw, at
// most Resources::kLargestPicture a side, is read.
Bitmap Load(const std::filesystem::path& file);
void Save(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace odds::Png
