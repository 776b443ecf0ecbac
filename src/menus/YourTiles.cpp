/*
 * Fills two grids with copies of the bag's and the discard pile's tiles, then opens the page. The
 * copies are made only in Show, so later changes to the zones appear at the next opening.
 */
#include "menus/YourTiles.h"

#include "match/MatchManager.h"
#include "match/TileZone.h"
#include "presentation/ScreenOverlay.h"
#include "presentation/TileUI.h"

namespace odds {

void YourTiles::Show() {
  const MatchManager& match = MatchManager::Instance();
  Layout(*BagGrid, *match.bag);
  Layout(*DiscardGrid, *match.discardZone);
  Screen->Show();
}

void YourTiles::Hide() { Screen->Hide(); }

void YourTiles::Layout(Object& parent, const TileZone& zone) {
  // Clears the tiles of the last opening, which would otherwise be listed again beside the new
  // ones.
  parent.DestroyChildrenNow();
  for (const Tile* tile : zone.draggables) Instantiate(UITilePrefab, &parent).SetTileData(tile);
}

}  // namespace odds
