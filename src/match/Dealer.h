// Moves the match's tiles from the bag to the tray, and from the table to the discard pile.
#pragma once

#include <string_view>

#include "engine/time/Routine.h"

namespace odds {

class MatchManager;
class Tile;
class TileZone;
enum class EnhancementType;

class Dealer {
 public:
  enum class Pace { OneByOne, AtOnce };

  explicit Dealer(MatchManager& match) : _match(match) {}

  void FillBag(std::string_view letters);
  // New tiles, straight into the tray.
  void Grant(std::string_view letters, EnhancementType enhancement);
  Routine NewHand();
  Routine DiscardZone(TileZone& zone, Pace pace);
  Routine DiscardAtRandom();

 private:
  void Discard(TileZone& from, Tile& tile);
  void Draw();
  Tile* ForcedTile();
  Tile* RandomTile();
  void PutInTray(Tile& tile);

  MatchManager& _match;
};

}  // namespace odds
