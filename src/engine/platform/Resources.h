// The built assets, by name without an extension. Each is read once and kept for the life of the process.
#pragma once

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

}  // namespace odds::Resources
