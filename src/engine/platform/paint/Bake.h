// Works a material into a picture, once, so that drawing needs no shaders.
#pragma once

#include "engine/draw/Sprite.h"
#include "engine/platform/paint/Bitmap.h"

namespace odds {

// A blur or a halo makes the result larger than the picture, by the same margin on every side.
Bitmap Bake(Bitmap picture, const Material& material, float pixelsPerUnit);

}  // namespace odds
