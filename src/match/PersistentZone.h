// The shelf of the player's knick-knacks, which score from left to right.
#pragma once

#include "match/ItemShelf.h"

namespace odds {

class PersistentZone : public OnlyShelf<PersistentZone> {};

}  // namespace odds
