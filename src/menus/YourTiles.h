// The page that shows the tiles in the bag and in the discard pile, as they are when it opens.
#pragma once

#include "words/Singleton.h"

namespace odds {

class ScreenOverlay;
class TileUI;
class TileZone;

class YourTiles : public Singleton<YourTiles> {
 public:
  Ref<ScreenOverlay> Screen;
  Prefab<TileUI> UITilePrefab;
  Ref<Object> BagGrid;
  Ref<Object> DiscardGrid;

  void Show();
  void Hide();
  void Layout(Object& parent, const TileZone& zone);
};

}  // namespace odds
