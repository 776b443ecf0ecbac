// Every item of the game, one row each. The item database is filled from these.
#pragma once

#include <span>

#include "items/ItemTemplate.h"

namespace odds {

std::span<const ItemTemplate> KnickKnackTable();
// The stickers, pool balls and packs, told apart by their Kind.
std::span<const ItemTemplate> ConsumableTable();

}  // namespace odds
