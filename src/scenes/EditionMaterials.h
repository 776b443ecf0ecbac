// The looks of the four editions. Each recolours the whole drawing and adds a pattern and a glow of its own, so
// that it shows on any item, and to players who cannot tell the colours apart.
#pragma once

namespace odds {

struct Material;

const Material& RadioactiveMaterial();  // glowing green, with rays
const Material& AntiqueMaterial();      // cracked bronze with verdigris
const Material& DigitalMaterial();      // a magenta screen with scan lines
const Material& ShinyMaterial();        // rainbow foil with glints

}  // namespace odds
