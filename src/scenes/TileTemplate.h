// The templates of a letter tile, of its pictures and of the slots that hold it.
#pragma once

#include "engine/draw/Camera.h"
#include "engine/scene/Scene.h"

namespace odds {

class DraggableVisual;
class Tile;
class TileUI;

inline constexpr Vec2 kTileSize{146, 156};  // canvas units
inline constexpr float kItemScale = 0.58f;  // makes an item's drawing about as large as a tile

// Each of these is a Prefab.
Tile& BuildTile(Object& object);
DraggableVisual& BuildTileVisual(Object& object);
Object& BuildSlot(Object& object);        // unseen
Object& BuildSunkenSlot(Object& object);  // a hollow in the felt, as in the field
TileUI& BuildTileUI(Object& object);      // on a canvas, kTileSize large

// Gives the visual of a tile or an item its picture, drawn at `pictureScale`, its shadow and its sorting group.
void AssembleVisual(DraggableVisual& visual, float pictureScale = 1);

}  // namespace odds
