/*
 * Rebuilds the lists of tiles in the bag and the discard pile from scratch. UpdateZones clears
 * what it made last time, then fills each parent with rows of tile pictures; a missing bag does
 * not stop the discard pile from being shown.
 */
#include "menus/BagScreenContent.h"

#include "engine/platform/Log.h"
#include "match/MatchManager.h"
#include "match/TileZone.h"
#include "presentation/TileUI.h"

namespace odds {

void BagScreenContent::UpdateZones() {
  const MatchManager* match = MatchManager::TryGetInstance();
  if (!match) return Log::Error("LetterManager.Instance is null");
  ClearExistingTiles();

  if (match->bag) {
    PopulateTiles(match->bag->draggables, bagContentParent);
  } else {
    Log::Error("LetterManager.Instance.bagZone is null");
  }
  if (!match->discardZone) return Log::Error("LetterManager.Instance.discardZone is null");
  PopulateTiles(match->discardZone->draggables, discardContentParent);
}

void BagScreenContent::ClearExistingTiles() {
  // Rows and their pictures share this list, so an entry may already be gone along with its row,
  // hence the test.
  for (const Ref<Object>& made : instantiatedTiles) {
    if (made) made->DestroyNow();
  }
  instantiatedTiles.clear();
}

void BagScreenContent::PopulateTiles(const std::vector<Ref<Tile>>& tiles, Object* parent) {
  if (!parent || !tileUIPrefab || !rowPrefab)
    return Log::Error("Missing required components for PopulateTiles");

  Object* row = nullptr;
  for (const Tile* tile : tiles) {
    if (!tile) {
      Log::Warning("Encountered a null tile");
      continue;
    }
    // With tilesPerRow at 8, ten tiles make a row of 8 and one of 2. Null tiles take no place.
    if (!row || row->ChildCount() >= tilesPerRow) {
      row = instantiatedTiles.emplace_back(Instantiate(rowPrefab, parent));
    }
    const Object* picture = instantiatedTiles.emplace_back(Instantiate(tileUIPrefab, row));
    if (auto* tileUI = picture->Get<TileUI>()) {
      tileUI->SetTileData(tile);
    } else {
      Log::Warning("TileUI component not found on instantiated prefab");
    }
  }
}

}  // namespace odds
