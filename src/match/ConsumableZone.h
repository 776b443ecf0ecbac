// The shelf of the player's stickers and pool balls.
#pragma once

#include "match/ItemShelf.h"

namespace odds {

class ConsumableZone : public OnlyShelf<ConsumableZone> {};

}  // namespace odds
