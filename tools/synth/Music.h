// Performs a score of chords, phrases and tracks as a seamless stereo loop.
#pragma once

#include <string>

#include "Recipe.h"
#include "Signal.h"
#include "Voice.h"

namespace odds {

Channels RenderMusic(const std::string& name, const Recipe& recipe, const Voices& voices);

}  // namespace odds
