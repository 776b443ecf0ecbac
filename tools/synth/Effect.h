// Turns an effect's recipe, a list of voices to play at given times, into mono clips.
#pragma once

#include <string>
#include <vector>

#include "Recipe.h"
#include "Signal.h"
#include "Voice.h"

namespace odds {

// One clip for each of the recipe's variants.
std::vector<Channels> RenderEffect(const std::string& name, const Recipe& recipe, const Voices& voices);

}  // namespace odds
