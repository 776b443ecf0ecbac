/*
 * Reads a zone's tiles: Letters hands out pointers into the live tiles, valid only while those
 * exist, and an unmatched letter gives null.
 */
#include "match/TileZone.h"

namespace odds {

std::vector<TileData*> TileZone::Letters() const {
  std::vector<TileData*> letters;
  for (Tile* tile : OrderedContents()) letters.push_back(&tile->Data);
  return letters;
}

Tile* TileZone::MostValuableTile(char c) const {
  Tile* best = nullptr;
  for (Tile* tile : OrderedContents()) {
    if (tile->Data.Letter == c && (!best || tile->Data.Points > best->Data.Points)) best = tile;
  }
  return best;
}

}  // namespace odds
