// Lists the bag and the discard pile in rows. The match keeps it up to date while it is visible.
#pragma once

#include <vector>

#include "engine/scene/Scene.h"

namespace odds {

class Tile;

class BagScreenContent : public Component {
 public:
  Ref<Object> bagContentParent;
  Ref<Object> discardContentParent;
  Prefab<Object> tileUIPrefab;
  Prefab<Object> rowPrefab;
  int tilesPerRow = 10;
  std::vector<Ref<Object>> instantiatedTiles;

  void UpdateZones();
  void ClearExistingTiles();
  void PopulateTiles(const std::vector<Ref<Tile>>& tiles, Object* parent);

 protected:
  void OnEnable() override { UpdateZones(); }
};

}  // namespace odds
