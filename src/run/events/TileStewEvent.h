// Throws every tile of the bag and the discard pile into a pot, from which each comes back as a random letter
// with bonus points.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/Routine.h"
#include "run/events/QuestionMarkLevel.h"

namespace odds {

class Tile;
class TileStew;
class TileZone;

class TileStewEvent : public QuestionMarkLevel {
 public:
  int PointsToAdd = 15;
  Ref<TileStew> TilePot;
  Ref<Object> PotStartPosition;  // shown
  Ref<Object> PotEndPosition;    // hidden
  Ref<Button> StirButton;
  Ref<Button> SkipButton;

  bool CanBeOffered(int boardIndex, int) const override { return boardIndex > 0; }
  std::string GetTitle() const override { return "Tile Stew"; }
  std::string GetBody() override;
  void Setup() override;
  Tween Teardown() override;

  void StirTiles();
  static char GetRandomLetter();

  static void SetTileSortingOrder(Tile& tile, int baseOrder);
  void StoreSortOrder(const Tile& tile);
  void RestoreSortOrder(const Tile& tile);
  static void LogChildrenRecursively(const Object& parent, const std::string& indent);

 protected:
  void Connect() override;

 private:
  struct Ingredient {
    Ref<Tile> What;
    Ref<TileZone> From;
    int Index;
  };

  Routine StirTilesSequence();
  static std::vector<Ingredient> GatherTiles();
  void ThrowIn(Tile& tile, int index);
  void Stir(Tile& tile);
  void Cook(Tile& tile) const;
  void FishOut(Tile& tile, int index);
  static void ReturnTiles(std::vector<Ingredient> ingredients);

  bool _isStirring = false;
  // By the tile's instance id, then by the renderer's name.
  std::map<int, std::map<std::string, int>> _originalSortOrders;
};

}  // namespace odds
