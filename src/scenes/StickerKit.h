// The pieces of one sticker on backing paper, shared by the sticker sheet and the printer.
#pragma once

#include "run/shop/StickerCell.h"

namespace odds {

// `paper` is a world object, and `at` a point on it. The patch and the picture are drawn on the props' layer
// at `order` and the one after it; `scale` is 1 for a sticker as large as on the player's shelf.
StickerCell AddStickerCell(Object& paper, Vec2 at, int order, float scale = 1);

}  // namespace odds
