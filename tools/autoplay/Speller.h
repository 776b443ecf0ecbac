// Thinks of the word to play with the hand in the tray, from an everyday vocabulary.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Ref.h"

namespace odds {

class Tile;

// The word's tiles in order. An empty one stands for a blank that is to be drawn.
using Spelling = std::vector<Ref<Tile>>;

// Spends as few blanks as the target allows. With no everyday word in the hand it looks through the whole
// dictionary, and finds nothing only if no word at all can be played.
std::optional<Spelling> ChooseWord();

}  // namespace odds
