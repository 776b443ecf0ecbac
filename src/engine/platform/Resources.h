// The built assets, by name without an extension. Each is read once and kept for the life of the process.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/draw/Sprite.h"

namespace odds::Resources {

// A missing sprite or clip is logged as an error and is null, which draws and plays nothing.
SpriteRef Sprite(std::string_view name);  // "Sprites/Persistents/Anchor"
ClipRef Clip(std::string_view name);      // "Sounds/Shuffle"
// The numbered variants: "Sounds/Cash" gives Cash1, Cash2 and so on.
std::vector<SpriteRef> Sprites(std::string_view name);
std::vector<ClipRef> Clips(std::string_view name);
// Null when it is missing.
const std::string* Text(std::string_view name);  // "dictionary"

// No picture of the game's is larger, and one that was would only cost time and memory.
constexpr int kLargestPicture = 4096;
// The number of bytes at the start of a PNG file that give its size.
constexpr size_t kPngStart = 24;
// The size of a PNG picture, from the start of its file. Null when that is not a PNG's, or the picture is
// empty or larger than kLargestPicture a side.
std::optional<Vec2Int> PictureSize(std::string_view start);

}  // namespace odds::Resources
