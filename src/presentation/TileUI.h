// A still picture of a tile, for the pages that list them.
#pragma once

#include "engine/scene/Component.h"

namespace odds {

class Image;
class Label;
class Tile;

class TileUI : public Component {
 public:
  Ref<Label> letterText;
  Ref<Label> pointsText;
  Ref<Image> image;

  void SetTileData(const Tile* tile);
};

}  // namespace odds
