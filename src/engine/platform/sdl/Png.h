// Reads and writes PNG files.
#pragma once

#include <filesystem>

#include "engine/platform/paint/Bitmap.h"

namespace odds::Png {

// An unreadable file is logged, and gives an empty bitmap.
Bitmap Load(const std::filesystem::path& file);
// Throws std::runtime_error when it cannot.
void Save(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace odds::Png
