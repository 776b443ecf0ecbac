// A zone of letter tiles. A match has four: the bag, the discard pile, the tray and the field.
#pragma once

#include <vector>

#include "match/DraggableZone.h"
#include "match/Tile.h"

namespace odds {

class TileZone : public DraggableZone<Tile> {
 public:
  // The tiles' own records, in slot order.
  std::vector<TileData*> Letters() const;
  // Of the tiles with this letter, the one worth most; the earlier of equals.
  Tile* MostValuableTile(char c) const;
};

}  // namespace odds
